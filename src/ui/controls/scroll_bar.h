// The thin scroll bar of the list view and the edit box, made to be 10 pixels thick. Its parts are in canvas
// coordinates; a single number is a distance along the bar's axis.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "ui/core/control.h"

inline constexpr int kScrollBarThickness = 10;

enum class Qv_Orientation { Horizontal = 1, Vertical = 2 };

enum class Qv_ScrollBarPart { None = 0, FirstArrow = 1, SecondArrow = 2, Thumb = 3, Track = 4 };

// When a drag of the thumb is reported.
enum class Qv_ScrollTracking { AtRelease = 0, Live = 1, LiveAndAtRelease = 2 };

struct Qv_ScrollBarOptions {
    std::optional<int> position;  // by default the minimum
    int minimum = 0;
    int maximum = 100;
    int pageStep = 10;  // only kept: the bar never pages
    int arrowStep = 1;
    Qv_ScrollTracking liveTracking = Qv_ScrollTracking::Live;
    Qv_Orientation orientation = Qv_Orientation::Horizontal;
    bool slimIdle = true;  // only a faint thumb shows while the pointer is elsewhere
    bool visible = true;
};

// Told of the user's changes, never of the owner's.
using Qv_ScrollCallback = std::function<void(int position)>;

class Qv_ScrollBar : public Qv_Control {
public:
    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height,
                            const Qv_ScrollBarOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // Clamps to 0 and the maximum.
    void SetPosition(int position);
    int Position() const { return position_; }
    void SetMinimum(int minimum);
    int Minimum() const { return minimum_; }
    // At 0 or below there is nothing to scroll: no thumb and no callback.
    void SetMaximum(int maximum);
    int Maximum() const { return maximum_; }
    void SetPageStep(int step) { pageStep_ = step; }
    int PageStep() const { return pageStep_; }
    void SetArrowStep(int step) { arrowStep_ = step; }
    int ArrowStep() const { return arrowStep_; }
    void SetLiveTracking(Qv_ScrollTracking tracking) { liveTracking_ = tracking; }
    Qv_ScrollTracking LiveTracking() const { return liveTracking_; }
    void SetSlimIdle(bool slim) { slimIdle_ = slim; }
    bool SlimIdle() const { return slimIdle_; }
    void SetChangeCallback(Qv_ScrollCallback callback) { changeCallback_ = std::move(callback); }

    int ThumbOffset() const;
    int ThumbLength() const { return thumbLength_; }
    // The position at which the thumb starts at `pixel`.
    int PositionFromPixel(int pixel) const;

private:
    void Layout(int width, int height);
    void UpdateThumbLength();
    bool IsVertical() const { return orientation_ == Qv_Orientation::Vertical; }
    bool CanScroll() const { return maximum_ > 0; }
    int TrackStart() const;
    int TrackLength() const;
    Qv_RectF ThumbRect() const;

    POINT CanvasPoint(LPARAM windowPoint) const;
    int AlongAxis(POINT point) const { return IsVertical() ? point.y : point.x; }
    Qv_ScrollBarPart PartAt(POINT point) const;
    void OnPointerMove(POINT point, bool captured);
    void OnPress(POINT point);
    void OnRelease();
    void DragThumb(POINT point);
    void RepeatArrow();
    void FireChange();

    void RequestRedraw();
    void FadeNextPaint();
    void PaintIdle();
    void PaintFull(Qv_ScrollBarPart hotPart);
    void DrawArrow(Gdiplus::Graphics& graphics, Qv_ScrollBarPart arrow) const;

    int minimum_ = 0;
    int maximum_ = 0;
    int position_ = 0;
    int pageStep_ = 0;
    int arrowStep_ = 0;
    Qv_ScrollTracking liveTracking_ = Qv_ScrollTracking::Live;
    Qv_Orientation orientation_ = Qv_Orientation::Horizontal;
    bool slimIdle_ = true;
    Qv_ScrollCallback changeCallback_;

    Qv_RectF trackRect_;
    Qv_RectF arrowRect1_;
    Qv_RectF arrowRect2_;
    int thumbLength_ = 0;

    Qv_ScrollBarPart pressedPart_ = Qv_ScrollBarPart::None;
    Qv_ScrollBarPart hoverPart_ = Qv_ScrollBarPart::None;  // as last painted
    int dragOffset_ = 0;                                   // from the thumb's start to the pointer
};
