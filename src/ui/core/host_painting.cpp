// Repainting parts of the window: at once, or held back by a suspension or a gathering scope.
#include <algorithm>

#include "ui/core/composition.h"
#include "ui/core/drawing.h"
#include "ui/core/host.h"
#include "ui/core/window_utils.h"

namespace {

constexpr UINT_PTR kFrameTimerOffset = 1;

// This far inside the window, the frame's rounded clip cuts nothing off.
constexpr int kClipFreeInset = 10;

// A frame is followed by a pause in proportion to its cost, and so is each deferred control's own paint. A dear list
// is then painted seldom, while the cheap counters beside it move several times a second.
constexpr int kPausePerCost = 50;
constexpr std::chrono::milliseconds kShortestPause{30};
constexpr std::chrono::milliseconds kLongestFramePause{250};
constexpr std::chrono::milliseconds kLongestControlPause{1000};

std::chrono::steady_clock::time_point EndOfPause(std::chrono::steady_clock::time_point paintStart,
                                                 std::chrono::milliseconds longest) {
    const auto now = std::chrono::steady_clock::now();
    return now + std::clamp<std::chrono::nanoseconds>((now - paintStart) * kPausePerCost, kShortestPause, longest);
}

void CALLBACK FrameTimerProc(HWND window, UINT, UINT_PTR, DWORD) {
    if (Qv_Host* host = Qv_HostFromWindow(window)) host->FlushFrameIfDue();
}

}  // namespace

Qv_Suspension::Qv_Suspension(Qv_Host* host) : host_(host) {
    if (host_) ++host_->suspensions_;
}

Qv_Suspension::~Qv_Suspension() {
    if (!host_ || --host_->suspensions_ > 0) return;
    host_->IsGathering() ? host_->ScheduleFrame() : host_->FlushFrame();
}

Qv_GatherScope::Qv_GatherScope(Qv_Host& host) : host_(&host) {
    if (host_ && host.gatherScopes_++ == 0) host.nextFrameTime_ = Qv_Host::Clock::now() + kShortestPause;
}

Qv_GatherScope::~Qv_GatherScope() {
    if (host_ && --host_->gatherScopes_ == 0) host_->FlushFrame();
}

void Qv_Host::Invalidate(const Qv_RectF& rect, Qv_InvalidateMode mode) {
    IsHoldingRepaints() ? PaintRect(rect) : repaintQueue_.Add(rect, mode);
}

void Qv_Host::PaintRect(const Qv_RectF& rect, bool present) {
    const Qv_Observer self(this);
    if (!self) return;
    if (IsHoldingRepaints()) {
        heldAreas_.Add(rect);
        ScheduleFrame();
        return;
    }
    const Qv_RectF area = rect;  // may be a control's own, which a handler can change
    Compose(area);
    if (self && present) Present(area);
}

void Qv_Host::Compose(const Qv_RectF& rect) {
    // Whole pixels, so that the restored background and the clip cover exactly the same ones.
    const RECT pixels{static_cast<LONG>(std::floor(rect.x)), static_cast<LONG>(std::floor(rect.y)),
                      static_cast<LONG>(std::ceil(rect.Right())), static_cast<LONG>(std::ceil(rect.Bottom()))};
    const Qv_RectF dirty = Qv_RectToRectF(pixels);
    if (!Qv_RectsOverlap(dirty, WholeWindow())) return;

    const std::shared_ptr<Qv_BackBuffer> buffer = back_;
    Gdiplus::Graphics& graphics = buffer->Graphics();
    const Qv_ClipScope outerClip(graphics);
    Qv_SetClipRect(graphics, dirty);
    const Qv_RectF clipFree =
        Qv_AdjustedRect(WholeWindow(), kClipFreeInset, kClipFreeInset, -2 * kClipFreeInset, -2 * kClipFreeInset);
    if (clipRegion_ && Qv_IntersectRects(dirty, clipFree) != dirty) {
        Qv_SetClipRegion(graphics, *clipRegion_, Gdiplus::CombineModeIntersect);
    }
    Qv_CopyArea(buffer->Dc(), background_->Dc(), pixels);
    Qv_Composer(buffer).DrawControlTree(topLevel_, dirty);
}

