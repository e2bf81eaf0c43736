// The texts of an HTTP exchange: header lines, cookies and URLs. All are GBK, and searches are case-sensitive.
#pragma once

#include <string>
#include <string_view>

// Both trimmed, and empty for a line without ":".
std::string HeaderLineName(std::string_view line);
std::string HeaderLineValue(std::string_view line);

// Adds the default headers that the lines lack.
std::string CompleteHeaders(std::string headers, std::string_view url);

// The name is trimmed, the value is not.
std::string CookieName(std::string_view pair);
std::string CookieValue(std::string_view pair);

// The pairs of the "Set-Cookie" lines, joined by "; ".
std::string ReplyCookies(std::string_view headers);

// New values replace old ones in place, and empty or "deleted" cookies go: "a=1;b=3;". Also stored in `old`.
std::string MergeCookies(std::string& old, std::string_view fresh);

// For a text from a reply that becomes a query value: it can then add no key, path or header line.
std::string EncodeQueryValue(std::string_view value);

// A path and query as they go on the wire: what a URL cannot hold is percent-encoded, as UTF-8.
std::string EncodeRequestTarget(std::string_view target);
