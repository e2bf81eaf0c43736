#include "collect/http_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "collect/text.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

std::string_view TextAfterFirst(std::string_view text, std::string_view separator) {
    const size_t found = SearchText(text, separator);
    return found == kNone ? std::string_view() : text.substr(found + separator.size());
}

std::string PercentEncode(std::string_view gbk, std::string_view keptPunctuation) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : GbkToUtf8(gbk)) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alphanumeric || keptPunctuation.find(c) != kNone) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace

std::string HeaderLineName(std::string_view line) {
    return std::string(TrimBlanks(TextBeforeFirst(line, ":")));
}

std::string HeaderLineValue(std::string_view line) {
    return std::string(TrimBlanks(TextAfterFirst(line, ":")));
}

std::string CompleteHeaders(std::string headers, std::string_view url) {
    const std::pair<std::string_view, std::string_view> defaults[] = {
        {"Accept:", "*/*"},
        {"Referer:", url},
        {"Accept-Language:", "zh-cn"},
        {"User-Agent:", "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"},
        {"Content-Type:", "application/x-www-form-urlencoded"},
    };
    const std::string given = headers;
    for (const auto& [name, value] : defaults) {
        if (SearchText(given, name) != kNone) continue;
        headers.append(headers.empty() ? "" : "\r\n").append(name).append(" ").append(value);
    }
    return headers;
}

std::string CookieName(std::string_view pair) {
    return std::string(TrimBlanks(pair.substr(0, SearchText(pair, "="))));
}

std::string CookieValue(std::string_view pair) {
    return std::string(TextAfterFirst(pair, "="));
}

std::string ReplyCookies(std::string_view headers) {
    std::string cookies;
    for (const std::string_view line : SplitLines(headers)) {
        const std::string_view cookie = TextAfterFirst(line, "Set-Cookie:");
        if (cookie.empty()) continue;
        cookies.append(cookies.empty() ? "" : "; ").append(TrimBlanks(cookie.substr(0, SearchText(cookie, ";"))));
    }
    return cookies;
}

std::string MergeCookies(std::string& old, std::string_view fresh) {
    old = ReplaceMany(old, {{" ", ""}});
    const std::string added = ReplaceMany(fresh, {{" ", ""}});
    if (added.empty()) return old;

    struct Cookie {
        std::string name;
        std::string value;
    };
    std::vector<Cookie> cookies;
    for (const std::string_view pair : SplitText(old, ";")) cookies.push_back({CookieName(pair), CookieValue(pair)});
    for (const std::string_view pair : SplitText(added, ";")) {
        auto known = std::ranges::find(cookies, CookieName(pair), &Cookie::name);
        if (known == cookies.end()) known = cookies.insert(known, {CookieName(pair)});
        known->value = CookieValue(pair);
    }

    old.clear();
    for (const auto& [name, value] : cookies) {
        if (!name.empty() && !value.empty() && value != "deleted") old += name + "=" + value + ";";
    }
    return old;
}

std::string EncodeQueryValue(std::string_view value) {
    return PercentEncode(value, "-._~");
}

std::string EncodeRequestTarget(std::string_view target) {
    return PercentEncode(target, "-._~%/?:@!$&'()*+,;=[]");
}
