#include "app/workbook.h"

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/scope_exit.h"
#include "collect/data_line.h"

namespace {

// Excel's own constants.
constexpr int kOpenWithoutDelimiter = 5;
constexpr int kCsvFormat = 6;
constexpr int kVerticalCentre = 2;
constexpr int kHorizontalCentre = 3;
constexpr int kContinuousLine = 1;
constexpr int kThinLine = 2;
constexpr int kDelimited = 1;
// The text quotes nothing, so a quote that begins a cell is part of the cell.
constexpr int kNoQualifier = -4142;
constexpr int kTextColumn = 2;
constexpr size_t kMaxXlsRows = 65'536;
constexpr size_t kMaxXlsxRows = 1'048'576;

constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 18;
constexpr int kFontSize = 11;
constexpr int kBlack = RGB(0, 0, 0);
constexpr int kGreen = RGB(0, 128, 0);
constexpr int kWhite = RGB(255, 255, 255);

// A name that no file has yet. Whatever has been written under it is deleted in the end.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& folder, const wchar_t* extension) {
        std::random_device random;
        std::uniform_int_distribution sixDigits(100'000, 999'999);
        do {
            path_ = folder / (L"template" + std::to_wstring(sixDigits(random)) + extension);
        } while (GetFileAttributesW(path_.c_str()) != INVALID_FILE_ATTRIBUTES);
    }
    ~TemporaryFile() { DeleteFileW(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs `work` on a new instance of Excel, which would stay behind, invisible, if it were not told to quit.
FileStatus WithExcel(const ExcelSetup& setup, const std::function<FileStatus(const AutomationObject&)>& work) {
    const bool initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const ScopeExit uninitialise([&] {
        if (initialised) CoUninitialize();
    });

    const AutomationObject excel(setup.start());
    if (!excel) return FileStatus::ExcelMissing;
    const ScopeExit quit([&] { std::ignore = excel.Call(L"Quit"); });
    return work(excel);
}

bool FormatCells(const AutomationObject& cells) {
    if (!cells.Set(L"RowHeight", kRowHeight) || !cells.Set(L"VerticalAlignment", kVerticalCentre) ||
        !cells.Set(L"HorizontalAlignment", kHorizontalCentre)) {
        return false;
    }
    const AutomationObject borders = cells.Get(L"Borders");
    if (!borders.Set(L"LineStyle", kContinuousLine) || !borders.Set(L"Weight", kThinLine) ||
        !borders.Set(L"Color", kBlack)) {
        return false;
    }
    const AutomationObject font = cells.Get(L"Font");
    return font.Set(L"Name", L"微软雅黑") && font.Set(L"Size", kFontSize) && font.Set(L"Color", kBlack);
}

bool FormatHeader(const AutomationObject& cells, int columnCount) {
    const std::wstring address = std::wstring(L"A1:") + static_cast<wchar_t>(L'A' + columnCount - 1) + L"1";
    const AutomationObject header = cells.Get(L"Range", {address.c_str()});
    return header.Set(L"ColumnWidth", kColumnWidth) && header.Get(L"Interior").Set(L"Color", kGreen) &&
           header.Get(L"Font").Set(L"Color", kWhite);
}

// Every column is text, so that stock codes keep their leading zeros.
bool SplitIntoColumns(const AutomationObject& cells, int columnCount) {
    if (columnCount == 1) return true;
    std::vector<Variant> fieldInfo;
    for (int column = 1; column <= columnCount; ++column) {
        const Variant pair[] = {column, kTextColumn};
        fieldInfo.push_back(Variant::Array(pair));
    }
    // Merging consecutive separators would shift the cells after an empty one to the left.
    return cells.Get(L"Range", {L"A:A"})
        .Call(L"TextToColumns", {/*Destination*/ {}, kDelimited, kNoQualifier, /*ConsecutiveDelimiter*/ 0,
                                 /*Tab*/ {}, /*Semicolon*/ {}, /*Comma*/ {}, /*Space*/ {}, /*Other*/ 1,
                                 /*OtherChar*/ L"|", Variant::Array(fieldInfo)});
}

FileStatus ConvertToWorkbook(const AutomationObject& excel, const std::filesystem::path& text, int columnCount,
                             const std::filesystem::path& path, WorkbookFormat format) {
    if (!excel.Set(L"DisplayAlerts", false) || !excel.Set(L"ScreenUpdating", false)) return FileStatus::ExcelFailed;
    const ScopeExit resumeUpdating([&] { std::ignore = excel.Set(L"ScreenUpdating", true); });

    const AutomationObject workbook =
        excel.Get(L"Workbooks")
            .Get(L"Open", {text.c_str(), /*UpdateLinks*/ {}, /*ReadOnly*/ {}, kOpenWithoutDelimiter});
    if (!workbook) return FileStatus::ExcelFailed;
    const AutomationObject cells = excel.Get(L"Cells");
    const ScopeExit close([&] { std::ignore = workbook.Call(L"Close"); });

    if (!FormatCells(cells) || !FormatHeader(cells, columnCount) || !SplitIntoColumns(cells, columnCount)) {
        return FileStatus::ExcelFailed;
    }
    return workbook.Call(L"SaveAs", {path.c_str(), static_cast<int>(format)}) ? FileStatus::Ok
                                                                              : FileStatus::CannotWrite;
}

FileStatus ConvertToCsv(const AutomationObject& excel, const std::filesystem::path& path,
                        const std::filesystem::path& csv) {
    if (!excel.Set(L"DisplayAlerts", false)) return FileStatus::ExcelFailed;
    const AutomationObject workbooks = excel.Get(L"Workbooks");
    if (!workbooks) return FileStatus::ExcelFailed;
    const AutomationObject workbook = workbooks.Get(L"Open", {path.c_str()});
    if (!workbook) return FileStatus::CannotRead;

    const ScopeExit close([&] { std::ignore = workbook.Call(L"Close"); });
    return workbook.Call(L"SaveAs", {csv.c_str(), kCsvFormat}) ? FileStatus::Ok : FileStatus::ExcelFailed;
}

}  // namespace

UniqueCom<IDispatch> StartExcel() {
    return CreateAutomationServer(L"Excel.Application");
}

FileStatus ExportWorkbook(const CustomData& grid, const std::filesystem::path& path, WorkbookFormat format,
                          std::string_view spec, const ExcelSetup& setup, const TransferProgress& progress) {
    const int columnCount = static_cast<int>(MatchExportColumns(spec).size());
    if (columnCount == 0) return FileStatus::NoExportColumns;
    // With its alerts off, Excel would drop the rows that don't fit without a word.
    const size_t rowsWithHeader = grid.Rows().size() + 1;
    if (rowsWithHeader > (format == WorkbookFormat::Xls ? kMaxXlsRows : kMaxXlsxRows)) return FileStatus::TooManyRows;

    const TemporaryFile text(setup.temporaryFolder, L".txt");
    return WithExcel(setup, [&](const AutomationObject& excel) {
        if (WriteListViewRows(grid, text.Path(), spec, HeaderLine::With, {.progress = progress}) != FileStatus::Ok) {
            return FileStatus::CannotWriteTemporary;
        }
        return ConvertToWorkbook(excel, text.Path(), columnCount, path, format);
    });
}

FileStatus ImportWorkbook(CustomData& grid, const std::filesystem::path& path, const ExcelSetup& setup,
                          const TransferProgress& progress) {
    const TemporaryFile csv(setup.temporaryFolder, L".csv");
    const FileStatus converted =
        WithExcel(setup, [&](const AutomationObject& excel) { return ConvertToCsv(excel, path, csv.Path()); });
    if (converted != FileStatus::Ok) return converted;

    const FileStatus read = ImportDelimitedText(grid, csv.Path(), Quoting::Excel, {",", progress});
    return read == FileStatus::Ok ? FileStatus::Ok : FileStatus::ExcelFailed;
}
