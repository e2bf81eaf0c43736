#include "app/windows/set_number_window.h"

#include "app/windows/look.h"

void SetNumberWindow::Open(const std::string& currentNumber) {
    if (!Load({.width = 307, .height = 105}, GreyLook(Qv_CaptionFlags::None))) return;
    ShowHint(currentNumber);
    // A window that was open already gets no new focus event.
    if (edit_.HasFocus()) OnEditFocus();
    Show(Qv_ShowAnimation::Fade);
}

void SetNumberWindow::BuildControls() {
    edit_.Create(
        Window(), 55, 40, 100, 25,
        {.backColor = Qv_ArgbFromRgb(kWindowGrey), .mode = Qv_EditMode::Integer, .border = Qv_BorderStyle::Sunken});
    edit_.BindEvent(QVE_FOCUS_GAINED, [this](const Qv_Event&) { OnEditFocus(); });
    edit_.BindEvent(QVE_FOCUS_LOST, [this](const Qv_Event&) { OnEditBlur(); });
    confirmButton_.Create(Window(), 177, 39, 80, 28, "确定修改");
    BindClick(confirmButton_, [this] { ConfirmDataNumber(); });
}

LRESULT SetNumberWindow::OnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) actions_.closeRequested();
    return QV_NOT_HANDLED;
}

void SetNumberWindow::ShowHint(const std::string& hint) {
    showsHint_ = true;
    edit_.SetTextColor(Qv_ArgbFromRgb(0xC0C0C0, 150));
    edit_.SetText(hint);
}

void SetNumberWindow::OnEditFocus() {
    if (!std::exchange(showsHint_, false)) return;
    edit_.SetText("");
    edit_.SetTextColor(Qv_ArgbFromRgb(kLightText, 220));
}

void SetNumberWindow::OnEditBlur() {
    if (edit_.Text().empty()) ShowHint("请输入数据号");
}

void SetNumberWindow::ConfirmDataNumber() {
    if (!showsHint_) actions_.confirm(edit_.Text());
    Destroy();
}
