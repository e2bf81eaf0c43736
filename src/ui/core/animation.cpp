#include "ui/core/animation.h"

#include <algorithm>

#include "ui/core/color.h"
#include "ui/core/frame_drawing.h"
#include "ui/core/host.h"
#include "ui/core/popup_window.h"
#include "ui/core/window_utils.h"

namespace {

constexpr int kShowSteps = 10;
constexpr int kCloseSteps = 15;
constexpr int kSwellSteps = 20;
constexpr int kSoftEdge = 100;    // lines
constexpr int kZoomDivisor = 10;  // a zoom crosses a tenth of the window on each side

RECT Whole(SIZE size) {
    return {0, 0, size.cx, size.cy};
}

RECT Zoomed(SIZE size, int steps, int step) {
    RECT rect = Whole(size);
    InflateRect(&rect, -(size.cx / kZoomDivisor / steps * step), -(size.cy / kZoomDivisor / steps * step));
    return rect;
}

// Grows for three frames, then shrinks by a pixel a side.
RECT Swollen(SIZE size, int step) {
    constexpr int kGrowingSteps = 3;
    constexpr int kOvershoot = 5;
    const int origin = step <= kGrowingSteps ? -3 * step / 4 : step - kGrowingSteps - kOvershoot;
    const int growth = step <= kGrowingSteps ? 3 * step / 2 : -2 * origin;
    return {origin, origin, origin + size.cx + growth, origin + size.cy + growth};
}

template <typename Animation>
Qv_WipeEdge WipeEdgeOf(Animation animation) {
    switch (animation) {
        case Animation::WipeFromLeft: return Qv_WipeEdge::Left;
        case Animation::WipeFromRight: return Qv_WipeEdge::Right;
        case Animation::WipeFromTop: return Qv_WipeEdge::Top;
        default: return Qv_WipeEdge::Bottom;
    }
}

bool IsSideways(Qv_WipeEdge edge) {
    return edge == Qv_WipeEdge::Left || edge == Qv_WipeEdge::Right;
}

bool StartsAtOrigin(Qv_WipeEdge edge) {
    return edge == Qv_WipeEdge::Left || edge == Qv_WipeEdge::Top;
}

int WipeLength(Qv_WipeEdge edge, SIZE size) {
    return IsSideways(edge) ? size.cx : size.cy;
}

// Blends the columns or rows from `first` up to `end` that lie inside the window.
void BlendLines(const Qv_MemoryDib& look, Qv_MemoryDib& target, Qv_WipeEdge edge, int first, int end, int alpha) {
    const SIZE size = look.Size();
    first = std::max(first, 0);
    end = std::min(end, WipeLength(edge, size));
    const RECT lines = IsSideways(edge) ? RECT{first, 0, end, size.cy} : RECT{0, first, size.cx, end};
    Qv_BlendArea(target.Dc(), lines, look.Dc(), lines, alpha);
}

// The blur keeps clear of the wipe's soft edge.
RECT BlurAreaOfWipe(SIZE size, const Qv_AnimationFrame& frame) {
    RECT area = Qv_FrameBlurArea(size);
    const LONG gone = frame.wiped + kSoftEdge;
    switch (frame.wipeFrom) {
        case Qv_WipeEdge::Left: area.left = std::min(gone, area.right); break;
        case Qv_WipeEdge::Right: area.right = std::max(size.cx - gone, area.left); break;
        case Qv_WipeEdge::Top: area.top = std::min(gone, area.bottom); break;
        default: area.bottom = std::max(size.cy - gone, area.top);
    }
    return area;
}

// Puts frames on the screen for as long as the window stays what it was.
class Stage {
public:
    explicit Stage(const Qv_AnimatedWindow& subject)
        : subject_(subject),
          size_(Qv_GetWindowSize(subject.window)),
          buffer_(size_.cx, size_.cy),
          suspension_(Qv_HostFromWindow(subject.window)) {
        Qv_SetWindowStyleBit(subject.window, WS_EX_LAYERED, true);
    }

    SIZE Size() const { return size_; }

    void ShowLook(int alpha) { Show({.place = Whole(size_), .alpha = alpha}, nullptr); }

    void Blur(const RECT& area) const {
        if (subject_.blur) {
            Qv_EnableBlurBehind(subject_.window, area, kBlurCorner, subject_.frameStyle, subject_.layered);
        }
    }

    void Play(const std::vector<Qv_AnimationFrame>& frames, decltype(&Qv_DrawWipeStep) drawWipe) {
        for (const Qv_AnimationFrame& frame : frames) {
            const bool wipesAway = frame.wipeFrom != Qv_WipeEdge::None && drawWipe == Qv_DrawWipeStep;
            Blur(wipesAway ? BlurAreaOfWipe(size_, frame) : RECT{});
            if (!Show(frame, drawWipe)) return;
            Sleep(frame.delayMs);
            if (!Qv_PumpMessages()) return;
        }
    }

private:
    bool Show(const Qv_AnimationFrame& frame, decltype(&Qv_DrawWipeStep) drawWipe) {
        // A frame of the old size would force the window back to it. A window that is gone has no size.
        const SIZE size = Qv_GetWindowSize(subject_.window);
        if (size.cx != size_.cx || size.cy != size_.cy) return false;
        buffer_.Clear();
        const Qv_MemoryDib& look = *subject_.look;
        if (frame.wipeFrom == Qv_WipeEdge::None) {
            Qv_BlendArea(buffer_.Dc(), frame.place, look.Dc(), Whole(look.Size()), frame.alpha);
        } else {
            drawWipe(look, buffer_, frame);
        }
        Qv_UpdateLayered(subject_.window, buffer_.Dc(), size_);
        return true;
    }

