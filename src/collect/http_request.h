// One blocking HTTP exchange over WinHTTP, the program's only network access. All texts but the bodies are GBK.
#pragma once

#include <memory>
#include <string>

#include "collect/http_reply.h"

enum class HttpMethod { Get = 0, Post = 1, Head = 2 };
enum class CredentialTarget { Server = 0, Proxy = 1 };

inline constexpr int kDefaultTimeoutSeconds = 15;
inline constexpr int kKeepSessionTimeouts = -1;

// Carries time-outs and the cookies that servers set from one exchange to the next, as long as the proxy is the same.
class HttpSession {
public:
    // The WinHTTP session for a proxy, or for none; null when it cannot be made.
    void* Open(const std::string& proxy);

private:
    std::shared_ptr<void> handle_;
    std::string proxy_;
};

struct HttpOptions {
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::string* cookies = nullptr;  // sent, then merged with those that the reply sets
    std::string* headers = nullptr;  // lines joined by CR LF; completed to the lines that are sent
    bool noRedirects = false;
    std::string bodyBytes;                        // sent in place of `body` when not empty
    std::string proxy;                            // host:port
    int timeoutSeconds = kDefaultTimeoutSeconds;  // for each phase; 0 and below mean the default too, except -1
    std::string proxyUser;
    std::string proxyPassword;
    CredentialTarget credentialTarget = CredentialTarget::Proxy;
    HttpSession* session = nullptr;  // without one the exchange has a session of its own
};

// Nothing is retried. A failed exchange gives an empty reply with status 0.
HttpReply HttpRequest(const std::string& url, const HttpOptions& options = {});

inline HttpReply HttpGet(const std::string& url) {
    return HttpRequest(url);
}
