#include <optional>

#include "app/application.h"

namespace {

std::optional<Application> application;

std::filesystem::path ProgramFolder() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
    return std::filesystem::path(path).parent_path();
}

// Whatever run or message loop is under way is never returned to. No file is open then: each is replaced in one step,
// with no message handled in between.
[[noreturn]] void ExitProgram(UINT code) {
    application.reset();
    ExitProcess(code);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    OleInitialize(nullptr);
    const std::filesystem::path folder = ProgramFolder();
    SetCurrentDirectoryW(folder.c_str());
    application.emplace(folder, [] { ExitProgram(0); });
    if (!application->OpenMainWindow()) ExitProgram(1);
    application->RunMessageLoop();
    ExitProgram(0);
}
