#include "app/data/item_table.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using Rows = std::vector<ItemTableRow>;

TEST(ItemTable, LoadsUntidyLinesAndSavesThemInAFormThatLasts) {
    TempFolder folder;
    // The second byte of 億 is 0x7C.
    folder.Write("数据号.txt", "主营业务|1\r\n\r\n概念题材| 12 |more\r\n  \r\n流通股东|201\n百億|7\r\n无号\r\n空号|");
    const Rows expected = {{"主营业务", "[ 1 ]"}, {"概念题材", "[ 12 ]"}, {"流通股东", "[201]"},
                           {"百億", "[ 7 ]"},     {"无号", "[  ]"},       {"空号", "[  ]"}};
    EXPECT_EQ(LoadItemTable(folder.Path()), expected);

    ASSERT_EQ(SaveItemTable(folder.Path(), expected), FileStatus::Ok);
    EXPECT_EQ(folder.Read("数据号.txt"),
              "主营业务| 1 \r\n概念题材| 12 \r\n流通股东|201\r\n百億| 7 \r\n无号|  \r\n空号|  \r\n");
    EXPECT_EQ(LoadItemTable(folder.Path()), expected);
}

TEST(ItemTable, AnEmptyListLeavesTheFileAlone) {
    TempFolder folder;
    const Rows rows = LoadItemTable(folder.Path());
    EXPECT_TRUE(rows.empty());
    folder.Write("数据号.txt", "主营业务| 1 \r\n");
    EXPECT_EQ(SaveItemTable(folder.Path(), rows), FileStatus::Ok);
    EXPECT_EQ(folder.Read("数据号.txt"), "主营业务| 1 \r\n");
}

TEST(ItemTable, AReadOnlyFileFailsOnlyAChange) {
    TempFolder folder;
    folder.Write("数据号.txt", "主营业务| 1 \r\n");
    folder.SetReadOnly("数据号.txt");
    EXPECT_EQ(SaveItemTable(folder.Path(), Rows{{"主营业务", "[ 1 ]"}}), FileStatus::Ok);
    EXPECT_EQ(SaveItemTable(folder.Path(), Rows{{"主营业务", "[ 8 ]"}}), FileStatus::CannotWrite);
    EXPECT_EQ(folder.Read("数据号.txt"), "主营业务| 1 \r\n");
}

TEST(ItemTable, OnlyDigitsChangeANumberAndOnlyThatOfFourItems) {
    for (const char* name : {"主营业务", "概念题材", "主控成本", "业绩预告"}) {
        EXPECT_EQ(ChangedNumberCell(name, "108"), "[ 108 ]");
    }
    for (const char* name : {"流通股东", "利润断层", "盈利预测", "股东户数", "限售解禁"}) {
        EXPECT_EQ(ChangedNumberCell(name, "8"), std::nullopt);
    }
    for (const char* typed : {"", "请输入数据号", "-1", "1|2", " 1", "１"}) {
        EXPECT_EQ(ChangedNumberCell("主营业务", typed), std::nullopt);
    }
    EXPECT_EQ(DataNumberHint("[ 108 ]"), "108");
    EXPECT_EQ(DataNumberHint("[201]"), "");
}
