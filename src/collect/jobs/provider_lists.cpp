#include "collect/jobs/provider_lists.h"

#include "base/gbk.h"
#include "collect/dates.h"
#include "collect/http_text.h"
#include "collect/regex_object.h"

namespace {

constexpr int kReportPageSize = 30;

std::string ReportListUrl(const CollectionJob& job, const std::string& paging, const char* stamp) {
    const std::optional<Date> date = ParseDate(job.Screen().ReportDate());
    return "http://" + job.Provider().dataCenterHost +
           "//em_mutisvcexpandinterface/api/js/get?type=YJBB20_YJYG&token=" + job.Provider().listToken +
           "&st=scode&sr=1&" + paging + "&filter=(IsLatest='T')(securitytypecode='058001001')(enddate=^" +
           (date ? ChineseDateText(*date) : "") + "^)&rt=" + stamp;
}

}  // namespace

RecordList FetchStockList(const CollectionJob& job) {
    const ProviderSettings& provider = job.Provider();
    const std::string quote =
        job.Fetch("http://" + provider.quoteHost +
                  "//EM_Finance2014NumericApplication/JS.aspx?type=CT&cmd=C._A&sty=FCOIATA&sortType=(Code)&sortRule=1"
                  "&page=1&pageSize=1&&js=var%20FypozwIg={rank:[(x)]，total:(tot)}&token=" +
                  provider.quoteToken + "&jsName=quote_123&_g=0.628606915911589&_=1517381191240");
    const std::string total = FirstSubMatch("total:(.*?)}", Utf8ToGbk(quote));
    return {{total},
            job.FetchJson("http://" + provider.dataCenterHost +
                          "/em_mutisvcexpandinterface/api/js/get?type=QGQP_LB&token=" + provider.listToken +
                          "&cmd=&st=Code&sr=1&p=1&ps=" + EncodeQueryValue(total) + "&filter=&rt=52791469")};
}

RecordList FetchReportList(const CollectionJob& job) {
    const std::string pageSize = "&ps=" + std::to_string(kReportPageSize);
    const std::string script = job.Fetch(
        ReportListUrl(job, "p=1" + pageSize + "&js=var BqJhdcRL={pages:(tp),data: (x),font:(font)}", "52893109"));
    const std::string pages = FirstSubMatch(R"(var BqJhdcRL={pages:(\S*?),)", Utf8ToGbk(script));

    const auto fetch = [&](const std::string& paging) { return job.FetchJson(ReportListUrl(job, paging, "52849549")); };
    const RecordTotal total = TotalOfPages(pages, kReportPageSize, fetch("p=" + EncodeQueryValue(pages) + pageSize));
    return {total, fetch("p=1&ps=" + total.text)};
}

RecordTotal WalkList(CollectionJob& job, const RecordList& list, const std::function<void(const JsonValue&)>& visit) {
    job.ClearListsInFirstPass();
    job.Walk(list.records.Document(), list.total, visit);
    return list.total;
}

std::string FirstSubMatch(std::string_view pattern, std::string_view reply) {
    RegexObject regex;
    regex.Execute(pattern, reply);
    return regex.SubMatchText(1, 1);
}

std::string JoinTickedParts(const JobScreen& screen, std::initializer_list<std::string> parts) {
    std::string theme;
    int option = 0;
    for (const std::string& part : parts) {
        if (screen.OptionTicked(++option)) theme.append(",").append(part);
    }
    return theme.erase(0, 1);
}
