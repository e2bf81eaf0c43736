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
    const int first = LineFromY(-offset_.y);
    const int last = LineFromY(static_cast<int>(textRect_.height) - offset_.y);
    for (int line = first; line <= last; ++line) DrawLine(graphics, line, textColor_);
    if (!HasSelection()) return;

    // All highlights go down before any selected text, since each reaches into the line above it.
    Gdiplus::Region highlight;
    highlight.MakeEmpty();
    for (int line = first; line <= last; ++line) {
        for (const Qv_RectF& cell : SelectedCells(graphics, line)) {
            Qv_FillRect(graphics, cell, kSelectionColor);
            Qv_DrawBorder(graphics, cell, Qv_PlainBorder(kSelectionColor));
            highlight.Union(Qv_ToGdiplus(cell));
        }
    }
    Qv_SetClipRegion(graphics, highlight, Gdiplus::CombineModeIntersect);
    for (int line = first; line <= last; ++line) DrawLine(graphics, line, kSelectedTextColor);
}

void Qv_EditBox::DrawLine(Gdiplus::Graphics& graphics, int line, Qv_Argb color) const {
    const POINT origin = TextOrigin();
    Qv_DrawTextEffect(graphics, Qv_AdjustedRect(LineLayout(line), origin.x, origin.y),
                      GbkToWide(buffer_.GetDisplayedText(line)), Font(), color, format_.GetHandle());
}

// The canvas rectangles that highlight a line's part of the selection, one for each row.
std::vector<Qv_RectF> Qv_EditBox::SelectedCells(Gdiplus::Graphics& graphics, int line) const {
    const auto [start, end] = std::minmax(anchor_, caret_);
    if (line < start.line || line > end.line) return {};
    std::wstring text = GbkToWide(buffer_.GetDisplayedText(line));
    // An empty line needs a cell to show that it is selected.
    if (text.empty()) text = L" ";
    const int from = line == start.line ? start.column : 0;
    const int to = line == end.line ? end.column : static_cast<int>(text.size());
    Gdiplus::Region shape;
    if (from >= to ||
        !Qv_MeasureCharRange(graphics, text, Font(), format_.GetHandle(), from, to - from, LineLayout(line), &shape)) {
        return {};
    }

    const bool wrapped =
        buffer_.GetLineRect(line).height > static_cast<float>(buffer_.GetLineHeight() + kRowHeightSlack);
    const int rise = multiLine_ ? 2 : 3;
    const int extraHeight = wrapped ? 3 : 4;
    const POINT origin = TextOrigin();
    std::vector<Qv_RectF> cells = Qv_GetRegionRects(shape);
    for (Qv_RectF& cell : cells) Qv_AdjustRect(cell, origin.x, origin.y - rise, 0, extraHeight);
    return cells;
}
