#include "collect/http_request.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "base/handle.h"
#include "collect/http_text.h"
#include "collect/text.h"

namespace {

using UniqueInternet = UniqueHandle<HINTERNET, WinHttpCloseHandle>;

struct UrlParts {
    std::wstring host;
    INTERNET_PORT port = 0;
    bool secure = false;
    std::wstring target;
};

std::optional<UrlParts> SplitUrl(std::string_view url) {
    // The target is encoded here, because WinHTTP's own rules differ between versions.
    url = url.substr(0, SearchText(url, "#"));
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    const size_t targetStart = std::min(url.find_first_of("/?", scheme + 3), url.size());
    std::string target = EncodeRequestTarget(url.substr(targetStart));
    if (!target.starts_with('/')) target.insert(0, 1, '/');

    const std::wstring origin = GbkToWide(url.substr(0, targetStart));
    URL_COMPONENTS parts = {.dwStructSize = sizeof parts, .dwHostNameLength = static_cast<DWORD>(-1)};
    if (!WinHttpCrackUrl(origin.c_str(), 0, 0, &parts)) return std::nullopt;
    return UrlParts{.host = {parts.lpszHostName, parts.dwHostNameLength},
                    .port = parts.nPort,
                    .secure = parts.nScheme == INTERNET_SCHEME_HTTPS,
                    .target = GbkToWide(target)};
}

const wchar_t* MethodName(HttpMethod method) {
    return method == HttpMethod::Post ? L"POST" : method == HttpMethod::Head ? L"HEAD" : L"GET";
}

void SetTimeouts(HINTERNET session, int seconds) {
    if (seconds == kKeepSessionTimeouts) return;
    int time = (seconds > 0 ? std::min(seconds, INT_MAX / 1000) : kDefaultTimeoutSeconds) * 1000;
    WinHttpSetTimeouts(session, time, time, time, time);
    // The wait for the reply's headers has a limit of its own, which under Wine is none at all.
    WinHttpSetOption(session, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &time, sizeof time);
}

void SetHeader(HINTERNET request, std::string_view name, std::string_view value) {
    if (name.empty()) return;
    const std::wstring line = GbkToWide(name) + L": " + GbkToWide(value);
    WinHttpAddRequestHeaders(request, line.c_str(), static_cast<DWORD>(line.size()),
                             WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE);
}

std::optional<DWORD> QueryNumber(HINTERNET request, DWORD header) {
    DWORD value = 0;
    DWORD size = sizeof value;
    const bool found =
        WinHttpQueryHeaders(request, header | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &value, &size, nullptr);
    return found ? std::optional(value) : std::nullopt;
}

int QueryStatus(HINTERNET request) {
    return static_cast<int>(QueryNumber(request, WINHTTP_QUERY_STATUS_CODE).value_or(0));
}

std::string QueryHeaderLines(HINTERNET request) {
    DWORD size = 0;
    WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr);
    std::wstring raw(size / sizeof(wchar_t), L'\0');
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, raw.data(), &size, nullptr)) return {};
    raw.resize(size / sizeof(wchar_t));
    raw.erase(0, raw.find(L'\n') + 1);  // the status line
    if (raw == L"\r\n" || raw.ends_with(L"\r\n\r\n")) raw.resize(raw.size() - 2);
    return ReplaceMany(WideToGbk(raw), {{"Set-Cookie", "Set-Cookie"}}, {.letterCase = LetterCase::Ignore});
}

// False unless the reply is a challenge that the given credentials are meant for.
bool AnswerChallenge(HINTERNET request, const HttpOptions& options) {
    if (options.proxy.empty() || options.proxyUser.empty()) return false;
    const bool forProxy = options.credentialTarget == CredentialTarget::Proxy;
    if (QueryStatus(request) != (forProxy ? HTTP_STATUS_PROXY_AUTH_REQ : HTTP_STATUS_DENIED)) return false;
    DWORD supported = 0;
    DWORD preferred = 0;
    DWORD target = 0;
    return WinHttpQueryAuthSchemes(request, &supported, &preferred, &target) &&
           WinHttpSetCredentials(request, target, preferred, GbkToWide(options.proxyUser).c_str(),
                                 GbkToWide(options.proxyPassword).c_str(), nullptr);
}

