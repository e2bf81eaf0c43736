#include "app/import_export.h"

#include <gmock/gmock.h>

#include "app/fake_excel.h"
#include "base/file.h"
#include "support/temp_folder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

const DataRow kCollected = {"0", "000001", "3", "", "甲"};

class ImportExport : public testing::Test {
protected:
    ImportExport() { grid.Append({kCollected}); }

    FileStatus Export(std::string_view name, std::string_view spec = "股票代码|日期|主题|") {
        return ExportListView(grid, documents / name, spec, setup);
    }
    FileStatus Import(std::string_view name) { return ImportFileToListView(grid, documents / name, setup); }

    void ExpectNothingLeftBehind() {
        EXPECT_EQ(excel.calls.back(), "Quit()");
        EXPECT_EQ(excel.liveObjects, 0);
        EXPECT_TRUE(std::filesystem::is_empty(programFolder.Path()));
    }

    TempFolder documents;
    TempFolder programFolder;
    CustomData grid;
    FakeExcel excel;
    ExcelSetup setup = {programFolder.Path(), [this] { return excel.Start(); }};
};

}  // namespace

TEST_F(ImportExport, TheExtensionChoosesTheFormat) {
    for (const char* name : {"a.xls.txt", "a.csv"}) {
        EXPECT_EQ(Export(name, "编号|股票代码"), FileStatus::Ok);
        EXPECT_EQ(documents.Read(name), "0|000001\r\n");
        EXPECT_EQ(Import(name), FileStatus::Ok);
        EXPECT_THAT(grid.Rows(), ElementsAre(DataRow{"0", "000001"}));
    }
    for (const char* name : {"b.TXT", "b.txt.bak", "b"}) {
        documents.Write(name, "old");
        EXPECT_EQ(Export(name), FileStatus::UnsupportedExtension);
        EXPECT_EQ(Import(name), FileStatus::UnsupportedExtension);
        EXPECT_EQ(documents.Read(name), "old");
    }
    EXPECT_TRUE(excel.calls.empty());
}

TEST_F(ImportExport, ExcelFormatsAndSplitsTheExportedText) {
    std::string opened;
    excel.onOpen = [&](const auto& path) { opened = ReadWholeFile(path).bytes; };
    excel.onSaveAs = [&](const auto& path) { EXPECT_EQ(path, documents / "表.xlsx"); };
    ASSERT_EQ(Export("表.xlsx"), FileStatus::Ok);

    EXPECT_EQ(opened, "股票代码|日期|主题|\r\n000001||甲\r\n");
    const std::vector<testing::Matcher<std::string>> expected = {
        "DisplayAlerts = false",
        "ScreenUpdating = false",
        MatchesRegex(R"(Workbooks\.Open\("template\d\d\d\d\d\d\.txt", _, _, 5\))"),
        "Cells.RowHeight = 20",
        "Cells.VerticalAlignment = 2",
        "Cells.HorizontalAlignment = 3",
        "Cells.Borders.LineStyle = 1",
        "Cells.Borders.Weight = 2",
        "Cells.Borders.Color = 0",
        "Cells.Font.Name = \"微软雅黑\"",
        "Cells.Font.Size = 11",
        "Cells.Font.Color = 0",
        R"(Cells.Range("A1:C1"))",
        R"(Cells.Range("A1:C1").ColumnWidth = 18)",
        R"(Cells.Range("A1:C1").Interior.Color = 32768)",
        R"(Cells.Range("A1:C1").Font.Color = 16777215)",
        R"(Cells.Range("A:A"))",
        R"(Cells.Range("A:A").TextToColumns(_, 1, -4142, 0, _, _, _, _, 1, "|", [[1 2] [2 2] [3 2]]))",
        "Workbook.SaveAs(\"表.xlsx\", 51)",
        "Workbook.Close()",
        "ScreenUpdating = true",
        "Quit()",
    };
    EXPECT_THAT(excel.calls, testing::ElementsAreArray(expected));
    ExpectNothingLeftBehind();
}

// Provider text can begin with a quote. Taken as a qualifier, it would swallow the separators up to the next quote.
TEST_F(ImportExport, ExcelTakesAQuoteAsPartOfTheCell) {
    grid.Append({{"1", "600000", "3", "", "\"龙头\"股"}});
    std::string opened;
    excel.onOpen = [&](const auto& path) { opened = ReadWholeFile(path).bytes; };
    ASSERT_EQ(Export("表.xls", "主题|股票代码"), FileStatus::Ok);

    EXPECT_EQ(opened, "主题|股票代码\r\n甲|000001\r\n\"龙头\"股|600000\r\n");
    EXPECT_THAT(excel.calls,
                Contains(R"(Cells.Range("A:A").TextToColumns(_, 1, -4142, 0, _, _, _, _, 1, "|", [[1 2] [2 2]]))"));
}

