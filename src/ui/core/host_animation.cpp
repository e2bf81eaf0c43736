// Showing and closing a host's window, and fading from its old look to a new one.
#include <algorithm>

#include "ui/core/animation.h"
#include "ui/core/color.h"
#include "ui/core/frame_drawing.h"
#include "ui/core/host.h"
#include "ui/core/popup_window.h"
#include "ui/core/window_utils.h"

namespace {

constexpr UINT kFadeTickMs = 50;
constexpr int kFadeStep = 51;

}  // namespace

Qv_AnimatedWindow Qv_Host::AsAnimatedWindow() const {
    return {window_, back_, IsLayered(), blur_, frameStyle_};
}

void Qv_Host::Show(Qv_ShowAnimation animation, int durationMs) {
    const Qv_Observer self(this);
    Qv_PumpMessages();
    if (self) FlushFrame();
    if (!self) return;
    const HWND window = window_;
    const bool wasTransparent = std::exchange(leftTransparent_, false);

    if (animation == Qv_ShowAnimation::None) {
        if (blur_) Qv_EnableBlurBehind(window, Qv_FrameBlurArea(size_), kBlurCorner, frameStyle_, IsLayered());
        if (wasTransparent) IsLayered() ? Present() : Qv_ClearWindowStyleBit(window, WS_EX_LAYERED, true);
        ShowWindow(window, SW_SHOWNORMAL);
        return;
    }
    Qv_PlayShowAnimation(AsAnimatedWindow(), animation, durationMs);
    // A window that was closed meanwhile stays invisible.
    if (!self || leftTransparent_) return;
    Present();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

std::optional<LRESULT> Qv_Host::HandleClose() {
    if (closing_) return 0;
    const Qv_Observer self(this);
    const HWND window = window_;
    // Lasts until the window is hidden, or a repaint left over from the animation would make it flash up again.
    const Qv_Suspension suspension(this);
    closing_ = true;
    leftTransparent_ = leftTransparent_ || closeAnimation_ != Qv_CloseAnimation::None;
    Qv_PlayCloseAnimation(AsAnimatedWindow(), closeAnimation_);
    ShowWindow(window, SW_HIDE);
    if (self) closing_ = false;
    return std::nullopt;
}

void Qv_Host::StartFadeIn(std::unique_ptr<Qv_MemoryDib> oldLook) {
    fade_ = std::make_unique<FadeInState>(this);
    fade_->look = std::move(oldLook);
    Present();  // held back until the fade ends, however it ends
    if (!SetTimer(window_, handle_, kFadeTickMs, FadeInTimerProc)) StopFadeIn();
}

void CALLBACK Qv_Host::FadeInTimerProc(HWND window, UINT, UINT_PTR, DWORD) {
    if (Qv_Host* host = Qv_HostFromWindow(window)) host->OnFadeInTimer();
}

void Qv_Host::OnFadeInTimer() {
    if (!fade_) return;
    fade_->alpha = std::min(fade_->alpha + kFadeStep, kFullAlpha);
    if (fade_->alpha == kFullAlpha) {
        const Qv_Observer self(this);
        StopFadeIn();
        if (self) FlushFrame();
        return;
    }
    // An animation that runs at the same time has the screen to itself.
    if (suspensions_ > 1) return;
    // Each step is blended over the one before, which a layered window is shown first.
    const HDC target = fade_->look ? fade_->look->Dc() : windowDC_;
    const RECT whole = Qv_RectFToRect(WholeWindow());
    if (fade_->look) Qv_UpdateLayered(window_, target, size_);
    Qv_BlendArea(target, whole, BackDC(), whole, fade_->alpha);
}

void Qv_Host::StopFadeIn() {
    if (!fade_) return;
    KillTimer(window_, handle_);
    fade_.reset();
}
