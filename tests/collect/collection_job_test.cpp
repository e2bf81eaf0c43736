/*
 * Runs collection jobs against scripted provider replies and compares the files, notices and
 * screen state they leave behind. StoringRun starts from an extern data file with old lines and
 * with auto-update ticked, so a job that wrongly stores something shows up as a changed or extra
 * file. Tests set replies and screen values first, use onPump, onWait or onNotice to act during
 * the run, and then call Start, after which the outcome is final. The cases cover progress, the
 * conditions for writing, failed downloads and stops by the user.
 */
#include "collect/run_fixture.h"
#include "collect/text.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kExternData = "extern_user.txt";
constexpr const char* kStored = "1|600000|1|旧\r\n0|000001|3|旧\r\n0|000001|201|旧|1\r\n0|000001|233|1|1\r\n";

// A run in which a completed job would write everything it can.
struct StoringRun : TestRun {
    explicit StoringRun(int stocks = kSampleRunStocks) : TestRun(stocks) {
        folder.Write(kExternData, kStored);
        screen.autoUpdate = true;
    }

    void ExpectNothingWritten() const {
        EXPECT_EQ(folder.Read(kExternData), kStored);
        for (const ExpectedItemFile& file : ExpectedItemFiles()) EXPECT_FALSE(folder.Has(file.name));
    }

    // Stopping unticks the row and resets the progress, whose last entry is checked here, so the
    // job must have shown progress at least once.
    void ExpectStopped(Item item) {
        EXPECT_EQ(screen[item].state, "已删除");
        EXPECT_FALSE(screen[item].ticked);
        EXPECT_TRUE(screen.results.empty() && screen.customData.empty());
        EXPECT_EQ(ProgressText(screen.progress.size()), "0 [0/0] 已完成：0%");
        EXPECT_EQ(screen.startCaption, "开 始");
    }

    // Records count from 1. With no progress shown, 0 - 1 wraps to a huge index and at() throws
    // instead of reading outside the vector.
    std::string ProgressText(size_t record) const {
        const JobProgress& shown = screen.progress.at(record - 1);
        return std::to_string(shown.percent) + " " + shown.countText + " " + shown.percentText;
    }
};

std::string Notice(Item item, const char* what) {
    return std::string(ItemName(item)) + what;
}

// The expected percentages do not follow one rounding: 23 of 250 is 9.2 and shows 10, while 120 of
// 360 is 33.3 and shows 33.
TEST(JobProgress, MovesFromTheFirstRecordAndSpansAllPasses) {
    StoringRun paged(250);
    paged.Start({Item::MainBusiness});
    EXPECT_EQ(paged.ProgressText(1), "1 [1/250] 已完成：1%");
    EXPECT_EQ(paged.ProgressText(23), "10 [23/250] 已完成：10%");
    EXPECT_EQ(paged.ProgressText(25), "10 [25/250] 已完成：10%");
    EXPECT_EQ(paged.ProgressText(250), "100 [250/250] 已完成：100%");

    StoringRun holders;
    holders.Start({Item::Holders});
    EXPECT_EQ(holders.ProgressText(5), "50 [5/10] 已完成：50%");
    EXPECT_EQ(holders.ProgressText(10), "100 [10/10] 已完成：100%");

    StoringRun forecast(150);
    forecast.Start({Item::Forecast});
    EXPECT_EQ(forecast.ProgressText(120), "33 [120/360] 已完成：33%");
    EXPECT_EQ(forecast.ProgressText(360), "100 [360/360] 已完成：100%");

    StoringRun noTotal;
    noTotal.Fail("PageSize=20");
    noTotal.Start({Item::MainBusiness});
    EXPECT_EQ(noTotal.ProgressText(5), "0 [5/] 已完成：0%");
}

