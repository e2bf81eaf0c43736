// Every job against a provider that goes wrong, at each of the job's requests in turn.
#include <algorithm>
#include <set>

#include "base/gbk.h"
#include "collect/run_fixture.h"

namespace {

using Lines = std::multiset<std::string>;

// Lists need several pages. The holders have none, but make eight requests for each stock.
int StocksFor(Item item) {
    return item == Item::Holders ? 2 : 110;
}

// An item's run with 全选 and 自动更新.
struct UpdatingRun : TestRun {
    UpdatingRun(Item item, int stocks, std::string_view stored = "1|600000|900|用户的数据|2\r\n")
        : TestRun(stocks), item(item) {
        screen.selectAll = screen.autoUpdate = true;
        folder.Write(StoreName(), stored);
    }

    const char* StoreName() const { return item == Item::ProfitGap ? "利润断层.txt" : "extern_user.txt"; }
    std::string Stored() const { return folder.Read(StoreName()); }

    Lines StoredLines() const {
        const std::string stored = Stored();
        Lines lines;
        for (const std::string_view line : SplitLines(stored)) lines.emplace(line);
        return lines;
    }

    bool ReportedFailure() const {
        return std::ranges::any_of(screen.notices, [](const std::string& notice) {
            return notice.ends_with("下载未完成") || notice.ends_with("只股票失败");
        });
    }

    const Item item;
};

struct Fault {
    const char* name;
    HttpReply (*spoil)(HttpReply);
};

// A refusal, a time-out and a connection that breaks all reach a job as no reply.
const Fault kFaults[] = {
    {"no reply", [](HttpReply) { return HttpReply(); }},
    {"error status",
     [](HttpReply) {
         return HttpReply{503, "{\"message\":\"busy\"}"};
     }},
    {"error page",
     [](HttpReply) {
         return HttpReply{200, "<html><h1>Try again later</h1></html>"};
     }},
    {"cut short",
     [](HttpReply reply) {
         return HttpReply{200, reply.body.substr(0, reply.body.size() / 2)};
     }},
};

class ProviderFaults : public testing::TestWithParam<Item> {
protected:
    ProviderFaults() { sound.Start({item}); }

    const Item item = GetParam();
    UpdatingRun sound{item, StocksFor(item)};
};

// The market is the same as in the sound run, so whatever a run does store must be there already.
TEST_P(ProviderFaults, AFailedRequestLosesNoLineAndIsReported) {
    ASSERT_FALSE(sound.ReportedFailure());
    for (size_t request = 1; request <= sound.urls.size(); ++request) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(testing::Message() << fault.name << " at request " << request);
            UpdatingRun run(item, StocksFor(item), sound.Stored());
            run.get = [&, answer = run.get](const std::string& url) {
                const HttpReply reply = answer(url);
                return run.urls.size() == request ? fault.spoil(reply) : reply;
            };
            run.Start({item});
            const Lines lines = run.StoredLines();
            EXPECT_TRUE(lines == sound.StoredLines()) << lines.size() << " lines of " << sound.StoredLines().size();
            // Some requests are not needed whole, such as the one for the page after the last.
            EXPECT_TRUE(run.ReportedFailure() || run.screen.results == sound.screen.results);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, ProviderFaults, testing::ValuesIn(kAllItems));

TEST(ChangingTotal, EndsTheJobWithoutStoring) {
    struct Case {
        Item item;
        const char* part;  // the market changes just before this request
        int occurrence;
        int stocks;
    };
    const Case cases[] = {
        {Item::MainBusiness, "PageIndex=2&", 1, 120},
        {Item::ConceptThemes, "PageIndex=2&", 1, 105},
        {Item::MainForceCost, "QGQP_LB", 1, 100},
        {Item::Holders, "JS.aspx", 2, 1},
        {Item::Holders, "JS.aspx", 2, 3},
        {Item::Holders, "JS.aspx", 2, 0},
        {Item::ProfitGap, "rt=52849549", 2, 100},
        {Item::Forecast, "pageNo=1&", 2, 120},
        {Item::Forecast, "pageNo=1&", 3, 100},
        {Item::EarningsPreview, "rt=52849549", 2, 100},
        {Item::ShareholderCount, "gdhs", 3, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        UpdatingRun run(test.item, StocksFor(test.item));
        const std::string stored = run.Stored();
        int seen = 0;
        run.get = [&, answer = run.get](const std::string& url) {
            if (url.find(test.part) != std::string::npos && ++seen == test.occurrence) {
                run.market = SampleMarket(test.stocks, kSampleRunSeed);
            }
            return answer(url);
        };
        run.Start({test.item});
        EXPECT_TRUE(run.Stored() == stored);
        EXPECT_THAT(run.screen.notices, testing::ElementsAre(std::string(ItemName(test.item)) + "下载未完成"));
    }
}

}  // namespace
