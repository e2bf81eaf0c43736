// How reading or writing one of the user's files ended.
#pragma once

#include <string_view>

// clang-format off
enum class [[nodiscard]] FileStatus {
    Ok,
    NoExportColumns,
    UnsupportedExtension,
    CannotRead,
    CannotWrite,
    CannotWriteTemporary,
    TooManyRows,
    ExcelMissing,
    ExcelFailed,
};
// clang-format on

// What is wrong, as a GBK sentence for a prompt; empty for Ok.
std::string_view ProblemText(FileStatus status);
