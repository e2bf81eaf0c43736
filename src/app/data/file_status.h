// How reading or writing one of the user's files ended.
#pragma once

#include <string_view>

enum class [[nodiscard]] FileStatus{
    Ok,          NoExportColumns, UnsupportedExtension, CannotRead, CannotWrite, CannotWriteTemporary,
    TooManyRows, ExcelMissing,    ExcelFailed,
};

// What is wrong, as a GBK sentence for a prompt; empty for Ok.
std::string_view ProblemText(FileStatus status);
