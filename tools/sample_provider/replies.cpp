#include "sample_provider/replies.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "base/gbk.h"

namespace {

const SampleReply kBadRequest = {400, "bad request"};
const SampleReply kBadToken = {403, "bad token"};
const SampleReply kNotFound = {404, "not found"};

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        unsigned byte = static_cast<unsigned char>(text[at]);
        if (text[at] == '%' && at + 2 < text.size()) {
            std::from_chars(text.data() + at + 1, text.data() + at + 3, byte, 16);
            at += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

// Values are GBK; a missing one reads as empty, or as 0.
class Query {
public:
    explicit Query(std::string_view text) {
        for (const std::string_view pair : SplitText(text, "&")) {
            const size_t equals = pair.find('=');
            if (equals == std::string_view::npos) continue;
            values_.emplace(pair.substr(0, equals), Utf8ToGbk(PercentDecode(pair.substr(equals + 1))));
        }
    }

    std::string Text(const std::string& key) const { return values_.contains(key) ? values_.at(key) : ""; }

    int Number(const std::string& key) const {
        const std::string text = Text(key);
        int number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    bool HasToken() const {
        const std::string token = Text("token");
        return token.size() == 32 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

private:
    std::map<std::string, std::string> values_;
};

struct Page {
    std::string records = "[]";
    std::string total = "0";
    std::string pages = "1";
};

using Record = std::string (SampleMarket::*)(int) const;
using Filter = bool (SampleMarket::*)(int) const;

Page MakePage(const SampleMarket& market, Record record, int number, int size, Filter filter = nullptr) {
    std::vector<std::string> records;
    int total = 0;
    for (int stock = 0; stock < market.StockCount(); ++stock) {
        if (filter && !(market.*filter)(stock)) continue;
        if (size > 0 && total / size + 1 == number) records.push_back((market.*record)(stock));
        ++total;
    }
    const int pages = size > 0 ? std::max(total - 1, 0) / size + 1 : 1;
    return {JsonList(records), std::to_string(total), std::to_string(pages)};
}

// The query's "js" is a text with places for the page's parts. Without it the reply is the records alone.
SampleReply FillTemplate(const Query& query, const Page& page) {
    std::string text = query.Text("js");
    if (text.empty()) return {.body = GbkToUtf8(page.records)};
    const std::pair<std::string_view, std::string_view> places[] = {
        {"(tot)", page.total}, {"(tp)", page.pages}, {"(font)", "null"}, {"(x)", page.records}};
    for (const auto& [place, part] : places) {
        if (const size_t at = text.find(place); at != std::string::npos) text.replace(at, place.size(), part);
    }
    return {.body = GbkToUtf8(text)};
}

SampleReply CompanySearch(const SampleMarket& market, const Query& query) {
    const Page page = MakePage(market, &SampleMarket::Profile, query.Number("PageIndex"), query.Number("PageSize"));
    return {.body = "{\"TotalCount\":" + page.total + ",\"Data\":" + page.records + ",\"Status\":0}",
            .contentType = "text/plain; charset=gbk"};
}

SampleReply Quotes(const SampleMarket& market, const Query& query) {
    if (!query.HasToken()) return kBadToken;
    const std::string first = market.StockCount() > 0 ? '"' + market.Code(0) + '"' : "";
    return FillTemplate(query, {.records = first, .total = std::to_string(market.StockCount())});
}

SampleReply StockList(const SampleMarket& market, const Query& query) {
    if (query.Text("type") != "QGQP_LB") return kBadRequest;
    if (!query.HasToken()) return kBadToken;
    return FillTemplate(query, MakePage(market, &SampleMarket::MainForceCost, query.Number("p"), query.Number("ps")));
}

SampleReply PreAnnouncements(const SampleMarket& market, const Query& query) {
    if (!query.HasToken()) return kBadToken;
    const std::string filter = query.Text("filter");
    const std::string period = filter.substr(std::min(filter.find('^'), filter.size()));
    int year = 0;
    int month = 0;
    if (query.Text("type") != "YJBB20_YJYG" || std::sscanf(period.c_str(), "^%4d年%2d月", &year, &month) != 2) {
        return kBadRequest;
    }
    if (std::pair(year, month) > std::pair(2020, 3)) return FillTemplate(query, {});
    return FillTemplate(query, MakePage(market, &SampleMarket::PreAnnouncement, query.Number("p"), query.Number("ps"),
                                        &SampleMarket::HasPreAnnouncement));
}

SampleReply ShareholderResearch(const SampleMarket& market, const Query& query) {
    const std::string code = query.Text("code");
    if (code.size() < 3 || !code.starts_with(code[2] == '6' ? "sh" : "sz")) return kNotFound;
    const std::optional<int> stock = market.FindStock(code.substr(2));
    return stock ? SampleReply{.body = GbkToUtf8(market.ShareholderResearch(*stock))} : kNotFound;
}

SampleReply Forecasts(const SampleMarket& market, const Query& query) {
    const Page page = MakePage(market, &SampleMarket::Forecast, query.Number("pageNo"), query.Number("pageSize"),
                               &SampleMarket::HasForecast);
    return {.body = GbkToUtf8("{\"hits\":" + page.total + ",\"data\":" + page.records + "}")};
}

SampleReply HolderCounts(const SampleMarket& market, const Query& query) {
    const Page page =
        MakePage(market, &SampleMarket::HolderCountReport, query.Number("page"), query.Number("pagesize"));
    return {.body = GbkToUtf8("{\"success\":true,\"pages\":" + page.pages + ",\"data\":" + page.records + "}")};
}

}  // namespace

SampleReply AnswerRequest(const SampleMarket& market, std::string_view target) {
    static const std::map<std::string_view, SampleReply (*)(const SampleMarket&, const Query&)> kEndpoints = {
        {"/gstc/search.ashx", CompanySearch},
        {"//EM_Finance2014NumericApplication/JS.aspx", Quotes},
        {"/em_mutisvcexpandinterface/api/js/get", StockList},
        {"//em_mutisvcexpandinterface/api/js/get", PreAnnouncements},
        {"/ShareholderResearch/ShareholderResearchAjax", ShareholderResearch},
        {"/report/predic", Forecasts},
        {"/DataCenter_V3/gdhs/GetList.ashx", HolderCounts},
    };
    const size_t mark = target.find('?');
    const auto endpoint = kEndpoints.find(target.substr(0, mark));
    if (mark == std::string_view::npos || endpoint == kEndpoints.end()) return kNotFound;
    return endpoint->second(market, Query(target.substr(mark + 1)));
}
