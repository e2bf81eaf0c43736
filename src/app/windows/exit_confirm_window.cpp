#include "app/windows/exit_confirm_window.h"

#include "app/forms/shadow_overlay.h"
#include "app/windows/look.h"
#include "ui/core/popup_window.h"

void ExitConfirmWindow::Open(HWND mainWindow) {
    const auto look = PictureLook("exit_confirm.jpg", Qv_CaptionFlags::Close, std::nullopt);
    if (!Load({.width = 359, .height = 177, .owner = mainWindow}, look)) return;
    // After the load, which may end an earlier confirmation and with it that one's overlay.
    BrevorMask_Show(mainWindow);
    Show(Qv_ShowAnimation::Zoom);
    Qv_MakeTopmost(Window());
}

void ExitConfirmWindow::BuildControls() {
    CreateGreyButton(confirmButton_, Window(), 80, 125, 70, 25, "确 定", confirmExit_);
    CreateGreyButton(cancelButton_, Window(), 202, 125, 70, 25, "取 消", [this] { Close(); });
}

LRESULT ExitConfirmWindow::OnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE || message == WM_DESTROY) BrevorMask_Remove();
    return QV_NOT_HANDLED;
}
