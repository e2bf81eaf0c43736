/*
 * Runs the dispatcher against a temporary program folder, a fake screen and a sample market. The
 * constructor writes the settings files, the start methods tick rows and call RunSelectedJobs, and
 * the dispatcher's requests come back into Reply. A test's own answers collect in overrides_ and
 * must be registered before the request they are meant for; a URL that none of them answers goes
 * to the market.
 */
#include "collect/run_fixture.h"

#include "base/ini_file.h"
#include "collect/data_line.h"
#include "collect/http_text.h"
#include "collect/text.h"
#include "sample_provider/replies.h"

std::string Json(std::string_view text) {
    return ReplaceMany(text, {{"'", "\""}});
}

TestRun::TestRun(int stocks) : market(stocks, kSampleRunSeed) {
    folder.Write("数据号.txt",
                 "主营业务| 1 \r\n概念题材| 2 \r\n主控成本| 3 \r\n流通股东|201\r\n"
                 "利润断层| 6 \r\n盈利预测|233\r\n业绩预告| 4 \r\n股东户数| 5 \r\n");
    IniFile settings(
        "[Provider]\r\nDataHost=data\r\nQuoteHost=quote:81\r\nDataCenterHost=center\r\nProfileHost=profile\r\n"
        "ReportHost=report\r\n");
    settings.SetValue("Provider", "QuoteToken", kQuoteToken);
    settings.SetValue("Provider", "ListToken", kListToken);
    for (const Item item : kAllItems) {
        if (HasColumnSettings(item)) settings.SetValue(ItemName(item), "数据号", "真");
    }
    folder.Write("sc.ini", settings.Text());
}

void TestRun::Start(std::initializer_list<Item> items) {
    for (const Item item : items) screen[item].ticked = true;
    dispatcher.RunSelectedJobs();
}

void TestRun::StartEverything() {
    screen.selectAll = screen.autoUpdate = true;
    for (FakeScreen::Row& row : screen.rows) row.ticked = true;
    dispatcher.RunSelectedJobs();
}

void TestRun::AnswerRaw(std::string part, HttpReply reply, int occurrence) {
    overrides_.push_back({std::move(part), std::move(reply), occurrence});
}

void TestRun::Answer(std::string part, std::string_view json, int occurrence) {
    AnswerRaw(std::move(part), {200, GbkToUtf8(Json(json))}, occurrence);
}

void TestRun::ServeRecords(Item item, const std::vector<std::string>& records) {
    const std::string list = JsonList(records);
    const std::string count = std::to_string(records.size());
    switch (item) {
        case Item::MainBusiness:
        case Item::ConceptThemes:
            // The & ends the number, so PageIndex=10& does not match. Unlike a body given to
            // Answer, this one is not converted to UTF-8.
            AnswerRaw("PageIndex=1&", {200, Json("{'TotalCount':" + count + ",'Data':" + list + ",'Status':0}")});
            break;
        case Item::MainForceCost:
        case Item::Holders:
            Answer("JS.aspx", "var FypozwIg={rank:[]，total:" + count + "}");
            Answer("QGQP_LB", list);
            break;
        case Item::ProfitGap:
        case Item::EarningsPreview: Answer("rt=52849549", list); break;
        case Item::Forecast:
            Answer("pageNo=1&", "{'hits':" + count + ",'data':" + list + "}");
            Answer("pageNo=2&", "{'hits':" + count + ",'data':[]}");
            break;
        case Item::ShareholderCount: Answer("gdhs", "{'pages':1,'data':" + list + "}"); break;
    }
}

std::vector<std::string> TestRun::ResultLines() const {
    std::string text;
    for (const DataRow& row : screen.results) AppendDataLine(text, row, MatchExportColumns(kAllExportColumns));
    const std::vector<std::string_view> lines = SplitLines(text);
    // The lines are views into the local text, so they are copied into strings before it goes out
    // of scope.
    return {lines.begin(), lines.end()};
}

HttpReply TestRun::Reply(const std::string& url) {
    EXPECT_TRUE(screen.markPainted) << "a request blocks before the row's mark is on screen";
    urls.push_back(url);
    std::optional<HttpReply> reply;
    // Each matching entry counts the request, even when a later one replaces its reply, and the
    // last entry that applies wins. With an answer for all requests and then one for occurrence 2,
    // requests 1, 2 and 3 get the first, the second and the first.
    for (Override& entry : overrides_) {
        if (url.find(entry.part) == std::string::npos) continue;
        if (++entry.seen == entry.occurrence || entry.occurrence == 0) reply = entry.reply;
    }
    if (reply) return *reply;
    // sizeof counts the closing zero, so the search starts at index 8, past both slashes of the
    // scheme. With the host data, the path is found at index 11.
    const SampleReply sample = AnswerRequest(market, EncodeRequestTarget(url.substr(url.find('/', sizeof "http://"))));
    return {sample.status, sample.body};
}