void Qv_Host::Present(const std::optional<Qv_RectF>& rect) {
    if (!window_) return;
    const Qv_RectF area = rect.value_or(WholeWindow());
    if (IsSuspended()) {
        unshownAreas_.Add(area);
    } else if (IsLayered()) {
        Qv_UpdateLayered(window_, BackDC(), size_);
    } else {
        Qv_CopyArea(windowDC_, BackDC(), Qv_RectFToRect(Qv_TruncateRect(area)));
    }
}

bool Qv_Host::HasFrameToPaint() const {
    return !heldAreas_.IsEmpty() || !unshownAreas_.IsEmpty() || !deferredControls_.empty();
}

void Qv_Host::FlushFrame() {
    PaintFrame(Clock::time_point::max());
}

void Qv_Host::FlushFrameIfDue() {
    const Qv_Observer self(this);
    StopFrameTimer();
    if (const Clock::time_point now = Clock::now(); now >= nextFrameTime_) PaintFrame(now);
    if (self) ScheduleFrame();
}

void Qv_Host::PaintFrame(Clock::time_point controlsDueBy) {
    StopFrameTimer();
    if (IsSuspended() || paintingFrame_ || !HasFrameToPaint()) return;
    const Qv_Observer self(this);
    const Clock::time_point start = Clock::now();
    PaintDeferredControls(controlsDueBy);
    if (self) ComposeHeldAreas();
    if (self) PresentUnshownAreas();
    if (self) nextFrameTime_ = EndOfPause(start, kLongestFramePause);
}

void Qv_Host::PaintDeferredControls(Clock::time_point dueBy) {
    const Qv_Observer self(this);
    const bool wasPainting = std::exchange(paintingFrame_, true);
    for (const Qv_Observer<Qv_Control>& control : std::exchange(deferredControls_, {})) {
        if (!control) continue;
        if (control->state_.nextDeferredPaint > dueBy) {
            deferredControls_.push_back(control);
            continue;
        }
        const Clock::time_point start = Clock::now();
        control->state_.paintDeferred = false;
        control->PaintDeferred();
        if (control) control->state_.nextDeferredPaint = EndOfPause(start, kLongestControlPause);
    }
    if (self) paintingFrame_ = wasPainting;
}

void Qv_Host::ComposeHeldAreas() {
    const Qv_Observer self(this);
    const bool wasPainting = std::exchange(paintingFrame_, true);
    // A control may repaint itself while it is being composed.
    while (!heldAreas_.IsEmpty()) {
        for (const Qv_RectF& area : heldAreas_.Take()) {
            Compose(area);
            if (!self) return;
            unshownAreas_.Add(area);
        }
    }
    paintingFrame_ = wasPainting;
}

void Qv_Host::PresentUnshownAreas() {
    const std::vector<Qv_RectF> areas = unshownAreas_.Take();
    if (!IsLayered()) {
        for (const Qv_RectF& area : areas) Present(area);
    } else if (!areas.empty()) {
        Present();
    }
}

// Frames come from the message loop, where no control is half-way through a change.
void Qv_Host::ScheduleFrame() {
    if (frameTimerRunning_ || !IsGathering() || IsSuspended() || paintingFrame_ || !HasFrameToPaint()) return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextFrameTime_ - Clock::now()).count();
    frameTimerRunning_ = SetTimer(window_, handle_ + kFrameTimerOffset, static_cast<UINT>(std::max<long long>(wait, 0)),
                                  FrameTimerProc) != 0;
}

void Qv_Host::StopFrameTimer() {
    if (std::exchange(frameTimerRunning_, false)) KillTimer(window_, handle_ + kFrameTimerOffset);
}
