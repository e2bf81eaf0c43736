#include "ui/controls/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/controls/control_helpers.h"

namespace {

constexpr int kInset = 2;
constexpr int kOuterCorner = 6;
constexpr int kInnerCorner = 3;
constexpr int kGlossAlpha = 51;
constexpr int kBarShadeAlpha = 81;
// Far beyond any canvas, and well within the coordinates that GDI takes.
constexpr double kLongestBar = 1 << 20;

}  // namespace

Qv_ControlHandle Qv_ProgressBar::Create(Qv_Parent parent, int x, int y, int width, int height,
                                        const Qv_ProgressBarOptions& options) {
    options_ = options;
    rounded_ = options.rounded.value_or(Qv_HasRoundedFrame(parent.window));
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::ProgressBar,
                              {.visible = options.visible, .focusable = false});
}

LRESULT Qv_ProgressBar::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    const Qv_Observer<Qv_Control> alive(this);
    const LRESULT answer = OnMessage(code, wParam, lParam);
    if (answer == QV_NOT_HANDLED && code == WM_PAINT && alive) Paint();
    return answer;
}

void Qv_ProgressBar::SetValue(int value) {
    if (std::exchange(options_.value, value) != value) Redraw();
}

void Qv_ProgressBar::SetBackColor(Qv_Argb color) {
    if (std::exchange(options_.backColor, color) != color) Redraw();
}

void Qv_ProgressBar::SetBarColors(std::optional<Qv_Argb> start, std::optional<Qv_Argb> end) {
    const Qv_Argb oldStart = std::exchange(options_.startColor, start.value_or(options_.startColor));
    const Qv_Argb oldEnd = std::exchange(options_.endColor, end.value_or(options_.endColor));
    if (oldStart != options_.startColor || oldEnd != options_.endColor || (!start && !end)) Redraw();
}

void Qv_ProgressBar::Paint() {
    if (DeferPaint()) return;
    const Qv_PaintContext paint(*this);
    if (!paint) return;

    Qv_RectF outer = paint.Rect();
    OnBeginPaint(paint, outer);
    const Qv_RectF inner = Qv_AdjustedRect(outer, kInset, kInset, -2 * kInset, -2 * kInset);
    const bool ownBackground = !OnPaintBackground(paint);
    if (ownBackground) PaintBackground(paint.Graphics(), outer, inner);
    const Qv_RectF bar = LayOutBar(inner);
    if (!OnPaintBar(paint, bar) && barLength_ > 0) PaintBar(paint.Graphics(), outer, bar);
    if (ownBackground) PaintBorder(paint.Graphics(), outer);
}

int Qv_ProgressBar::LengthWithin(float room) const {
    const double range = static_cast<double>(options_.maximum) - options_.minimum;
    const double progress = static_cast<double>(options_.value) - options_.minimum;
    if (range <= 0 || progress <= 0) return 0;
    return std::lround(std::clamp(room * progress / range, 0.0, kLongestBar));
}

Qv_RectF Qv_ProgressBar::LayOutBar(const Qv_RectF& inner) {
    barLength_ = LengthWithin(options_.vertical ? inner.height : inner.width);
    const auto length = static_cast<float>(barLength_);
    if (options_.vertical) return {inner.x, inner.Bottom() - length, inner.width, length};
    return {inner.x, inner.y, length, inner.height};
}

void Qv_ProgressBar::ClipTo(Gdiplus::Graphics& graphics, const Qv_RectF& rect) const {
    if (rounded_) {
        Qv_SetClipRegion(graphics, *Qv_RoundedRegion(Qv_AdjustedRect(rect, 0, 0, 1, 1), kInnerCorner));
    } else {
        Qv_SetClipRect(graphics, rect);
    }
}

// Darkens across the bar's thickness.
void Qv_ProgressBar::Shade(Gdiplus::Graphics& graphics, const Qv_RectF& outer, int alpha) const {
    const auto across = options_.vertical ? Gdiplus::LinearGradientModeHorizontal : Gdiplus::LinearGradientModeVertical;
    Qv_FillGradientRect(graphics, outer, 0, Qv_ArgbFromRgb(RGB(0, 0, 0), alpha), across);
}

void Qv_ProgressBar::PaintBackground(Gdiplus::Graphics& graphics, const Qv_RectF& outer, const Qv_RectF& inner) const {
    if (options_.backColor && rounded_) {
        Qv_FillRoundRect(graphics, outer, kOuterCorner, options_.backColor);
    } else if (options_.backColor) {
        Qv_FillRect(graphics, outer, options_.backColor);
    }
    const Qv_ClipScope clip(graphics);
    ClipTo(graphics, inner);
    Shade(graphics, outer, kGlossAlpha);
}

void Qv_ProgressBar::PaintBar(Gdiplus::Graphics& graphics, const Qv_RectF& outer, const Qv_RectF& bar) const {
    const Qv_ClipScope clip(graphics);
    ClipTo(graphics, bar);
    // The gradient spans the whole control, so that a pixel keeps its colour while the bar grows.
    if (options_.vertical) {
        Qv_FillGradientRect(graphics, outer, options_.endColor, options_.startColor);
    } else {
        Qv_FillGradientRect(graphics, outer, options_.startColor, options_.endColor,
                            Gdiplus::LinearGradientModeHorizontal);
    }
    Shade(graphics, outer, kBarShadeAlpha);
}

void Qv_ProgressBar::PaintBorder(Gdiplus::Graphics& graphics, const Qv_RectF& outer) const {
    if (rounded_) {
        Qv_DrawRoundRect(graphics, outer, kOuterCorner, static_cast<Qv_Argb>(options_.border));
    } else {
        Qv_DrawBorder(graphics, outer, options_.border);
    }
}
