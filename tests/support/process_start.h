// Starting another program from a test.
#pragma once

#include <windows.h>

// CreateProcessW without handle inheritance. Under a busy Wine a start fails now and then with ERROR_INTERNAL_ERROR,
// when the new process dies before it is under way: a fault of the start, and no part of what a test looks at. Only
// that failure is tried again, a few times with a short pause; the last error is the failure's own.
[[nodiscard]] bool StartProcess(const wchar_t* program, wchar_t* commandLine, DWORD flags, const wchar_t* folder,
                                PROCESS_INFORMATION& started);