bool Send(HINTERNET request, const HttpOptions& options) {
    const std::string& body = options.bodyBytes.empty() ? options.body : options.bodyBytes;
    const auto size = static_cast<DWORD>(body.size());
    return WinHttpSendRequest(request, nullptr, 0, size ? const_cast<char*>(body.data()) : nullptr, size, size, 0) &&
           WinHttpReceiveResponse(request, nullptr);
}

std::optional<std::string> ReadBody(HINTERNET request) {
    std::string body;
    char buffer[32 * 1024];
    DWORD read = 0;
    do {
        if (!WinHttpReadData(request, buffer, sizeof buffer, &read)) return std::nullopt;
        body.append(buffer, read);
    } while (read > 0);
    return body;
}

HttpReply Receive(HINTERNET request, HttpMethod method) {
    HttpReply reply = {.status = QueryStatus(request), .headers = QueryHeaderLines(request)};
    reply.cookies = ReplyCookies(reply.headers);
    if (method == HttpMethod::Head || reply.status == HTTP_STATUS_NOT_MODIFIED) return reply;

    // A connection that closes too early can look like the end of the body.
    std::optional<std::string> body = ReadBody(request);
    if (!body || body->size() < QueryNumber(request, WINHTTP_QUERY_CONTENT_LENGTH).value_or(0)) return {};
    reply.body = std::move(*body);
    return reply;
}

HttpReply Exchange(HINTERNET session, const UrlParts& url, std::string_view headers, const HttpOptions& options) {
    SetTimeouts(session, options.timeoutSeconds);
    const UniqueInternet connection(WinHttpConnect(session, url.host.c_str(), url.port, 0));
    if (!connection) return {};
    const DWORD flags =
        WINHTTP_FLAG_ESCAPE_DISABLE | WINHTTP_FLAG_ESCAPE_DISABLE_QUERY | (url.secure ? WINHTTP_FLAG_SECURE : 0);
    const UniqueInternet request(WinHttpOpenRequest(connection.get(), MethodName(options.method), url.target.c_str(),
                                                    nullptr, nullptr, nullptr, flags));
    if (!request) return {};

    if (options.noRedirects) {
        DWORD feature = WINHTTP_DISABLE_REDIRECTS;
        WinHttpSetOption(request.get(), WINHTTP_OPTION_DISABLE_FEATURE, &feature, sizeof feature);
    }
    if (options.cookies && !options.cookies->empty()) SetHeader(request.get(), "Cookie", *options.cookies);
    for (const std::string_view line : SplitText(headers, "\r\n")) {
        SetHeader(request.get(), HeaderLineName(line), HeaderLineValue(line));
    }

    if (!Send(request.get(), options)) return {};
    if (AnswerChallenge(request.get(), options) && !Send(request.get(), options)) return {};
    return Receive(request.get(), options.method);
}

}  // namespace

void* HttpSession::Open(const std::string& proxy) {
    if (!handle_ || proxy != proxy_) {
        const DWORD access = proxy.empty() ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_NAMED_PROXY;
        const std::wstring name = GbkToWide(proxy);
        handle_ = UniqueInternet(WinHttpOpen(nullptr, access, proxy.empty() ? nullptr : name.c_str(), nullptr, 0));
        proxy_ = proxy;
    }
    return handle_.get();
}

HttpReply HttpRequest(const std::string& url, const HttpOptions& options) {
    const std::string headers = CompleteHeaders(options.headers ? *options.headers : std::string(), url);
    if (options.headers) *options.headers = headers;

    HttpSession ownSession;
    const HINTERNET session = (options.session ? *options.session : ownSession).Open(options.proxy);
    const std::optional<UrlParts> parts = SplitUrl(url);
    HttpReply reply = session && parts ? Exchange(session, *parts, headers, options) : HttpReply();
    if (options.cookies) MergeCookies(*options.cookies, reply.cookies);
    return reply;
}
