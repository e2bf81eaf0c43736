// Excel workbooks, written and read by Excel itself by way of a temporary text file. Each call starts an instance of
// its own; however the call ends, the instance has quit and the temporary file is gone.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/automation.h"
#include "app/data/text_transfer.h"

// The values are Excel's numbers for the formats.
enum class WorkbookFormat { Xls = 56, Xlsx = 51 };

UniqueCom<IDispatch> StartExcel();

struct ExcelSetup {
    std::filesystem::path temporaryFolder;
    std::function<UniqueCom<IDispatch>()> start = StartExcel;
};

// A header row with the names of `spec`, then the grid's rows.
FileStatus ExportWorkbook(const CustomData& grid, const std::filesystem::path& path, WorkbookFormat format,
                          std::string_view spec, const ExcelSetup& setup, const TransferProgress& progress);

// The rows of the active sheet.
FileStatus ImportWorkbook(CustomData& grid, const std::filesystem::path& path, const ExcelSetup& setup,
                          const TransferProgress& progress);
