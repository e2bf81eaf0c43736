#include "ui/controls/scroll_bar.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/core/drawing.h"

namespace {

using Part = Qv_ScrollBarPart;

constexpr int kArrowLength = 9;
constexpr int kTrackInset = 10;
constexpr int kTrackThickness = 8;
constexpr int kShortestThumb = 30;
constexpr int kArrowCorner = 4;
constexpr int kTrackCorner = 6;

constexpr UINT kArrowRepeatMs = 100;
constexpr int kFadeIntervalMs = 60;
constexpr int kFadeFrames = 5;

struct Shade {
    Qv_Argb fill;
    Qv_Argb outline;
};

constexpr Shade Black(int fillAlpha, int outlineAlpha) {
    return {Qv_SetAlpha(0, fillAlpha), Qv_SetAlpha(0, outlineAlpha)};
}

constexpr Shade kArrowShade = Black(100, 60);
constexpr Shade kHotArrowShade = Black(160, 140);
constexpr Shade kThumbShade = Black(110, 80);
constexpr Shade kFaintShade = Black(40, 30);

// As a horizontal bar has them, relative to the arrow's rectangle.
using Triangle = std::array<Qv_PointF, 3>;
constexpr Triangle kFirstTriangle = {{{2, 4.5F}, {5, 1}, {5, 8}}};
constexpr Triangle kSecondTriangle = {{{6, 4.5F}, {3, 1}, {3, 8}}};

void DrawCapsule(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Shade shade) {
    if (rect.width <= 0 || rect.height <= 0) return;
    Qv_FillRoundRect(graphics, rect, kTrackCorner, shade.fill);
    Qv_DrawRoundRect(graphics, rect, kTrackCorner, shade.outline);
}

bool IsArrow(Part part) {
    return part == Part::FirstArrow || part == Part::SecondArrow;
}

}  // namespace

Qv_ControlHandle Qv_ScrollBar::Create(Qv_Parent parent, int x, int y, int width, int height,
                                      const Qv_ScrollBarOptions& options) {
    if (IsCreated()) return GetHandle();
    minimum_ = options.minimum;
    maximum_ = options.maximum;
    position_ = options.position.value_or(minimum_);
    pageStep_ = options.pageStep;
    arrowStep_ = options.arrowStep;
    liveTracking_ = options.liveTracking;
    orientation_ = options.orientation;
    slimIdle_ = options.slimIdle;
    Layout(width, height);
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::ScrollBar,
                              {.visible = options.visible, .transitionInterval = kFadeIntervalMs});
}

LRESULT Qv_ScrollBar::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    switch (code) {
        case WM_PAINT: PaintIdle(); break;
        case WM_MOUSEMOVE: OnPointerMove(CanvasPoint(lParam), wParam == GetHandle()); break;
        case WM_LBUTTONDOWN: OnPress(CanvasPoint(lParam)); break;
        case WM_LBUTTONUP: OnRelease(); break;
        case WM_TIMER: RepeatArrow(); break;
        case QVE_MOUSE_ENTER:
            FadeNextPaint();
            PaintFull(pressedPart_);
            break;
        case QVE_MOUSE_LEAVE:
            FadeNextPaint();
            PaintIdle();
            break;
        // Deactivating the window ends a press without a release, and a held arrow would go on scrolling.
        case QVE_FOCUS_LOST: OnRelease(); break;
        case QVE_RESIZED: Layout(static_cast<int>(wParam), static_cast<int>(lParam)); break;
        case QVE_QUERY_CAPTURE: return 1;
        case QVE_TRANSITION_FINISHED: SetTransitionFrames(0); break;
        case WM_DESTROY:
            minimum_ = maximum_ = position_ = thumbLength_ = 0;
            pressedPart_ = hoverPart_ = Part::None;
            changeCallback_ = nullptr;
            break;
    }
    return QV_NOT_HANDLED;
}

