#include "app/data/text_transfer.h"

#include <gtest/gtest.h>

#include "collect/data_line.h"
#include "support/mutations.h"
#include "support/temp_folder.h"

namespace {

using Rows = std::vector<DataRow>;
using Steps = std::vector<std::pair<size_t, size_t>>;

class TextTransfer : public testing::Test {
protected:
    Rows GridRows() const { return {grid.Rows().begin(), grid.Rows().end()}; }

    Rows Import(std::string_view text, Quoting quoting = Quoting::None, const TransferOptions& options = {}) {
        folder.Write("in.txt", text);
        EXPECT_EQ(ImportDelimitedText(grid, folder / "in.txt", quoting, options), FileStatus::Ok);
        return GridRows();
    }

    std::string Export(std::string_view spec, HeaderLine header = HeaderLine::Without,
                       const TransferOptions& options = {}) {
        EXPECT_EQ(WriteListViewRows(grid, folder / "out.txt", spec, header, options), FileStatus::Ok);
        return folder.Read("out.txt");
    }

    TempFolder folder;
    CustomData grid;
    Steps steps;
    TransferProgress recordSteps = [this](size_t total, size_t done) { steps.emplace_back(total, done); };
};

}  // namespace

TEST_F(TextTransfer, ExportedRowsComeBackUnchanged) {
    // The second byte of 億 is 0x7C.
    const Rows rows = {{"1", "600000", "1", "", "百億|"}, {"0", "000001", "201", "\"甲\",乙", ""}};
    for (const DataRow& row : rows) grid.Append({row});
    const std::string text = Export(kAllExportColumns);
    EXPECT_EQ(text, "1|600000|1||百億｜\r\n0|000001|201|\"甲\",乙|\r\n");
    EXPECT_EQ(Import(text), (Rows{{"1", "600000", "1", "", "百億｜"}, rows[1]}));
}

TEST_F(TextTransfer, ExportsAHeaderAnotherSeparatorAndTheLabelsOfImportedRows) {
    Import("1|600000|||甲\r\n0|000001|||乙\r\n");
    grid.Append({{"1", "600001", "", "", "丙"}});
    EXPECT_EQ(Export("编号|XX|主题", HeaderLine::With, {";", recordSteps}),
              "编号;XX;主题\r\n1;甲;1\r\n0;乙;2\r\n1;丙;\r\n");
    EXPECT_EQ(steps, (Steps{{3, 1}, {3, 2}, {3, 3}}));

    grid.Clear();
    EXPECT_EQ(Export("编号"), "");
    grid.Append({{"1"}});
    EXPECT_EQ(Export("编号|XX"), "1|\r\n");
}

TEST_F(TextTransfer, AFailedExportLeavesTheFileAsItWas) {
    grid.Append({{"1"}});
    folder.Write("out.txt", "old");
    EXPECT_EQ(WriteListViewRows(grid, folder / "out.txt", ""), FileStatus::NoExportColumns);
    folder.SetReadOnly("out.txt");
    EXPECT_EQ(WriteListViewRows(grid, folder / "out.txt", "编号"), FileStatus::CannotWrite);
    EXPECT_EQ(folder.Read("out.txt"), "old");
}

TEST_F(TextTransfer, EveryLineBecomesARow) {
    EXPECT_EQ(Import("a,b\r\n\r\n1|2|3|4|5|6|7\n|x|", Quoting::None, {.progress = recordSteps}),
              (Rows{{"a,b"}, {}, {"1", "2", "3", "4", "5"}, {"", "x"}}));
    EXPECT_EQ(steps, (Steps{{24, 3}, {24, 3}, {24, 16}, {24, 19}}));
    EXPECT_EQ(Import(""), Rows());
}

TEST_F(TextTransfer, ReadsExcelsQuoting) {
    const std::pair<std::string_view, Rows> cases[] = {
        {"1,\"1,213,823\",,\"\",尾\r\n", {{"1", "1,213,823", "", "", "尾"}}},
        {"\"\"\"甲\"\"\",\"a\"\",\"\"b\"\r\n", {{"\"甲\"", "a\",\"b"}}},
        {"\"上\n下\",2\r\n3\r\n", {{"上\n下", "2"}, {"3"}}},
        {"1,2,3,4,5,\"6\r\n7\"\r\n8", {{"1", "2", "3", "4", "5"}, {"8"}}},
        {"5\" disk,\"never closed,", {{"5\" disk", "never closed,"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(Import(text, Quoting::Excel, {","}), rows) << text;
}

TEST_F(TextTransfer, AFailedImportKeepsTheRows) {
    grid.Append({{"1", "600000"}});
    EXPECT_EQ(ImportDelimitedText(grid, folder / "missing.txt"), FileStatus::CannotRead);
    EXPECT_EQ(GridRows(), (Rows{{"1", "600000"}}));
}

TEST_F(TextTransfer, DamagedInputStillExportsAsFiveCellsARow) {
    const std::vector<std::string> files = {"1|600000|226|百億|0.000\r\n0|000001|7||\r\n|830001|3",
                                            "1,600000,226,\"百億,\"\"元\"\"\",0.000\r\n0,1,\"上\n下\",,,6\r\n"};
    const std::vector<DataColumn> columns = MatchExportColumns(kAllExportColumns);
    ForEachMutation(files, [&](const std::string& text) {
        for (const auto& [quoting, separator] : {std::pair(Quoting::None, "|"), {Quoting::Excel, ","}}) {
            const size_t rowCount = Import(text, quoting, {separator}).size();
            const std::string cleaned = FormatDataLines(grid.Rows(), columns);
            EXPECT_EQ(Import(cleaned).size(), rowCount);
            EXPECT_EQ(FormatDataLines(grid.Rows(), columns), cleaned);
        }
    });
}
