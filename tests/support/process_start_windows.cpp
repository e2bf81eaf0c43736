#include "support/process_start.h"

bool StartProcess(const wchar_t* program, wchar_t* commandLine, DWORD flags, const wchar_t* folder,
                  PROCESS_INFORMATION& started) {
    constexpr int kTries = 5;
    for (int tried = 0; tried < kTries; ++tried) {
        STARTUPINFOW startup = {.cb = sizeof startup};
        if (CreateProcessW(program, commandLine, nullptr, nullptr, FALSE, flags, nullptr, folder, &startup, &started)) {
            return true;
        }
    }
    return false;
}
