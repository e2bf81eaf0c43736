/*
 * Drives whole runs through the dispatcher and checks which items run, in what order, and what the
 * screen shows afterwards. The dispatcher goes through the rows of the item table, skips unticked
 * and unknown ones and runs one job at a time. Tests therefore set ticks, names or settings first,
 * and some change them through onPump while a job is in progress. The remaining tests cover
 * missing hosts and the data numbers read from 数据号.txt.
 */
#include "collect/run_fixture.h"
#include "collect/settings.h"
#include "collect/text.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Dispatcher, RunsEverythingInListOrderAndLeavesTheScreenAtRest) {
    TestRun run;
    WriteExternDataBeforeSampleRun(run.folder);
    run.StartEverything();

    ExpectFilesOfSampleRun(run.folder);
    EXPECT_THAT(run.screen.notices, ElementsAre("主营业务数据更新完毕", "概念题材数据更新完毕", "主控成本数据更新完毕",
                                                "流通股东数据更新完毕", "限售解禁数据更新完毕", "机构持股数据更新完毕",
                                                "股东人数数据更新完毕", "业绩预告数据更新完毕", "盈利预测数据更新完毕",
                                                "业绩预告数据更新完毕", "股东户数数据更新完毕"));
    // One list per job, 11 in all because Holders runs as four variants. The first three of these
    // have a further 2000 ms wait before the next begins.
    const std::vector<std::vector<int>> waitsOfJobs = {
        {2000, 3000}, {2000, 2000}, {2000, 3000}, {2000, 3000, 2000}, {2000, 3000, 2000}, {2000, 3000, 2000},
        {2000, 3000}, {2000},       {2000, 3000}, {2000, 3000},       {2000, 3000}};
    std::vector<int> waits;
    for (const std::vector<int>& job : waitsOfJobs) waits.insert(waits.end(), job.begin(), job.end());
    EXPECT_EQ(run.screen.waits, waits);

    for (const Item item : kAllItems) {
        SCOPED_TRACE(ItemRow(item));
        const FakeScreen::Row& row = run.screen[item];
        EXPECT_TRUE(!row.ticked && row.highlighted && row.comboVisible);
        EXPECT_EQ(row.state, item == Item::ShareholderCount ? "已完成" : "");
        EXPECT_EQ(row.comboSelection, item == Item::ProfitGap ? 5 : 1);
    }
    EXPECT_EQ(run.screen.startCaption, "开 始");
    EXPECT_EQ(run.screen.exportColumns, "");
}

TEST(Dispatcher, ReadsEachTickWhenItGetsThereAndSkipsUnknownNames) {
    TestRun run;
    run.screen[Item::MainForceCost].name = "别的";
    // The pumps of the first job untick ConceptThemes, which is then skipped, and tick Forecast,
    // which then runs. Once Forecast's own notice, the second, is out, the tick is no longer set.
    run.screen.onPump = [&] {
        run.screen[Item::ConceptThemes].ticked = false;
        run.screen[Item::Forecast].ticked = run.screen.notices.size() < 2;
    };
    run.Start({Item::MainBusiness, Item::ConceptThemes, Item::MainForceCost});
    EXPECT_THAT(run.screen.notices, ElementsAre("主营业务数据更新完毕", "盈利预测数据更新完毕"));
}

TEST(Dispatcher, IgnoresStartDuringARun) {
    TestRun run;
    // Each pump tries a nested start, which must return without saving the table again or adding
    // results.
    run.screen.onPump = [&] {
        EXPECT_TRUE(run.dispatcher.Running());
        run.dispatcher.RunSelectedJobs();
    };
    run.Start({Item::MainBusiness});
    EXPECT_EQ(run.screen.tableSaves, 1);
    EXPECT_EQ(run.screen.results.size(), 5u);

    // A start with nothing ticked still saves the table; the one notice is from the run before.
    run.Start({});
    EXPECT_EQ(run.screen.tableSaves, 2);
    EXPECT_EQ(run.screen.notices.size(), 1u);
}

TEST(Dispatcher, RunsOnlyTheFirstHolderVariantWithoutSelectAll) {
    TestRun run;
    // Selection 4 is set beforehand, yet the run takes the first variant and leaves the selection
    // at 2.
    run.screen[Item::Holders].comboSelection = 4;
    run.Start({Item::Holders});
    EXPECT_THAT(run.screen.notices, ElementsAre("流通股东数据更新完毕"));
    EXPECT_EQ(run.screen[Item::Holders].comboSelection, 2);
}

TEST(Dispatcher, AJobWithoutItsHostMakesNoRequest) {
    const std::pair<Item, const char*> cases[] = {
        {Item::MainBusiness, "=data"},      {Item::MainForceCost, "=quote:81"}, {Item::MainForceCost, "=center"},
        {Item::Holders, "=profile"},        {Item::ProfitGap, "=center"},       {Item::Forecast, "=report"},
        {Item::EarningsPreview, "=center"}, {Item::ShareholderCount, "=data"}};
    for (const auto& [item, setting] : cases) {
        SCOPED_TRACE(ItemRow(item));
        TestRun run;
        // Cutting the setting back to a bare "=" leaves its key with an empty host.
        run.folder.Write("sc.ini", ReplaceMany(run.folder.Read("sc.ini"), {{setting, "="}}));
        run.Start({item});
        EXPECT_THAT(run.urls, IsEmpty());
        EXPECT_THAT(run.screen.notices, ElementsAre("请在sc.ini中设置服务器"));
        EXPECT_TRUE(run.screen[item].ticked && run.screen[item].comboVisible);
        EXPECT_EQ(run.screen.startCaption, "开 始");
    }
}

TEST(Dispatcher, TakesADataNumberOfDigitsOnly) {
    for (const char* line : {"概念题材| 207 \r\n", "概念题材|207"}) {
        TestRun run;
        run.folder.Write("数据号.txt", std::string("主营业务| 1 \r\n") + line);
        run.Start({Item::ConceptThemes});
        EXPECT_EQ(run.screen.results.at(0).dataNumber, "207");
    }
    // A minus sign or text after the digits rejects the number as a whole, before any request is
    // sent.
    for (const char* line : {"", "概念题材", "概念题材|  ", "概念题材| -2 ", "概念题材| 2&del x "}) {
        TestRun run;
        run.folder.Write("数据号.txt", std::string("主营业务| 1 \r\n") + line);
        run.Start({Item::ConceptThemes});
        EXPECT_THAT(run.urls, IsEmpty());
        EXPECT_THAT(run.screen.notices, ElementsAre("概念题材数据号无效"));
        EXPECT_EQ(run.screen[Item::ConceptThemes].state, "");
    }
}

// Start rewrites the table without its blank lines, but not when the file is read-only.
TEST(ItemTable, ABlankLineDoesNotGiveAnItemItsNeighboursNumber) {
    const TempFolder folder;
    // Blank lines, even one holding a space, do not count as rows: the second item still reads 2
    // and the third 3.
    folder.Write("数据号.txt", " \r\n主营业务| 1 \r\n\r\n概念题材| 2 \r\n主控成本| 3 \r\n");
    EXPECT_EQ(ReadDataNumber(folder.Path(), Item::ConceptThemes), "2");
    EXPECT_EQ(ReadDataNumber(folder.Path(), Item::MainForceCost), "3");
}

}  // namespace