    Qv_AnimatedWindow subject_;
    SIZE size_;
    Qv_MemoryDib buffer_;
    Qv_Suspension suspension_;
};

}  // namespace

std::vector<Qv_AnimationFrame> Qv_ShowFrames(Qv_ShowAnimation animation, SIZE size, int durationMs) {
    std::vector<Qv_AnimationFrame> frames;
    if (animation == Qv_ShowAnimation::None) return frames;
    for (int step = 0; step < kShowSteps; ++step) {
        Qv_AnimationFrame frame{.place = Whole(size),
                                .alpha = kFullAlpha / kShowSteps * step,
                                .delayMs = std::max(durationMs / kShowSteps, 0)};
        if (animation == Qv_ShowAnimation::Zoom) {
            frame.place = Zoomed(size, kShowSteps, kShowSteps - 1 - step);
            frame.delayMs = kShowSteps - step;
        } else if (animation != Qv_ShowAnimation::Fade) {
            frame.wipeFrom = WipeEdgeOf(animation);
            frame.wiped = WipeLength(frame.wipeFrom, size) / kShowSteps * step;
        }
        frames.push_back(frame);
    }
    return frames;
}

std::vector<Qv_AnimationFrame> Qv_CloseFrames(Qv_CloseAnimation animation, SIZE size) {
    std::vector<Qv_AnimationFrame> frames;
    if (animation == Qv_CloseAnimation::None) return frames;
    const int steps = animation == Qv_CloseAnimation::SwellAndShrink ? kSwellSteps : kCloseSteps;
    for (int step = 1; step <= steps; ++step) {
        Qv_AnimationFrame frame{.place = Whole(size), .alpha = kFullAlpha - kFullAlpha / steps * step};
        switch (animation) {
            case Qv_CloseAnimation::Fade: frame.delayMs = 10; break;
            case Qv_CloseAnimation::SwellAndShrink:
                frame.place = Swollen(size, step);
                frame.delayMs = std::max(16 - step, 10);
                break;
            case Qv_CloseAnimation::Shrink:
                frame.place = Zoomed(size, steps, step - 1);
                frame.delayMs = std::max(13 - step, 1);
                break;
            default:
                frame.wipeFrom = WipeEdgeOf(animation);
                frame.wiped = WipeLength(frame.wipeFrom, size) / steps * step;
                frame.delayMs = 8;
        }
        frames.push_back(frame);
    }
    return frames;
}

void Qv_DrawRevealStep(const Qv_MemoryDib& look, Qv_MemoryDib& target, const Qv_AnimationFrame& frame) {
    const Qv_WipeEdge edge = frame.wipeFrom;
    const int length = WipeLength(edge, look.Size());
    const bool forward = StartsAtOrigin(edge);
    const int first = forward ? 0 : length - frame.wiped;
    BlendLines(look, target, edge, first, first + frame.wiped, frame.alpha);
    for (int i = 0; i < kSoftEdge; ++i) {
        const int line = forward ? frame.wiped + i : length - frame.wiped - i;
        BlendLines(look, target, edge, line, line + 1, frame.alpha * (kSoftEdge - i) / kSoftEdge);
    }
}

void Qv_DrawWipeStep(const Qv_MemoryDib& look, Qv_MemoryDib& target, const Qv_AnimationFrame& frame) {
    const Qv_WipeEdge edge = frame.wipeFrom;
    const int length = WipeLength(edge, look.Size());
    const bool forward = StartsAtOrigin(edge);
    const int front = forward ? frame.wiped : length - frame.wiped;
    if (forward) {
        BlendLines(look, target, edge, front + kSoftEdge, length, frame.alpha);
    } else {
        BlendLines(look, target, edge, 1, front - kSoftEdge + 1, frame.alpha);
    }
    for (int i = 1; i < kSoftEdge; ++i) {
        const int line = forward ? front + i : front - i;
        if (line > 0) BlendLines(look, target, edge, line, line + 1, frame.alpha * i / kSoftEdge);
    }
}

void Qv_PlayShowAnimation(const Qv_AnimatedWindow& window, Qv_ShowAnimation animation, int durationMs) {
    Stage stage(window);
    if (!window.layered) {
        Qv_SetRoundWindowRegion(window.window, stage.Size(), window.frameStyle != Qv_FrameStyle::Square);
    }
    stage.ShowLook(0);
    ShowWindow(window.window, SW_SHOWNORMAL);
    stage.Play(Qv_ShowFrames(animation, stage.Size(), durationMs), Qv_DrawRevealStep);
    stage.ShowLook(kFullAlpha);
    stage.Blur(Qv_FrameBlurArea(Qv_GetWindowSize(window.window)));
    if (!window.layered) Qv_ClearWindowStyleBit(window.window, WS_EX_LAYERED, true);
}

void Qv_PlayCloseAnimation(const Qv_AnimatedWindow& window, Qv_CloseAnimation animation) {
    if (animation == Qv_CloseAnimation::None) return;
    Stage stage(window);
    stage.ShowLook(kFullAlpha);
    stage.Play(Qv_CloseFrames(animation, stage.Size()), Qv_DrawWipeStep);
    stage.ShowLook(0);
}