void Qv_ScrollBar::SetPosition(int position) {
    position = std::max(0, std::min(position, maximum_));
    if (position == position_) return;
    position_ = position;
    RequestRedraw();
}

void Qv_ScrollBar::SetMinimum(int minimum) {
    minimum_ = minimum;
    position_ = std::max(position_, minimum_);
    RequestRedraw();
}

void Qv_ScrollBar::SetMaximum(int maximum) {
    maximum_ = maximum;
    position_ = std::max(minimum_, std::min(position_, maximum_));
    UpdateThumbLength();
    RequestRedraw();
}

int Qv_ScrollBar::ThumbOffset() const {
    const std::int64_t range = std::int64_t{maximum_} - minimum_;
    if (range <= 0) return TrackStart();
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{position_} - minimum_, 0, range);
    return TrackStart() + static_cast<int>(done * (TrackLength() - thumbLength_) / range);
}

int Qv_ScrollBar::PositionFromPixel(int pixel) const {
    const std::int64_t range = std::int64_t{maximum_} - minimum_;
    const int travel = TrackLength() - thumbLength_;
    const int done = pixel - TrackStart();
    if (done <= 0 || range <= 0) return minimum_;
    if (done >= travel) return maximum_;
    return static_cast<int>((done * range + std::int64_t{minimum_} * travel) / travel);
}

void Qv_ScrollBar::Layout(int width, int height) {
    const auto along = [this](int start, int length, int thickness) {
        const int margin = (kScrollBarThickness - thickness) / 2;
        return IsVertical() ? Qv_MakeRectF(margin, start, thickness, length)
                            : Qv_MakeRectF(start, margin, length, thickness);
    };
    const int length = IsVertical() ? height : width;
    arrowRect1_ = along(0, kArrowLength, kScrollBarThickness);
    arrowRect2_ = along(length - kArrowLength, kArrowLength, kScrollBarThickness);
    trackRect_ = along(kTrackInset, std::max(0, length - 2 * kTrackInset), kTrackThickness);
    UpdateThumbLength();
}

void Qv_ScrollBar::UpdateThumbLength() {
    const std::int64_t track = TrackLength();
    const std::int64_t wanted =
        CanScroll() ? std::max<std::int64_t>(track * track / (track + maximum_), kShortestThumb) : 0;
    thumbLength_ = static_cast<int>(std::min(wanted, track));
}

int Qv_ScrollBar::TrackStart() const {
    return static_cast<int>(IsVertical() ? trackRect_.y : trackRect_.x);
}

int Qv_ScrollBar::TrackLength() const {
    return static_cast<int>(IsVertical() ? trackRect_.height : trackRect_.width);
}

Qv_RectF Qv_ScrollBar::ThumbRect() const {
    const int shift = ThumbOffset() - TrackStart();
    const int growth = thumbLength_ - TrackLength();
    return IsVertical() ? Qv_AdjustedRect(trackRect_, 0, shift, 0, growth)
                        : Qv_AdjustedRect(trackRect_, shift, 0, growth, 0);
}

POINT Qv_ScrollBar::CanvasPoint(LPARAM windowPoint) const {
    return {Qv_LowWord(windowPoint) - Left(), Qv_HighWord(windowPoint) - Top()};
}

Qv_ScrollBarPart Qv_ScrollBar::PartAt(POINT point) const {
    if (Qv_PointInRect(arrowRect1_, point.x, point.y)) return Part::FirstArrow;
    if (Qv_PointInRect(arrowRect2_, point.x, point.y)) return Part::SecondArrow;
    if (Qv_PointInRect(ThumbRect(), point.x, point.y)) return Part::Thumb;
    return Qv_PointInRect(trackRect_, point.x, point.y) ? Part::Track : Part::None;
}

void Qv_ScrollBar::OnPointerMove(POINT point, bool captured) {
    if (IsArrow(pressedPart_)) return;
    if (pressedPart_ == Part::Thumb && captured) {
        DragThumb(point);
    } else if (pressedPart_ != Part::None) {
        PaintFull(pressedPart_);
    } else if (const Part part = PartAt(point); part == Part::None || part != hoverPart_) {
        PaintFull(part);
    }
}

