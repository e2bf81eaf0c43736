// What a run needs of the network.
#pragma once

#include <functional>
#include <string>

struct HttpReply {
    int status = 0;       // 0 when the exchange failed
    std::string body;     // the bytes as they arrived
    std::string headers;  // every header line, each ended by CR LF
    std::string cookies;  // those that the reply sets, as "a=1; b=2"
};

// One blocking GET of a URL in GBK.
using HttpGetter = std::function<HttpReply(const std::string& url)>;
