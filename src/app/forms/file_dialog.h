// The system's open and save dialog for the four kinds of data file. It starts on the desktop.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

// Both give nothing when the user cancels.
class FileDialog {
public:
    // Starts with the name that either dialog returned last.
    std::optional<std::filesystem::path> AskFileToOpen(HWND owner);
    // A name without an extension gets that of the chosen type.
    std::optional<std::filesystem::path> AskFileToSave(HWND owner);

private:
    enum class Purpose { Open, Save };
    std::optional<std::filesystem::path> Ask(HWND owner, Purpose purpose, std::wstring name);

    std::filesystem::path lastPath_;
};
