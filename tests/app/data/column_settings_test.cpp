#include "app/data/column_settings.h"

#include <gtest/gtest.h>

#include "app/data/custom_data.h"
#include "support/temp_folder.h"

TEST(ColumnSettings, LoadsOnlyValidTicks) {
    TempFolder folder;
    EXPECT_EQ(LoadFieldChoice(folder.Path(), Item::MainBusiness), (FieldChoice{Item::MainBusiness, {}, {false}}));

    folder.Write("sc.ini",
                 "[主控成本]\r\nzkcb=2, 5,x,0,-1,7,99999999999999999999,\r\n编号=真\r\n股票代码=假\r\n"
                 "数据号=1\r\n主题=真\r\n");
    const FieldChoice choice = LoadFieldChoice(folder.Path(), Item::MainForceCost);
    EXPECT_EQ(choice.columns, (ColumnTicks{true, false, false, false, true}));
    EXPECT_EQ(choice.options, (std::vector<bool>{false, true, false, false, true, false}));
}

TEST(ColumnSettings, SavesOnlyItsOwnSectionAndKeepsTheOptionsWhenNoneIsTicked) {
    TempFolder folder;
    const std::string others = "[Provider]\r\n; 注释\r\nDataHost=a:1\r\n[主营业务]\r\n编号=真\r\n";
    folder.Write("sc.ini", others);

    FieldChoice choice = {Item::EarningsPreview, {true, true, false, true, false}, {true, false, true, true}};
    ASSERT_EQ(SaveFieldChoice(folder.Path(), choice), FileStatus::Ok);
    EXPECT_EQ(folder.Read("sc.ini"),
              others + "[业绩预告]\r\nYJYG=1,3,4\r\n编号=真\r\n股票代码=真\r\n数据号=假\r\n日期=真\r\n主题=假\r\n");

    ASSERT_EQ(SaveFieldChoice(folder.Path(), {Item::EarningsPreview, {}, std::vector<bool>(4)}), FileStatus::Ok);
    choice.columns = {};
    EXPECT_EQ(LoadFieldChoice(folder.Path(), Item::EarningsPreview), choice);
}

TEST(ColumnSettings, ReportsAFileThatCannotBeReadOrChanged) {
    TempFolder folder;
    FieldChoice choice = {Item::MainBusiness, {true}, {true}};
    ASSERT_EQ(SaveFieldChoice(folder.Path(), choice), FileStatus::Ok);
    folder.SetReadOnly("sc.ini");
    EXPECT_EQ(SaveFieldChoice(folder.Path(), choice), FileStatus::Ok);
    choice.columns = {};
    EXPECT_EQ(SaveFieldChoice(folder.Path(), choice), FileStatus::CannotWrite);

    TempFolder unreadable;
    std::filesystem::create_directory(unreadable / "sc.ini");
    EXPECT_EQ(SaveFieldChoice(unreadable.Path(), choice), FileStatus::CannotRead);
}

TEST(ColumnSettings, AnItemExportsExactlyItsSavedColumns) {
    TempFolder folder;
    folder.Write("sc.ini",
                 "[股东户数]\r\nGDHS=1,11\r\n编号=真\r\n日期=真\r\n主题=真\r\n"
                 "[业绩预告]\r\nYJYG=2\r\n编号=假\r\n股票代码=真\r\n");
    CustomData data;
    const auto apply = [&](Item item) {
        const FieldChoice choice = LoadFieldChoice(folder.Path(), item);
        data.SetColumns(choice.columns);
        data.SetOptions(choice.options);
        std::vector<int> ticked;
        for (int option = 0; option <= 12; ++option) {
            if (data.OptionTicked(option)) ticked.push_back(option);
        }
        return ticked;
    };

    EXPECT_EQ(apply(Item::ShareholderCount), (std::vector{1, 11}));
    EXPECT_EQ(data.ExportColumnSpec(), "编号|日期|主题|");
    EXPECT_EQ(apply(Item::EarningsPreview), (std::vector{2, 11}));
    EXPECT_EQ(data.ExportColumnSpec(), "股票代码|");
}
