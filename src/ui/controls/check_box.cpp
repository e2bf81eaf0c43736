#include "ui/controls/check_box.h"

#include "ui/controls/skins.h"
#include "ui/core/drawing.h"

namespace {

constexpr int kGlyphSize = 17;
constexpr int kGlyphMargin = 4;
constexpr int kGlyphBoxWidth = 20;

// Around the caption only, and kept inside a canvas that is too narrow for it.
Qv_RectF FocusCueRect(const Qv_RectF& caption, float canvasWidth) {
    Qv_RectF cue = Qv_AdjustedRect(caption, -2, -2, 3, 3);
    if (cue.Right() > canvasWidth - 8) cue.width = canvasWidth - cue.x - 2;
    return cue;
}

}  // namespace

void Qv_CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Redraw();
}

bool Qv_CheckBox::PaintContent(const Qv_PaintContext& paint, Qv_ButtonState state, Qv_IconTextRects& rects) {
    Gdiplus::Graphics& graphics = paint.Graphics();
    const Qv_RectF box = Qv_MakeRectF(kGlyphMargin, kGlyphMargin, kGlyphBoxWidth, Height() - 2 * kGlyphMargin);
    rects.text.x = box.Right();
    // Unlike a push button's, this caption stays where it is when pressed.
    if (state == Qv_ButtonState::Pressed) rects.text.y -= 1;

    const Qv_ClipScope clip(graphics);
    Qv_SetClipRect(graphics, box);
    PaintGlyph(graphics, state, box);
    Qv_ResetClip(graphics);
    if (HasFocusCue()) Qv_DrawBorder(graphics, FocusCueRect(rects.text, paint.Rect().width), Qv_BorderStyle::Dashed);
    return true;
}

void Qv_CheckBox::PaintGlyph(Gdiplus::Graphics& graphics, Qv_ButtonState state, const Qv_RectF& box) const {
    const bool highlighted =
        state == Qv_ButtonState::Hover || state == Qv_ButtonState::Pressed || state == Qv_ButtonState::Disabled;
    const int index = (checked_ ? 2 : 0) + (highlighted ? 1 : 0);
    const Qv_BitmapPtr cell =
        Qv_CloneBitmapArea(Qv_CheckGlyph(), Qv_MakeRectF(index * kGlyphSize, 0, kGlyphSize, kGlyphSize));
    Qv_DrawImageNatural(graphics, cell.get(), box, true);
}

LRESULT Qv_CheckBox::MessageHook(UINT code, WPARAM, LPARAM) {
    switch (code) {
        case WM_CREATE: SetKind(Qv_ControlKind::CheckBox); break;
        case WM_DESTROY: checked_ = false; break;
        case QVE_CLICK: SetChecked(!checked_); break;
    }
    return QV_NOT_HANDLED;
}
