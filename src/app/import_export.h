// The custom-data grid to and from a file of the user's choice. The text after the path's last "." chooses the
// format, and its case counts: txt and csv are text, xls and xlsx go through Excel. `options.separator` is for text
// only.
#pragma once

#include <filesystem>
#include <string_view>

#include "app/data/text_transfer.h"
#include "app/workbook.h"

// Writes the columns that `spec` names, such as "编号|股票代码|主题".
FileStatus ExportListView(const CustomData& grid, const std::filesystem::path& path, std::string_view spec,
                          const ExcelSetup& excel, const TransferOptions& options = {});

// Replaces the grid's rows with the file's. After any failure the grid is as it was.
FileStatus ImportFileToListView(CustomData& grid, const std::filesystem::path& path, const ExcelSetup& excel,
                                const TransferOptions& options = {});
