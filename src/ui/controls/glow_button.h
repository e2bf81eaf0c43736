// A button with a picture for a face. While it has the focus, a light runs clockwise around its rim in place of the
// focused look and the dashed cue. The light's position is in canvas coordinates.
#pragma once

#include "ui/controls/button.h"

class Qv_GlowButton : public Qv_Button {
public:
    // Moves the light on, without redrawing.
    void StepGlow();
    bool Glowing() const { return glowing_; }
    Qv_PointF GlowPoint() const { return glowPoint_; }

protected:
    bool PaintBackground(const Qv_PaintContext& paint, Qv_ButtonState state) override;
    bool PaintContent(const Qv_PaintContext& paint, Qv_ButtonState state, Qv_IconTextRects& rects) override;
    LRESULT MessageHook(UINT code, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Edge { Top = 1, Right, Bottom, Left };

    void DrawLight(const Qv_PaintContext& paint) const;

    bool glowing_ = false;
    Edge glowPhase_ = Edge::Top;
    Qv_PointF glowPoint_;
};
