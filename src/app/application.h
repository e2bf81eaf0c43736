// Owns every long-lived window and value, and decides what the user's clicks do. Constructing it is the program's
// start-up pass, destroying it the exit pass.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/forms/file_dialog.h"
#include "app/run_screen.h"
#include "app/windows/exit_confirm_window.h"
#include "app/windows/field_choice_window.h"
#include "app/windows/formula_window.h"
#include "app/windows/set_number_window.h"
#include "collect/dispatcher.h"
#include "ui/controls/controls.h"

class Application {
public:
    // `folder` holds the settings and receives the files. `exitProgram` may be called from any depth of a run or of a
    // nested message loop, and does not return.
    Application(std::filesystem::path folder, std::function<void()> exitProgram);

    // Null when the window could not be made.
    [[nodiscard]] HWND OpenMainWindow();
    // Returns with the quit message, which the main window posts when it is destroyed.
    void RunMessageLoop();

private:
    void OnStartClick();
    void StopAndClear();
    void RunTransfer(void (Application::*transfer)());
    void OnImportClicked();
    void OnExportClicked();
    void ShowFormula(Item item);

    void SaveItems();
    void OpenSetNumberWindow();
    void ConfirmDataNumber(const std::string& typed);

    // The item of the item list's current row, when that row is ticked.
    std::optional<Item> TickedCurrentItem();
    void OpenFieldChoice();
    void ApplyFieldChoice(const FieldChoice& choice);
    void ApplySavedFieldChoice(Item item);
    void MirrorColumns(const ColumnTicks& columns);
    void UseColumns(const ColumnTicks& columns);

    const Qv_Controls library_;
    const std::filesystem::path folder_;
    CustomData customData_;
    FileDialog fileDialog_;
    MainWindow mainWindow_;
    NoticeWindow noticeWindow_;
    FormulaWindow formulaWindow_{noticeWindow_};
    FieldChoiceWindow fieldChoiceWindow_;
    SetNumberWindow setNumberWindow_;
    ExitConfirmWindow exitConfirmWindow_;
    RunScreen screen_;
    Dispatcher dispatcher_;
    bool startClicked_ = false;
    bool transferring_ = false;  // from the click on import or export until its prompt is gone
};
