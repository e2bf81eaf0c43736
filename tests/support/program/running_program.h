// The built Quellvane.exe as a user meets it: started from a folder, and worked with the real mouse and keyboard.
// Points are in the client coordinates of the window that they go with.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "collect/items.h"
#include "support/temp_folder.h"

// Most of the program's windows have no title, but each has a size of its own.
enum class ProgramWindow { Main, Notice, ExitConfirm, SetNumber, Formula, FieldChoice, FileDialog, Prompt, Popup };

enum class ItemMenuEntry { SetDataNumber, ChooseFields, StopAndClear };

inline constexpr POINT kStartButton = {965, 423};
inline constexpr POINT kImportButton = {778, 423};
inline constexpr POINT kExportButton = {859, 423};
inline constexpr POINT kSelectAllCheck = {760, 52};
inline constexpr POINT kAutoUpdateCheck = {930, 52};
inline constexpr POINT kSettingsButton = {965, 16};
inline constexpr POINT kCloseButton = {998, 16};
inline constexpr RECT kResultListArea = {14, 34, 720, 120};
inline constexpr RECT kCountLabelArea = {745, 366, 836, 382};

// The item's row in the item list, at x: 760 is its tick, 850 its name.
constexpr POINT InItemRow(Item item, int x) {
    return {x, 108 + 23 * (ItemRow(item) - 1)};
}

// False when the condition has not come true in time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Copies the program and the shipped settings into the folder.
void InstallProgram(const TempFolder& folder);

// Whatever waits for a window throws std::runtime_error when that does not come.
class RunningProgram {
public:
    // Starts the installed program, from another working directory, and waits for its main window.
    explicit RunningProgram(const TempFolder& folder);
    // Kills the process if it is still there.
    ~RunningProgram();

    HANDLE Process() const { return process_.get(); }
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    // Null while no such window shows.
    HWND Find(ProgramWindow window) const;
    // Waits until the window shows and takes input.
    HWND Await(ProgramWindow window) const;
    void AwaitClosed(ProgramWindow window) const;

    void Click(POINT point) const { Click(ProgramWindow::Main, point); }
    void Click(ProgramWindow window, POINT point) const;
    void Type(std::wstring_view text) const;
    void Press(WORD key) const;

    void TickItem(Item item) const;
    void ChooseFromItemMenu(Item item, ItemMenuEntry entry) const;
    void PickFirstComboEntry(Item item) const;
    // Answers the file dialog that is opening.
    void ChooseFile(const std::filesystem::path& path) const;
    void DismissPrompt() const;

    // What the screen shows of an area of the main window.
    std::vector<std::uint32_t> Pixels(const RECT& area) const;

private:
    UniqueKernelHandle process_;
    DWORD processId_ = 0;
};
