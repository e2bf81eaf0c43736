// What each job asks for, and the cells that the sample run has no example of.
#include "collect/run_fixture.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

Texts UrlsOf(Item item, int stocks) {
    TestRun run(stocks);
    run.screen.reportDate = "2019-09-30";
    run.Start({item});
    EXPECT_THAT(run.screen.notices, ElementsAre(EndsWith("数据更新完毕")));
    return run.urls;
}

Texts LinesOf(Item item, const Texts& records, std::optional<std::set<int>> options = {}) {
    TestRun run;
    if (options) run.screen.options = *options;
    run.ServeRecords(item, records);
    run.Start({item});
    return run.ResultLines();
}

TEST(JobRequests, PagedListsAreReadUntilAPageIsEmpty) {
    const std::string search = "http://data/gstc/search.ashx?SortType=SECURITYCODE&SortRule=1&PageIndex=";
    const Texts pages = {search + "1&PageSize=20", search + "1&PageSize=100", search + "2&PageSize=100",
                         search + "3&PageSize=100"};
    EXPECT_EQ(UrlsOf(Item::MainBusiness, 111), pages);
    EXPECT_EQ(UrlsOf(Item::ConceptThemes, 111), pages);

    Texts forecast;
    for (const char page : std::string_view("123123123")) {
        forecast.push_back(std::string("http://report/report/predic?dyCode=&pageNo=") + page + "&pageSize=50");
    }
    EXPECT_EQ(UrlsOf(Item::Forecast, 70), forecast);
}

TEST(JobRequests, TheStockListIsFetchedAnewForEachPass) {
    const std::string total =
        std::string(
            "http://quote:81//EM_Finance2014NumericApplication/JS.aspx?type=CT&cmd=C._A&sty=FCOIATA&sortType=(Code)"
            "&sortRule=1&page=1&pageSize=1&&js=var%20FypozwIg={rank:[(x)]\xA3\xACtotal:(tot)}&token=") +
        kQuoteToken + "&jsName=quote_123&_g=0.628606915911589&_=1517381191240";
    const std::string list = std::string("http://center/em_mutisvcexpandinterface/api/js/get?type=QGQP_LB&token=") +
                             kListToken + "&cmd=&st=Code&sr=1&p=1&ps=1&filter=&rt=52791469";
    const std::string stock = "http://profile/ShareholderResearch/ShareholderResearchAjax?code=sh600000";
    EXPECT_THAT(UrlsOf(Item::MainForceCost, 1), ElementsAre(total, list));
    EXPECT_THAT(UrlsOf(Item::Holders, 1), ElementsAre(total, list, stock, total, list, stock));
}

TEST(JobRequests, ReportListsAreCountedByTheirLastPage) {
    const std::string start =
        std::string("http://center//em_mutisvcexpandinterface/api/js/get?type=YJBB20_YJYG&token=") + kListToken +
        "&st=scode&sr=1&";
    const std::string filter = "&filter=(IsLatest='T')(securitytypecode='058001001')(enddate=^2019年9月30日^)&rt=";
    const Texts reports = {start + "p=1&ps=30&js=var BqJhdcRL={pages:(tp),data: (x),font:(font)}" + filter + "52893109",
                           start + "p=3&ps=30" + filter + "52849549", start + "p=1&ps=64" + filter + "52849549"};
    EXPECT_EQ(UrlsOf(Item::ProfitGap, 80), reports);
    EXPECT_EQ(UrlsOf(Item::EarningsPreview, 80), reports);

    const auto counts = [](const char* paging) {
        return std::string("http://data/DataCenter_V3/gdhs/GetList.ashx?reportdate=&market=&changerate==&range==&") +
               paging + "&sortRule=1&sortType=SecurityCode";
    };
    EXPECT_THAT(UrlsOf(Item::ShareholderCount, 73),
                ElementsAre(counts("pagesize=50&page=1"), counts("pagesize=50&page=2"), counts("pagesize=73&page=1")));
}

