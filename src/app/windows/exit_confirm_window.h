// Asks whether to leave the program, over a dimmed main window.
#pragma once

#include <functional>

#include "app/forms/form.h"
#include "ui/controls/button.h"

class ExitConfirmWindow : public Form {
public:
    explicit ExitConfirmWindow(std::function<void()> confirmExit) : confirmExit_(std::move(confirmExit)) {}

    // The main window stays dimmed for as long as the question is open.
    void Open(HWND mainWindow);

private:
    void BuildControls() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void()> confirmExit_;
    Qv_Button confirmButton_;
    Qv_Button cancelButton_;
};
