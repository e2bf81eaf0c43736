// The provider's endpoints over a sample market, without any network.
#pragma once

#include <string>
#include <string_view>

#include "sample_provider/market.h"

struct SampleReply {
    int status = 200;
    std::string body;
    const char* contentType = "text/plain; charset=utf-8";
};

// `target` is a request's path and query as they arrive, percent-encoded. Report dates after March 2020 have no
// pre-announcements yet.
SampleReply AnswerRequest(const SampleMarket& market, std::string_view target);
