// A button without a frame that shows a box at its left edge and the caption beside it. A click ticks or unticks the
// box before the bound handler runs.
#pragma once

#include "ui/controls/button.h"

class Qv_CheckBox : public Qv_Button {
public:
    // Redraws on a change, and raises no event.
    void SetChecked(bool checked);
    bool Checked() const { return checked_; }

protected:
    bool PaintBackground(const Qv_PaintContext&, Qv_ButtonState) override { return true; }
    bool PaintContent(const Qv_PaintContext& paint, Qv_ButtonState state, Qv_IconTextRects& rects) override;
    LRESULT MessageHook(UINT code, WPARAM wParam, LPARAM lParam) override;

private:
    void PaintGlyph(Gdiplus::Graphics& graphics, Qv_ButtonState state, const Qv_RectF& box) const;

    bool checked_ = false;
};