TEST(JobRequests, ACodeOfNoKnownExchangeTakesThePrefixBeforeIt) {
    TestRun run;
    run.ServeRecords(Item::Holders, {"{'Code':'830001'}", "{'Code':'900901'}", "{'Code':'830002'}", "{'Code':'200002'}",
                                     "{'Code':'300001'}"});
    run.Start({Item::Holders});
    Texts codes;
    for (const std::string& url : run.urls) {
        if (url.starts_with("http://profile")) codes.push_back(url.substr(url.find('=') + 1));
    }
    codes.resize(6);
    EXPECT_THAT(codes, ElementsAre("830001", "sh900901", "sh830002", "sz200002", "sz300001", "sz830001"));
}

TEST(JobRequests, AReplyCannotAddToAUrl) {
    struct Case {
        Item item;
        const char* part;
        const char* reply;
        const char* expected;
    };
    const Case cases[] = {
        {Item::MainForceCost, "JS.aspx", "total:5&x=/#\r}", "&ps=5%26x%3D%2F%23%0D&filter="},
        {Item::Holders, "QGQP_LB", R"([{'Code':'6\r\nHost: x'}])", "code=sh6%0D%0AHost%3A%20x"},
        {Item::ProfitGap, "BqJhdcRL", "var BqJhdcRL={pages:1&st=%26,", "&p=1%26st%3D%2526&ps=30"},
        {Item::ShareholderCount, "gdhs", "{'pages':'1?a&b'}", "&page=1%3Fa%26b&sortRule"},
    };
    for (const Case& test : cases) {
        TestRun run;
        run.Answer(test.part, test.reply);
        run.Start({test.item});
        EXPECT_THAT(run.urls, testing::Contains(HasSubstr(test.expected)));
    }
}

TEST(JobCells, TheMarketFollowsEachJobsRule) {
    Texts stocks;
    for (const char* code : {"9", "3", "2", "8", "X"}) stocks.push_back(std::string("{'Code':'") + code + "'}");
    EXPECT_THAT(LinesOf(Item::MainForceCost, stocks, std::set<int>()),
                ElementsAre("1|9|3||", "0|3|3||", "0|2|3||", "|8|3||", "0|X|3||"));

    TestRun holders;
    holders.ServeRecords(Item::Holders, stocks);
    holders.Answer("ShareholderResearch", "{'sdltgd':[{'sdltgd':[{}]}]}");
    holders.Start({Item::Holders});
    std::string markets;
    for (const DataRow& row : holders.screen.results) markets += row.market + ",";
    EXPECT_EQ(markets, "1,0,0,,,1,0,0,,,");
}

TEST(JobCells, AForeignCodeEndsTheJobsThatKnowOnlyFourKinds) {
    for (const Item item : {Item::MainBusiness, Item::ConceptThemes, Item::ShareholderCount}) {
        TestRun run;
        run.ServeRecords(item, {"{'SECURITYCODE':'900901','SecurityCode':'900901'}",
                                "{'SECURITYCODE':'200002','SecurityCode':'200002'}"});
        run.Start({item});
        EXPECT_THAT(run.ResultLines(), ElementsAre(testing::StartsWith("1|900901|"), "||||"));
        EXPECT_THAT(run.screen.notices, ElementsAre(EndsWith("下载未完成")));
        EXPECT_TRUE(run.screen[item].ticked);
    }
}

TEST(JobCells, MainBusinessIsTidiedOrReplaced) {
    TestRun run;
    run.ServeRecords(Item::MainBusiness,
                     {R"({'SECURITYCODE':'000001','MAINBUSIN':' 煤 炭\r\n\r\n\r\n\r\n\r\n'})",
                      "{'SECURITYCODE':'300502','MAINBUSIN':'x'}", "{'SECURITYCODE':'3005021','MAINBUSIN':'x'}"});
    run.Start({Item::MainBusiness});
    const auto theme = [](const char* text) { return testing::Field(&DataRow::theme, text); };
    EXPECT_THAT(
        run.screen.results,
        ElementsAre(theme("煤 炭\r\n"),
                    theme("专注于光通信领域传输和接入技术的高新技术企业,专业从事 光模块的研发及制造。"), theme("x")));
}

