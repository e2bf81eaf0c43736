#include "support/process_start.h"

bool StartProcess(const wchar_t* program, wchar_t* commandLine, DWORD flags, const wchar_t* folder,
                  PROCESS_INFORMATION& started) {
    constexpr int kTries = 5;
    constexpr DWORD kPauseMs = 100;
    for (int tried = 1;; ++tried) {
        STARTUPINFOW startup = {.cb = sizeof startup};
        if (CreateProcessW(program, commandLine, nullptr, nullptr, FALSE, flags, nullptr, folder, &startup, &started)) {
            return true;
        }
        // Any other failure is the test's own, and trying again would only hide it.
        if (GetLastError() != ERROR_INTERNAL_ERROR || tried == kTries) return false;
        Sleep(kPauseMs);
    }
}
