#include <gtest/gtest.h>

#include "base/gbk.h"
#include "base/handle.h"
#include "support/second_process.h"

bool RunAgainAndKill(const TempFolder& folder, const std::function<void()>& meanwhile) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::wstring command = GbkToWide(std::string("tests --gtest_filter=") + test.test_suite_name() + "." + test.name());
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION child = {};
    SetEnvironmentVariableA(kSecondProcessVariable, "1");
    const bool started = CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                                        folder.Path().c_str(), &startup, &child);
    SetEnvironmentVariableA(kSecondProcessVariable, nullptr);
    if (!started) return false;
    const UniqueKernelHandle process(child.hProcess);
    CloseHandle(child.hThread);

    meanwhile();
    constexpr DWORD kKilled = 9;
    TerminateProcess(process.get(), kKilled);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 0;
    return GetExitCodeProcess(process.get(), &code) && code == kKilled;
}
