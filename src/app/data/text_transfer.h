// The custom-data grid as a text file, in both directions. All texts are GBK.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/data/custom_data.h"
#include "app/data/file_status.h"

// Called for every row. An export counts rows; an import counts bytes, without the line breaks.
using TransferProgress = std::function<void(size_t total, size_t done)>;

struct TransferOptions {
    std::string_view separator = "|";
    TransferProgress progress;
};

enum class HeaderLine { Without, With };

// Writes the columns that `spec` names, and replaces the file in one step.
FileStatus WriteListViewRows(const CustomData& grid, const std::filesystem::path& path, std::string_view spec,
                             HeaderLine header = HeaderLine::Without, const TransferOptions& options = {});

// With Excel's quoting, a cell in double quotes may hold separators, line breaks and doubled quotes.
enum class Quoting { None, Excel };

// Every line becomes a row; cells beyond the fifth are dropped. The grid changes only once the file has been read.
FileStatus ImportDelimitedText(CustomData& grid, const std::filesystem::path& path, Quoting quoting = Quoting::None,
                               const TransferOptions& options = {});
