#include "ui/controls/glow_button.h"

#include <algorithm>

#include "ui/controls/skins.h"
#include "ui/core/drawing.h"

namespace {

constexpr UINT kGlowIntervalMs = 100;
constexpr float kGlowStep = 6;
constexpr int kRimCornerDiameter = 5;

constexpr int kCellWidth = 13;
constexpr int kCellHeight = 28;
constexpr Qv_RectF kCellCenter = {5, 5, 3, 15};

Qv_RectF FaceCell(Qv_ButtonState state) {
    const bool highlighted = state == Qv_ButtonState::Hover || state == Qv_ButtonState::Focused;
    const int index = state == Qv_ButtonState::Pressed ? 2 : highlighted ? 1 : 0;
    return Qv_MakeRectF(index * (kCellWidth + 1), 0, kCellWidth, kCellHeight);
}

}  // namespace

void Qv_GlowButton::StepGlow() {
    const auto right = static_cast<float>(Width() - 2);
    const auto bottom = static_cast<float>(Height() - 4);
    auto& [x, y] = glowPoint_;
    switch (glowPhase_) {
        case Edge::Top:
            x = std::min(x + kGlowStep, right);
            if (x >= right) glowPhase_ = Edge::Right;
            break;
        case Edge::Right:
            y = std::min(y + kGlowStep, bottom);
            if (y >= bottom) glowPhase_ = Edge::Bottom;
            break;
        case Edge::Bottom:
            x = std::max(x - kGlowStep, 0.0f);
            if (x <= 0) glowPhase_ = Edge::Left;
            break;
        case Edge::Left:
            y = std::max(y - kGlowStep, 0.0f);
            if (y <= 0) glowPhase_ = Edge::Top;
            break;
    }
}

bool Qv_GlowButton::PaintBackground(const Qv_PaintContext& paint, Qv_ButtonState state) {
    const Qv_BitmapPtr face = Qv_CloneBitmapArea(Qv_GlowButtonSkin(), FaceCell(state));
    Qv_DrawImageNineGrid(paint.Graphics(), face.get(), paint.Rect(), kCellCenter);
    if (glowing_) DrawLight(paint);
    return true;
}

void Qv_GlowButton::DrawLight(const Qv_PaintContext& paint) const {
    Gdiplus::Graphics& graphics = paint.Graphics();
    const Qv_RectF rim = Qv_AdjustedRect(paint.Rect(), 1, 0, -1, -3);
    const Qv_RectF face = Qv_AdjustedRect(rim, 1, 1, -2, -2);
    const Qv_ClipScope clip(graphics);
    Qv_SetClipRegion(graphics, *Qv_RoundedRegion(rim, kRimCornerDiameter));
    Qv_SetClipRegion(graphics, *Qv_RoundedRegion(face, kRimCornerDiameter), Gdiplus::CombineModeExclude);
    Qv_DrawGlowSpot(graphics, glowPoint_);
}

// The face's shadow takes up its bottom rows, so the middle of the face is not the middle of the canvas.
bool Qv_GlowButton::PaintContent(const Qv_PaintContext&, Qv_ButtonState, Qv_IconTextRects& rects) {
    const auto nudge = [&rects](POINT text, POINT icon) {
        Qv_AdjustRect(rects.text, text.x, text.y);
        Qv_AdjustRect(rects.icon, icon.x, icon.y);
    };
    switch (Layout()) {
        case Qv_IconTextLayout::IconLeft: nudge({-2, -2}, {-2, -2}); break;
        case Qv_IconTextLayout::IconAtLeftEdge: nudge({4, -2}, {4, -2}); break;
        case Qv_IconTextLayout::IconAbove: nudge({-1, -2}, {0, -4}); break;
        case Qv_IconTextLayout::IconAtTopEdge: nudge({-1, 4}, {0, 2}); break;
        default: break;
    }
    return true;
}

LRESULT Qv_GlowButton::MessageHook(UINT code, WPARAM, LPARAM) {
    switch (code) {
        case WM_CREATE:
            SetKind(Qv_ControlKind::GlowButton);
            glowing_ = false;
            glowPhase_ = Edge::Top;
            break;
        case QVE_FOCUS_GAINED:
            glowing_ = true;
            glowPhase_ = Edge::Top;
            glowPoint_ = {kGlowStep, 0};
            StartTimer(kGlowIntervalMs);
            return 0;
        case QVE_FOCUS_LOST:
            glowing_ = false;
            StopTimer();
            Redraw();
            return 0;
        case WM_TIMER:
            if (!glowing_) StopTimer();
            StepGlow();
            Redraw();
            break;
        // A redraw would start a cross-fade over, so while one runs its frames move the light instead of the timer.
        case QVE_TRANSITION_STARTED:
            if (glowing_) StopTimer();
            break;
        case QVE_PAINT_TRANSITION:
            if (!glowing_) break;
            CanvasGraphics().Clear(Gdiplus::Color(0));
            StepGlow();
            PaintState(State(), false);
            break;
        case QVE_TRANSITION_FINISHED:
            if (glowing_) StartTimer(kGlowIntervalMs);
            break;
    }
    return QV_NOT_HANDLED;
}
