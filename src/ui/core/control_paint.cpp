// How a control's canvas is painted and gets onto the screen, at once or through a transition.
#include <algorithm>

#include "ui/core/control.h"
#include "ui/core/drawing.h"
#include "ui/core/host.h"
#include "ui/core/image.h"

namespace {

constexpr UINT_PTR kTransitionTimerOffset = 1;

void CALLBACK TransitionTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    if (Qv_Control* control = Qv_ControlFromHandle(id - kTransitionTimerOffset)) control->OnTransitionTimer();
}

int CanvasSide(float length) {
    return std::max(static_cast<int>(length), 1);
}

}  // namespace

Qv_Canvas::Qv_Canvas(const Qv_RectF& rect)
    : bitmap(CanvasSide(rect.width), CanvasSide(rect.height), PixelFormat32bppARGB), graphics(&bitmap) {
    Qv_EnableAntiAliasing(graphics);
}

Qv_PaintContext::Qv_PaintContext(Qv_Control& control, bool clear, std::optional<Qv_RectF> rect)
    : control_(&control),
      host_(control.Host()),
      rect_(rect.value_or(Qv_RectF{0, 0, control.Rect().width, control.Rect().height})),
      clear_(clear) {
    if (control_ && clear_) control.KeepOldLook(rect_);
    if (!control_) return;
    canvas_ = control.state_.canvas;
    if (clear_) {
        Qv_SetClipRect(Graphics(), rect_);
        Graphics().Clear(Gdiplus::Color(0));
        Qv_ResetClip(Graphics());
    }
    control.OnBeforePaint(*this);
}

Qv_PaintContext::~Qv_PaintContext() {
    if (control_) control_->OnAfterPaint(*this);
    if (control_ && clear_) control_->ShowNewLook();
}

Qv_Host& Qv_PaintContext::Host() const {
    return *host_;
}

void Qv_Control::KeepOldLook(const Qv_RectF& paintRect) {
    state_.snapshot.reset();
    if (Host()->IsSuspended() || !HasTransition()) return;
    StopTransitionTimer();
    state_.transitionFrame = state_.transitionFrames;  // composed plainly
    const Qv_Observer self(this);
    Host()->PaintRect(Rect());
    if (self) state_.snapshot = Qv_CloneBitmapArea(&Canvas(), Qv_TruncateRect(paintRect));
}

void Qv_Control::ShowNewLook() {
    if (!state_.autoRedraw || !Visible()) return;
    if (!HasTransition()) {
        Host()->RequestRepaint(Rect(), Qv_InvalidateMode::Append, Qv_Host::Delivery::Send);
        return;
    }
    state_.transitionFrame = 0;
    const Qv_Observer self(this);
    Qv_DispatchEvent(this, QVE_TRANSITION_STARTED);
    if (!self) return;
    state_.transitionRunning = true;
    SetTimer(GetHostWindow(), handle_ + kTransitionTimerOffset, state_.transitionInterval, TransitionTimerProc);
}

void Qv_Control::OnTransitionTimer() {
    // A tick may already be queued when its timer is stopped.
    if (!state_.transitionRunning) return;
    ++state_.transitionFrame;
    const Qv_Observer self(this);
    Host()->PaintRect(Rect());
    if (!self || state_.transitionFrame < state_.transitionFrames) return;
    StopTransitionTimer();
    state_.snapshot.reset();
    state_.transitionFrame = 0;
    Qv_DispatchEvent(this, QVE_TRANSITION_FINISHED);
}

void Qv_Control::StopTransitionTimer() {
    if (std::exchange(state_.transitionRunning, false)) KillTimer(GetHostWindow(), handle_ + kTransitionTimerOffset);
}

void Qv_Control::SetTransitionFrames(int frames, std::optional<int> interval) {
    state_.transitionFrames = frames;
    if (interval) SetTransitionInterval(*interval);
}

void Qv_Control::Invalidate() {
    if (IsCreated()) Host()->RequestRepaint(Rect(), Qv_InvalidateMode::PaintNow, Qv_Host::Delivery::Post);
}

bool Qv_Control::DeferPaint() {
    Qv_Host* host = Host();
    if (!host || !host->IsGathering() || host->paintingFrame_) return false;
    if (!std::exchange(state_.paintDeferred, true)) {
        host->deferredControls_.emplace_back(this);
        host->ScheduleFrame();
    }
    return true;
}