TEST(JobCells, ThemesHoldOnlyTheTickedOptions) {
    const Texts cost = {"{'Code':'600000','JGCYDType':'X','ZLCB':8,'ZLCB60R':10.455}"};
    EXPECT_THAT(LinesOf(Item::MainForceCost, cost, {{3}}), ElementsAre("1|600000|3|| 属于[X]"));
    EXPECT_THAT(LinesOf(Item::MainForceCost, cost, {{4, 6}}),
                ElementsAre("1|600000|3||最近1日主力成本:8.00元,最近60日成本10.46元"));

    const Texts count = {
        "{'SecurityCode':'000001','NoticeDate':'2020-04-09T00:00:00','HolderNum':12345,"
        "'HolderNumChangeRate':-3.14159,'TotalCapitalisation':2.123456789e9}"};
    EXPECT_THAT(LinesOf(Item::ShareholderCount, count, {{1, 4, 10}}),
                ElementsAre("0|000001|5|20200409|12345,-3.14,21.23"));
    EXPECT_THAT(LinesOf(Item::ShareholderCount, count, {{2, 10}}), ElementsAre("0|000001|5|20200409|,21.23"));
}

TEST(JobCells, AmountsTakeTheirUnitFromTheirLength) {
    const Texts reports = {
        "{'scode':'6','forecastl':-123456789,'forecastt':-12345678,'yearearlier':1234,'ndate':'2020-04-25T00:00:00'}",
        "{'scode':'6','forecastl':12345678.9,'forecastt':12345,'yearearlier':12345678.9,'ndate':'2020-04-25'}"};
    EXPECT_THAT(LinesOf(Item::EarningsPreview, reports, {{1, 3}}),
                ElementsAre("1|6|4|20200425|-1.23亿～-1235万,1234", "1|6|4||0.12亿～1万,1235万"));
}

TEST(JobCells, AProfitGapHasATradingDayAndTheGreaterBound) {
    const std::pair<const char*, const char*> cases[] = {
        {"'ndate':'2020-02-29T00:00:00','increasel':10,'increaset':9", "20200302|10"},
        {"'ndate':'2020-05-31T00:00:00','increasel':-50,'increaset':-20", "20200601|-20"},
        {"'ndate':'2022-12-31T00:00:00','increasel':'50','increaset':'50.0'", "20230102|50.0"},
        {"'ndate':'2020-02-30T00:00:00','increaset':-35", "20200230|-35"},
        {"'ndate':'2020-02-29'", "|"},
    };
    for (const auto& [members, cells] : cases) {
        EXPECT_THAT(LinesOf(Item::ProfitGap, {std::string("{'scode':'6',") + members + "}"}),
                    ElementsAre(std::string("1|6||") + cells));
    }
}

TEST(JobCells, AHoldersChangeTakesItsSignFromItsFirstThreeBytes) {
    TestRun run(1);
    run.Answer("ShareholderResearch",
               "{'sdltgd':[{'sdltgd':[{'zj':'0.5','bdbl':'b'},{'zj':'-0.5','bdbl':'b'},{'zj':12000,'bdbl':'b'}]}]}");
    run.Start({Item::Holders});
    EXPECT_THAT(run.ResultLines(),
                ElementsAre("1|600000|201||0", "1|600000|202||0", "1|600000|203||0", "1|600000|211|增加 0万股 b|",
                            "1|600000|212||", "1|600000|213|增加 1.2万股 b|"));
}

TEST(JobCells, TheStockListMayBeAnObject) {
    TestRun run(2);
    run.screen.options = {};
    run.Answer("QGQP_LB", "{'b':{'Code':'600000'},'a':{'Code':'000001'}}");
    run.Start({Item::MainForceCost});
    EXPECT_THAT(run.ResultLines(), ElementsAre("1|600000|3||", "0|000001|3||"));
}

}  // namespace
