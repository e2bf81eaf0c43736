// Asks for a new data number. Until the box first has the focus, it shows the current number as a grey hint.
#pragma once

#include <functional>
#include <string>

#include "app/forms/form.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_box/edit_box.h"

class SetNumberWindow : public Form {
public:
    struct Actions {
        // Gets what the user entered, never the hint.
        std::function<void(const std::string& typed)> confirm;
        std::function<void()> closeRequested;
    };

    explicit SetNumberWindow(Actions actions) : actions_(std::move(actions)) {}

    void Open(const std::string& currentNumber);

private:
    void BuildControls() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowHint(const std::string& hint);
    void OnEditFocus();
    void OnEditBlur();
    void ConfirmDataNumber();

    Actions actions_;
    Qv_EditBox edit_;
    Qv_Button confirmButton_;
    bool showsHint_ = false;
};
