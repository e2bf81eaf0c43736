// One line of text that counts five seconds down and then closes itself.
#pragma once

#include <chrono>
#include <string>

#include "app/forms/form.h"
#include "ui/controls/label.h"

class NoticeWindow : public Form {
public:
    // Returns at once. A notice that is open takes the new text and starts its countdown again.
    void Open(std::string_view text);
    // Returns when the notice has closed.
    void OpenModal(std::string_view text);

private:
    void BuildControls() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowCountdown();

    Qv_Label label_;
    std::string text_;
    std::chrono::steady_clock::time_point countdownStart_;
};