TEST(JobFiles, AreWrittenOnlyWhenAskedFor) {
    struct Case {
        Item item;
        const char* file;
        bool twoItems = false, autoUpdate = false, selectAll = false, gateClosed = false;
        bool writesFile = false, updates = false;
    };
    // A second ticked item or auto-update makes MainForceCost write its export file, but only
    // auto-update reaches the extern data, and a closed gate blocks both. Select-all alone is
    // enough for Forecast and Holders but not for MainForceCost. ProfitGap writes its file under
    // auto-update yet leaves the extern data alone.
    const Case cases[] = {
        {Item::MainForceCost, "主控成本.txt"},
        {.item = Item::MainForceCost, .file = "主控成本.txt", .twoItems = true, .writesFile = true},
        {.item = Item::MainForceCost, .file = "主控成本.txt", .autoUpdate = true, .writesFile = true, .updates = true},
        {.item = Item::MainForceCost, .file = "主控成本.txt", .autoUpdate = true, .gateClosed = true},
        {.item = Item::MainForceCost, .file = "主控成本.txt", .selectAll = true},
        {.item = Item::ProfitGap, .file = "利润断层.txt", .autoUpdate = true, .writesFile = true},
        {.item = Item::Forecast, .file = "盈利预测.txt", .selectAll = true, .writesFile = true},
        {.item = Item::Holders, .file = "流通股东(机构持股).txt", .selectAll = true, .writesFile = true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        StoringRun run;
        run.screen.autoUpdate = test.autoUpdate;
        run.screen.selectAll = test.selectAll;
        run.screen[Item::ShareholderCount].ticked = test.twoItems;
        // Turning 真 into 假 in sc.ini closes the gate; the job then ends after its first wait of
        // 2000 ms.
        if (test.gateClosed) run.folder.Write("sc.ini", ReplaceMany(run.folder.Read("sc.ini"), {{"真", "假"}}));
        run.Start({test.item});
        EXPECT_EQ(run.folder.Has(test.file), test.writesFile);
        EXPECT_EQ(run.folder.Read(kExternData) != kStored, test.updates);
        if (test.gateClosed) {
            EXPECT_THAT(run.screen.waits, ElementsAre(2000));
        }
    }
}

TEST(JobFiles, TheUpdateNeedsAutoUpdateBeforeAndAfterItsWait) {
    for (const bool tickedBefore : {true, false}) {
        StoringRun run;
        run.screen.autoUpdate = tickedBefore;
        // The tick flips during the second wait only, as waits already counts the current one. One
        // run thus loses the tick and the other gains it, and neither may update.
        run.screen.onWait = [&] { run.screen.autoUpdate ^= run.screen.waits.size() == 2; };
        run.Start({Item::MainBusiness});
        EXPECT_EQ(run.folder.Read(kExternData), kStored);
    }
}

TEST(JobFiles, AFailedWriteIsReportedAndLeavesTheRowTicked) {
    // The second obstacle puts a folder where the export file belongs and leaves the extern data
    // writable, so the unchanged extern data shows that a failed export also holds back the
    // update.
    const std::function<void(StoringRun&)> obstacles[] = {
        [](StoringRun& run) { run.folder.SetReadOnly(kExternData); },
        [](StoringRun& run) { std::filesystem::create_directory(run.folder / "流通股东(指标).txt"); },
    };
    for (const auto& obstruct : obstacles) {
        SCOPED_TRACE(&obstruct - obstacles);
        StoringRun run;
        run.screen.selectAll = true;
        obstruct(run);
        run.Start({Item::Holders});
        EXPECT_EQ(run.screen.notices.back(), "流通股东保存失败");
        EXPECT_TRUE(run.screen[Item::Holders].ticked);
        EXPECT_EQ(run.folder.Read(kExternData), kStored);
    }
}

TEST(JobFiles, ColumnsTypedDuringARunCannotSpoilStoredLines) {
    // None of these column lists names 数据号, the cell by which a later update finds the lines to
    // replace.
    for (const char* typed : {"", "别的", "股票代码|主题"}) {
        StoringRun chosen;
        chosen.screen.onWait = [&] { chosen.screen.exportColumns = typed; };
        chosen.Start({Item::MainBusiness});
        chosen.ExpectNothingWritten();
        EXPECT_EQ(chosen.screen.notices.back(), "主营业务保存失败");
        EXPECT_TRUE(chosen.screen[Item::MainBusiness].ticked);
    }

    StoringRun fixed;
    fixed.screen.onWait = [&] { fixed.screen.exportColumns = "编号|股票代码|数据号|主题"; };
    fixed.Start({Item::Holders});
    EXPECT_THAT(fixed.folder.Read(kExternData), HasSubstr("\n0|000001|201|临溪食品投资基金|128448.77\r\n"));
}

TEST(JobFailures, AnIncompleteDownloadIsReportedAndStoresNothing) {
    struct Case {
        Item item;
        const char* part;
        HttpReply reply;
        int occurrence = 0;
    };
    // Replies that look partly usable count as failures too: JSON cut off midway, an error status
    // with a body, a total without records. The million opening brackets check that such deep
    // nesting ends as a failed download and not as an exhausted stack.
    const Case cases[] = {
        {Item::MainBusiness, "PageIndex=2&", {}},
        {Item::ConceptThemes, "PageSize=20", {503, "<html>busy</html>"}},
        {Item::MainForceCost, "QGQP_LB", {200, Json("[{'Code':'000001'},{'Co")}},
        {Item::MainForceCost, "QGQP_LB", {200, std::string(1'000'000, '[')}},
        {Item::Holders, "JS.aspx", {200, "{total:119}"}, 2},
        {Item::ProfitGap, "ps=96", {}},
        {Item::Forecast, "pageNo=3&", {200, Json("{'hits':97,'data':[]}")}, 2},
        {Item::EarningsPreview, "BqJhdcRL", {200, "var BqJhdcRL={pages:0,data: []}"}},
        {Item::ShareholderCount, "pagesize=120", {200, Json("{'data':null}")}},
    };
    for (const auto& [item, part, reply, occurrence] : cases) {
        SCOPED_TRACE(part);
        StoringRun run(120);
        run.screen.selectAll = true;
        run.Answer("ShareholderResearch", "{}");
        run.AnswerRaw(part, reply, occurrence);
        run.Start({item});
        run.ExpectNothingWritten();
        EXPECT_THAT(run.screen.notices, ElementsAre(Notice(item, "下载未完成")));
        EXPECT_TRUE(run.screen[item].ticked);
        // Unlike a stop, this failure keeps the row ticked and leaves 下载中 and 运 行 on the screen.
        EXPECT_EQ(run.screen[item].state, "下载中");
        EXPECT_EQ(run.screen.startCaption, "运 行");
        // From Forecast on in item order the combo box is visible after the failure; for the items
        // before it, it is still hidden.
        EXPECT_EQ(run.screen[item].comboVisible, item >= Item::Forecast);
    }
}

TEST(JobFailures, AProviderThatIsDownErasesNothing) {
    StoringRun run;
    run.Fail("http");
    run.StartEverything();
    run.ExpectNothingWritten();
    EXPECT_THAT(run.screen.notices, testing::Each(testing::EndsWith("下载未完成")));
}

TEST(JobFailures, OnlyAProviderThatAnswersCanHaveNothing) {
    const std::pair<Item, const char*> cases[] = {{Item::ProfitGap, "没有相关业绩预告数据"},
                                                  {Item::EarningsPreview, "没有相关业绩预告数据"},
                                                  {Item::ShareholderCount, "没有相关股东户数数据"}};
    for (const auto& [item, notice] : cases) {
        SCOPED_TRACE(ItemRow(item));
        // A provider that answers with no records finishes the item: the row is unticked and its
        // combo box is visible, but it is not highlighted.
        StoringRun empty(0);
        empty.Start({item});
        empty.ExpectNothingWritten();
        EXPECT_THAT(empty.screen.notices, ElementsAre(notice));
        EXPECT_TRUE(!empty.screen[item].ticked && empty.screen[item].comboVisible && !empty.screen[item].highlighted);
        EXPECT_EQ(empty.screen[item].state, "");

        // No page count and a full page add up to a total of 0 as well.
        StoringRun failed(0);
        const bool reports = item != Item::ShareholderCount;
        const std::string fullPage = JsonList(std::vector<std::string>(reports ? 30 : 50, "{}"));
        failed.Fail("http", 1);
        failed.Answer("http", reports ? fullPage : "{'data':" + fullPage + "}", 2);
        failed.Start({item});
        EXPECT_THAT(failed.screen.notices, ElementsAre(Notice(item, "下载未完成")));
        EXPECT_EQ(failed.screen.startCaption, "开 始");
    }
}

TEST(JobFailures, AFailedStockKeepsItsStoredLinesOfThatPass) {
    StoringRun run;
    run.folder.Write(kExternData,
                     "0|000001|221|旧|0\r\n0|000001|223|旧|0\r\n0|000002|222|旧|0\r\n0|000002|224|旧|0\r\n"
                     "0|300001|224|旧|0\r\n1|600000|221|旧|0\r\n");
    run.screen.selectAll = true;
    // Each stock's third and fourth requests are the two passes for unlocks.
    run.Fail("sz000001", 3);
    run.AnswerRaw("sz000002", {500, "{}"}, 3);
    run.Fail("sz000002", 4);
    run.Answer("sz300001", "<html>", 4);
    run.Start({Item::Holders});

    // Four requests fail, but 000002 fails in both passes, so three stocks are counted.
    EXPECT_THAT(run.screen.notices, ElementsAre("流通股东数据更新完毕", "更新完毕,3只股票失败", "机构持股数据更新完毕",
                                                "股东人数数据更新完毕"));
    const std::string stored = run.folder.Read(kExternData);
    // The first pass covers 221 and 222, the second 223 and 224. 000001 failed only the first, so
    // its 221 line stays and its 223 line is replaced; 300001 failed only the second and keeps
    // 224; 600000 failed neither and loses its old 221. Kept lines come before the new ones.
    EXPECT_THAT(stored, testing::StartsWith("0|000001|221|旧|0\r\n0|000002|222|旧|0\r\n0|000002|224|旧|0\r\n"
                                            "0|300001|224|旧|0\r\n0|000001|201|"));
    const std::string fetched = run.folder.Read("流通股东(限售解禁).txt");
    EXPECT_THAT(fetched, HasSubstr("0|000001|223|49.32%|0.000"));
    for (const char* line : {"000001|221", "000001|222", "000002", "300001|223"}) {
        EXPECT_THAT(fetched, Not(HasSubstr(line)));
    }
}

TEST(JobFailures, NoStockAtAllIsAnUnfinishedDownload) {
    StoringRun run;
    run.Fail("ShareholderResearch");
    run.Start({Item::Holders});
    run.ExpectNothingWritten();
    EXPECT_THAT(run.screen.notices, ElementsAre("流通股东下载未完成"));
}

TEST(JobStop, TakesEffectAtTheNextRecordAndTheNextItemRuns) {
    StoringRun run(250);
    // The stop comes after record 150, so entry 151 must be the reset one. A further pump at the
    // same count changes nothing, as the results are empty by then.
    run.screen.onPump = [&] {
        if (run.screen.progress.size() == 150) run.screen.StopAndClear();
    };
    run.Start({Item::MainBusiness, Item::ProfitGap});
    EXPECT_EQ(run.ProgressText(151), "0 [0/0] 已完成：0%");
    EXPECT_THAT(run.urls.at(3), HasSubstr("YJBB20_YJYG"));
    EXPECT_THAT(run.screen.notices, ElementsAre("业绩预告数据更新完毕"));
}

// Every moment at which the user can act, up to the end of the last wait before the files are written.
TEST(JobStop, AtAnyMomentStoresNothing) {
    for (const Item item : kAllItems) {
        // Each round repeats the whole run and stops it one callback later than the round before.
        // The loop ends when the chosen callback finds the row unticked or the run has no such
        // callback.
        for (int moment = 1;; ++moment) {
            SCOPED_TRACE(testing::Message() << "item " << ItemRow(item) << ", moment " << moment);
            StoringRun run(2);
            int moments = 0;
            bool stopped = false;
            run.screen.onPump = run.screen.onWait = run.screen.onNotice = [&] {
                if (++moments != moment || !run.screen[item].ticked) return;
                run.screen.StopAndClear();
                stopped = true;
            };
            run.Start({item});
            if (!stopped) {
                // Guards against a loop that ends too early: at least four moments must have been
                // stopped before this one.
                EXPECT_GT(moment, 4);
                break;
            }
            run.ExpectNothingWritten();
            run.ExpectStopped(item);
            EXPECT_THAT(run.screen.notices, Not(testing::Contains(Notice(item, "下载未完成"))));
            EXPECT_TRUE(run.screen[Item::EarningsPreview].comboVisible);
        }
    }
}

TEST(JobStop, BetweenHolderVariantsEndsTheChain) {
    StoringRun run;
    run.screen.selectAll = true;
    run.screen.onWait = [&] {
        // A Holders variant that has a successor waits 2000, 3000 and 2000 ms; the third wait
        // comes after its files are written and before the next variant starts.
        if (run.screen.waits.size() == 3) run.screen.StopAndClear();
    };
    run.Start({Item::Holders});
    run.ExpectStopped(Item::Holders);
    EXPECT_THAT(run.screen.notices, ElementsAre("流通股东数据更新完毕"));
    EXPECT_THAT(run.folder.Read("流通股东(指标).txt"), Not(IsEmpty()));
}

}  // namespace