void Qv_ScrollBar::OnPress(POINT point) {
    pressedPart_ = PartAt(point);
    dragOffset_ = AlongAxis(point) - ThumbOffset();
    StartTimer(kArrowRepeatMs);
    PaintFull(pressedPart_);
}

void Qv_ScrollBar::OnRelease() {
    const Part released = std::exchange(pressedPart_, Part::None);
    if (released == Part::Thumb && liveTracking_ != Qv_ScrollTracking::Live) FireChange();
}

void Qv_ScrollBar::DragThumb(POINT point) {
    const int position = PositionFromPixel(AlongAxis(point) - dragOffset_);
    if (position == position_) return;
    position_ = position;
    const Qv_Observer self(this);
    if (liveTracking_ != Qv_ScrollTracking::AtRelease) FireChange();
    if (self) PaintFull(pressedPart_);
}

void Qv_ScrollBar::RepeatArrow() {
    if (!IsArrow(pressedPart_)) return StopTimer();
    const bool forward = pressedPart_ == Part::SecondArrow;
    const int end = forward ? std::max(minimum_, maximum_) : minimum_;
    const std::int64_t next = position_ + (forward ? 1 : -1) * std::int64_t{arrowStep_};
    const bool arrived = forward ? next >= end : next <= end;
    if (arrived) StopTimer();
    position_ = arrived ? end : static_cast<int>(next);
    const Qv_Observer self(this);
    PaintFull(pressedPart_);
    if (self) FireChange();
}

void Qv_ScrollBar::FireChange() {
    // A copy, because the callback may replace itself or destroy the bar.
    if (const Qv_ScrollCallback callback = changeCallback_; callback && CanScroll()) callback(position_);
}

void Qv_ScrollBar::RequestRedraw() {
    if (IsCreated() && !DeferPaint()) Redraw();
}

void Qv_ScrollBar::FadeNextPaint() {
    if (TransitionInterval() != 0) SetTransitionFrames(kFadeFrames);
}

void Qv_ScrollBar::PaintIdle() {
    if (!slimIdle_) return PaintFull(pressedPart_);
    hoverPart_ = Part::None;
    const Qv_PaintContext paint(*this);
    if (paint) DrawCapsule(paint.Graphics(), ThumbRect(), kFaintShade);
}

void Qv_ScrollBar::PaintFull(Qv_ScrollBarPart hotPart) {
    hoverPart_ = CanScroll() ? hotPart : Part::None;
    const Qv_PaintContext paint(*this);
    if (!paint) return;
    DrawArrow(paint.Graphics(), Part::FirstArrow);
    DrawArrow(paint.Graphics(), Part::SecondArrow);
    DrawCapsule(paint.Graphics(), trackRect_, kFaintShade);
    DrawCapsule(paint.Graphics(), ThumbRect(), kThumbShade);
}

void Qv_ScrollBar::DrawArrow(Gdiplus::Graphics& graphics, Qv_ScrollBarPart arrow) const {
    const bool first = arrow == Part::FirstArrow;
    const Qv_RectF& rect = first ? arrowRect1_ : arrowRect2_;
    Triangle triangle = first ? kFirstTriangle : kSecondTriangle;
    for (Qv_PointF& point : triangle) {
        if (IsVertical()) std::swap(point.x, point.y);
        point = {rect.x + point.x, rect.y + point.y};
    }
    const bool hot = hoverPart_ == arrow;
    const Shade shade = hot ? kHotArrowShade : kArrowShade;
    if (hot) Qv_DrawRoundRect(graphics, rect, kArrowCorner, shade.fill);
    Qv_FillPolygon(graphics, triangle, shade.fill);
    Qv_DrawPolygon(graphics, triangle, shade.outline);
}
