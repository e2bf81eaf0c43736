/*
 * Starts the test binary again for just the current test, runs meanwhile beside it, and judges by
 * the process's exit code whether it was killed, passed or ended otherwise.
 */
#include <gtest/gtest.h>

#include "base/gbk.h"
#include "base/handle.h"
#include "support/process_start.h"
#include "support/second_process.h"

namespace {

// Must differ from the codes a test run ends with, since RunAgainAndKill knows its kill by this
// value alone.
constexpr DWORD kKilled = 9;

UniqueKernelHandle RunAgain(const TempFolder& folder) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::wstring command = GbkToWide(std::string("tests --gtest_filter=") + test.test_suite_name() + "." + test.name());
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    PROCESS_INFORMATION child = {};
    // Set here for the child to inherit, and removed after the start so that this process does not
    // look like the second one.
    SetEnvironmentVariableA(kSecondProcessVariable, "1");
    const bool started = StartProcess(self, command.data(), DETACHED_PROCESS, folder.Path().c_str(), child);
    // Read before the next system call can overwrite it.
    const DWORD error = GetLastError();
    SetEnvironmentVariableA(kSecondProcessVariable, nullptr);
    if (!started) {
        ADD_FAILURE() << "The second process did not start: error " << error;
        return nullptr;
    }
    CloseHandle(child.hThread);
    return UniqueKernelHandle(child.hProcess);
}

std::optional<DWORD> ExitCodeOf(HANDLE process) {
    DWORD code = 0;
    WaitForSingleObject(process, INFINITE);
    return GetExitCodeProcess(process, &code) ? std::optional(code) : std::nullopt;
}

}  // namespace

bool RunAgainAndKill(const TempFolder& folder, const std::function<void()>& meanwhile) {
    const UniqueKernelHandle process = RunAgain(folder);
    if (!process) return false;
    meanwhile();
    TerminateProcess(process.get(), kKilled);
    // TerminateProcess does not change the code of a process that has already ended.
    return ExitCodeOf(process.get()) == kKilled;
}

bool RunAgainAndWait(const TempFolder& folder, const std::function<void()>& meanwhile) {
    const UniqueKernelHandle process = RunAgain(folder);
    if (!process) return false;
    meanwhile();
    return ExitCodeOf(process.get()) == 0u;
}
