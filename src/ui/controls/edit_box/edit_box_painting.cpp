// The canvas: background, border, the visible lines and their selection.
#include <algorithm>

#include "base/gbk.h"
#include "ui/controls/edit_box/edit_box.h"

namespace {

constexpr Qv_Argb kSelectionColor = Qv_ArgbFromRgb(RGB(51, 153, 255));
constexpr Qv_Argb kSelectedTextColor = Qv_ArgbFromRgb(RGB(255, 255, 255));
// A line that is taller than one row by more than this has wrapped.
constexpr int kRowHeightSlack = 3;

}  // namespace

// Painting wipes the caret off the back buffer.
void Qv_EditBox::Refresh() {
    Paint();
    ShowCaret();
}

void Qv_EditBox::Paint() {
    const Qv_PaintContext paint(*this);
    if (!paint) return;
    Qv_FillRect(paint.Graphics(), paint.Rect(), backColor_);
    Qv_DrawBorder(paint.Graphics(), paint.Rect(), border_);
    PaintHook(paint, textRect_);
    DrawLines(paint.Graphics());
    if (HasFocusCue()) Qv_DrawBorder(paint.Graphics(), InnerRect(), Qv_BorderStyle::Dashed);
}

void Qv_EditBox::DrawLines(Gdiplus::Graphics& graphics) const {
    const Qv_ClipScope clip(graphics, textRect_);
    const int last = LineFromY(static_cast<int>(textRect_.height) - offset_.y);
    for (int line = LineFromY(-offset_.y); line <= last; ++line) DrawLine(graphics, line);
}

void Qv_EditBox::DrawLine(Gdiplus::Graphics& graphics, int line) const {
    const POINT origin = TextOrigin();
    const Qv_RectF layout = Qv_AdjustedRect(LineLayout(line), origin.x, origin.y);
    std::wstring text = GbkToWide(buffer_.GetDisplayedText(line));
    // An empty line needs a cell to show that it is selected.
    if (text.empty()) text = L" ";
    Qv_DrawTextEffect(graphics, layout, text, Font(), textColor_, format_.GetHandle());

    const auto [first, last] = std::minmax(anchor_, caret_);
    if (line < first.line || line > last.line) return;
    const int from = line == first.line ? first.column : 0;
    const int to = line == last.line ? last.column : static_cast<int>(text.size());
    Gdiplus::Region shape;
    if (from >= to ||
        !Qv_MeasureCharRange(graphics, text, Font(), format_.GetHandle(), from, to - from, layout, &shape)) {
        return;
    }

    const bool wrapped =
        buffer_.GetLineRect(line).height > static_cast<float>(buffer_.GetLineHeight() + kRowHeightSlack);
    Gdiplus::Region highlight;
    highlight.MakeEmpty();
    for (const Qv_RectF& row : Qv_GetRegionRects(shape)) {
        const Qv_RectF cell = Qv_AdjustedRect(row, 0, multiLine_ ? -2 : -3, 0, wrapped ? 3 : 4);
        Qv_FillRect(graphics, cell, kSelectionColor);
        Qv_DrawBorder(graphics, cell, Qv_PlainBorder(kSelectionColor));
        highlight.Union(Qv_ToGdiplus(cell));
    }
    const Qv_ClipScope clip(graphics);
    Qv_SetClipRegion(graphics, highlight, Gdiplus::CombineModeIntersect);
    Qv_DrawTextEffect(graphics, layout, text, Font(), kSelectedTextColor, format_.GetHandle());
}
