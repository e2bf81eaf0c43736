#include "app/windows/notice_window.h"

#include "app/windows/look.h"

namespace {

constexpr int kSecondsOpen = 5;
constexpr int kRoomForLine = 268;
constexpr UINT_PTR kCountdownTimer = 1;

}  // namespace

void NoticeWindow::Open(std::string_view text) {
    if (!Load({.width = 353, .height = 82}, PictureLook("notice.jpg", Qv_CaptionFlags::None, 230))) return;
    text_ = text;
    countdownStart_ = std::chrono::steady_clock::now();
    SetTimer(Window(), kCountdownTimer, 1000, nullptr);
    ShowCountdown();
    EmboldenIfItFits(label_, kRoomForLine);
    Show(Qv_ShowAnimation::Zoom);
}

void NoticeWindow::OpenModal(std::string_view text) {
    Open(text);
    WaitUntilClosed();
}

void NoticeWindow::BuildControls() {
    label_.Create(Window(), 70, 33, 300, 23, "", {.textColor = Qv_ArgbFromRgb(kWhite, 200)});
}

LRESULT NoticeWindow::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_TIMER || wParam != kCountdownTimer) return QV_NOT_HANDLED;
    ShowCountdown();
    return 0;
}

// Goes by the clock, since ticks are lost while a request blocks.
void NoticeWindow::ShowCountdown() {
    const auto elapsed = std::chrono::round<std::chrono::seconds>(std::chrono::steady_clock::now() - countdownStart_);
    const auto secondsLeft = kSecondsOpen - 1 - elapsed.count();
    if (secondsLeft >= 0) {
        label_.SetText(text_ + "," + std::to_string(secondsLeft) + " 秒后自动关闭！");
    } else {
        KillTimer(Window(), kCountdownTimer);
        Close();
    }
}
