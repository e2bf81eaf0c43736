#include "app/import_export.h"

#include <optional>

namespace {

bool IsTextFile(const std::filesystem::path& path) {
    return path.native().ends_with(L".txt") || path.native().ends_with(L".csv");
}

std::optional<WorkbookFormat> WorkbookFormatOf(const std::filesystem::path& path) {
    if (path.native().ends_with(L".xls")) return WorkbookFormat::Xls;
    if (path.native().ends_with(L".xlsx")) return WorkbookFormat::Xlsx;
    return std::nullopt;
}

}  // namespace

FileStatus ExportListView(const CustomData& grid, const std::filesystem::path& path, std::string_view spec,
                          const ExcelSetup& excel, const TransferOptions& options) {
    if (IsTextFile(path)) return WriteListViewRows(grid, path, spec, HeaderLine::Without, options);
    if (const auto format = WorkbookFormatOf(path)) {
        return ExportWorkbook(grid, path, *format, spec, excel, options.progress);
    }
    return FileStatus::UnsupportedExtension;
}

FileStatus ImportFileToListView(CustomData& grid, const std::filesystem::path& path, const ExcelSetup& excel,
                                const TransferOptions& options) {
    if (IsTextFile(path)) return ImportDelimitedText(grid, path, Quoting::None, options);
    if (WorkbookFormatOf(path)) return ImportWorkbook(grid, path, excel, options.progress);
    return FileStatus::UnsupportedExtension;
}