TEST_F(ImportExport, OneColumnIsNotSplit) {
    ASSERT_EQ(Export("a.xls", "主题"), FileStatus::Ok);
    EXPECT_THAT(excel.calls, Not(Contains(HasSubstr("TextToColumns"))));
    EXPECT_THAT(excel.calls, Contains(R"(Workbook.SaveAs("a.xls", 56))"));
}

TEST_F(ImportExport, ExcelConvertsAWorkbookForTheImport) {
    excel.onSaveAs = [](const auto& path) { ASSERT_TRUE(ReplaceWholeFile(path, "1,600000,225,\"1,213\",a|b\r\n")); };
    ASSERT_EQ(Import("表.xls"), FileStatus::Ok);
    EXPECT_THAT(grid.Rows(), ElementsAre(DataRow{"1", "600000", "225", "1,213", "a|b"}));
    EXPECT_THAT(excel.calls, ElementsAre("DisplayAlerts = false", "Workbooks.Open(\"表.xls\")",
                                         MatchesRegex(R"(Workbook\.SaveAs\("template\d\d\d\d\d\d\.csv", 6\))"),
                                         "Workbook.Close()", "Quit()"));
    ExpectNothingLeftBehind();
}

TEST_F(ImportExport, EveryFailureOfExcelIsReportedAndCleanedUp) {
    const struct {
        bool isExport;
        std::string failing;
        FileStatus status;
        bool closesWorkbook;
    } cases[] = {
        {true, "DisplayAlerts", FileStatus::ExcelFailed, false},
        {true, "Workbooks.Open", FileStatus::ExcelFailed, false},
        {true, "Cells", FileStatus::ExcelFailed, true},
        {true, "Cells.Range(\"A:A\").TextToColumns", FileStatus::ExcelFailed, true},
        {true, "Workbook.SaveAs", FileStatus::CannotWrite, true},
        {false, "Workbooks", FileStatus::ExcelFailed, false},
        {false, "Workbooks.Open", FileStatus::CannotRead, false},
        {false, "Workbook.SaveAs", FileStatus::ExcelFailed, true},
        {false, "no call, but no file is saved either", FileStatus::ExcelFailed, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.failing);
        excel = {.failing = test.failing};
        EXPECT_EQ(test.isExport ? Export("a.xlsx") : Import("a.xlsx"), test.status);
        EXPECT_THAT(excel.calls, Contains("Workbook.Close()").Times(test.closesWorkbook));
        EXPECT_THAT(grid.Rows(), ElementsAre(kCollected));
        ExpectNothingLeftBehind();
    }
}

TEST_F(ImportExport, SaysWhyAWorkbookCannotEvenBeBegun) {
    EXPECT_EQ(Export("a.xls", ""), FileStatus::NoExportColumns);

    setup.temporaryFolder /= "missing";
    EXPECT_EQ(Export("a.xls"), FileStatus::CannotWriteTemporary);
    ExpectNothingLeftBehind();

    setup.start = [] { return CreateAutomationServer(L"Quellvane.NoSuchServer"); };
    EXPECT_EQ(Export("a.xls"), FileStatus::ExcelMissing);
    EXPECT_EQ(Import("a.xls"), FileStatus::ExcelMissing);
}

TEST_F(ImportExport, RefusesMoreRowsThanTheFormatHolds) {
    for (int row = 0; row < 65'534; ++row) grid.Append({DataRow()});
    EXPECT_EQ(Export("a.xls", "编号"), FileStatus::Ok);
    grid.Append({kCollected});
    EXPECT_EQ(Export("a.xls", "编号"), FileStatus::TooManyRows);
    EXPECT_EQ(Export("a.xlsx", "编号"), FileStatus::Ok);
}

// The stand-in could share a misunderstanding of IDispatch with the code; the system's own objects cannot.
TEST(Automation, DrivesARealServer) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        TempFolder folder;
        const AutomationObject files(CreateAutomationServer(L"Scripting.FileSystemObject"));
        folder.Write("甲.txt", "text");
        EXPECT_TRUE(files.Call(L"CopyFile", {(folder / "甲.txt").c_str(), (folder / "乙.txt").c_str(), true}));
        EXPECT_EQ(folder.Read("乙.txt"), "text");

        constexpr int kReadOnly = 1;
        EXPECT_TRUE(files.Get(L"GetFile", {(folder / "乙.txt").c_str()}).Set(L"Attributes", kReadOnly));
        EXPECT_FALSE(ReplaceWholeFile(folder / "乙.txt", "new"));
        EXPECT_FALSE(files.Get(L"NoSuchMember"));
    }
    CoUninitialize();
}
