// How the list view fills its three caches and composes them.
#include <algorithm>

#include "base/handle.h"
#include "ui/controls/list_view/list_view.h"
#include "ui/controls/skins.h"
#include "ui/core/host.h"

namespace {

constexpr Qv_Argb kLineColor = 0x33000000;
constexpr Qv_Argb kInnerFrameColor = 0x33FFFFFF;
constexpr Qv_Argb kHeaderTopColor = 0xCCFFFFFF;
constexpr Qv_Argb kHeaderBottomColor = 0x99FFFFFF;
constexpr Qv_Argb kHeaderTextColor = 0xD2000000;
constexpr int kHoverAlpha = 51;
constexpr int kSelectedAlpha = 102;

constexpr Qv_RectF kUncheckedGlyph = {0, 0, 17, 17};
constexpr Qv_RectF kCheckedGlyph = {34, 0, 17, 17};

constexpr Qv_IconTextSpacing kReportSpacing = {.offsetX = 1};
constexpr Qv_IconTextSpacing kListSpacing = {.offsetX = 2, .gap = 2};
constexpr Qv_IconTextSpacing kGridSpacing = {.offsetY = 3, .gap = 2};

struct RowColors {
    Qv_Argb text;
    Qv_Argb back;
};

Qv_Argb ColorOr(Qv_Argb color, Qv_Argb fallback) {
    return color != 0 ? color : fallback;
}

RowColors ColorsOf(const Qv_ListViewRow& row, const Qv_ListViewOptions& options, COLORREF hostColor) {
    switch (row.state) {
        case Qv_RowState::Hover:
            return {ColorOr(options.hoverTextColor, row.textColor),
                    ColorOr(options.hoverBackColor, Qv_ArgbFromRgb(hostColor, kHoverAlpha))};
        case Qv_RowState::Selected:
            return {ColorOr(options.selectedTextColor, row.textColor),
                    ColorOr(options.selectedBackColor, Qv_ArgbFromRgb(hostColor, kSelectedAlpha))};
        default: return {row.textColor, 0};
    }
}

Qv_BitmapPtr ImageOf(HIMAGELIST list, int index) {
    if (!list || index < 0) return nullptr;
    return Qv_BitmapFromIcon(UniqueIcon(ImageList_GetIcon(list, index, ILD_NORMAL)).get());
}

// Replaces the pixels, where a fill would blend with them.
void ClearRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_Argb color) {
    Qv_SetClipRect(graphics, rect);
    graphics.Clear(color);
}

}  // namespace

struct Qv_ListView::CellLook {
    std::wstring text;
    Qv_BitmapPtr icon;
    Qv_RectF box;
    Qv_Argb color;
    Gdiplus::StringAlignment alignment;
    Qv_IconTextLayout layout = Qv_IconTextLayout::IconAtLeftEdge;
    Qv_IconTextSpacing spacing = kReportSpacing;
};

void Qv_ListView::RenderBackground() {
    backgroundCache_ = Qv_CreateBitmap(Width(), Height());
    if (!backgroundCache_) return;
    Gdiplus::Graphics graphics(backgroundCache_.get());
    const Qv_RectF whole = Qv_MakeRectF(0, 0, Width(), Height());
    graphics.Clear(options_.backColor);
    Qv_DrawBorder(graphics, whole, options_.border);
    if (options_.border > Qv_BorderStyle::Dashed) {
        Qv_DrawBorder(graphics, Qv_AdjustedRect(whole, 1, 1, -2, -2), Qv_PlainBorder(kInnerFrameColor));
    }
}

void Qv_ListView::RenderHeader(bool recreate) {
    const int width = std::max(static_cast<int>(headerRect_.width), contentWidth_);
    const int height = static_cast<int>(headerRect_.height);
    if (recreate || width != Qv_ImageWidth(headerCache_.get()) || height != Qv_ImageHeight(headerCache_.get())) {
        headerCache_ = Qv_CreateBitmap(width, height);
        UpdateHorizontalBar(width);
    }
    if (!headerCache_) return;

    Gdiplus::Graphics graphics(headerCache_.get());
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    graphics.Clear(0);
    Qv_FillGradientRect(graphics, Qv_MakeRectF(0, 0, width, height), kHeaderTopColor, kHeaderBottomColor);
    if (columns_.empty()) return;

    const int stripHeight = height - 2;
    int left = 0;
    for (const Qv_ListViewColumn& column : columns_) {
        if (column.width > 0)
            DrawHeaderCell(graphics, column, Qv_MakeRectF(left + 1, 1, column.width - 1, stripHeight - 1));
        left += column.width;
    }
    const Qv_RectF strip = Qv_MakeRectF(0, 0, width, stripHeight);
    Qv_DrawLine(graphics, kLineColor, 0, strip.Bottom(), strip.Right(), strip.Bottom());
}

void Qv_ListView::DrawHeaderCell(Gdiplus::Graphics& graphics, const Qv_ListViewColumn& column, const Qv_RectF& box) {
    const CellLook cell = {Qv_AnsiToWide(column.title), ImageOf(headerImages_, column.image), box,
                           ColorOr(options_.headerTextColor, kHeaderTextColor), column.alignment};
    DrawCellText(graphics, cell, DrawIcon(graphics, cell).text);
    Qv_DrawLine(graphics, kLineColor, box.Right() - 1, box.y + 2, box.Right() - 1, box.Bottom() - 3);
}

void Qv_ListView::CreateRowsCache() {
    // The list view's rows widen when the vertical bar goes.
    const int width = IsReport() ? contentWidth_ : static_cast<int>(rowsArea_.width);
    rowsCache_ = Qv_CreateBitmap(width, static_cast<int>(rowsArea_.height));
}

void Qv_ListView::RenderRows(int first, int last) {
    if (!rowsCache_) return;
    Gdiplus::Graphics graphics(rowsCache_.get());
    Qv_EnableAntiAliasing(graphics);
    for (int row = first; row <= last; ++row) DrawRow(graphics, row);
}

// A place beyond the last row is only cleared.
void Qv_ListView::DrawRow(Gdiplus::Graphics& graphics, int row) {
    const Qv_RectF rect = GetRowRect(row);
    if (!IsValidCell(row)) return ClearRect(graphics, rect, 0);

    const RowColors colors = ColorsOf(rows_[row - 1], options_, Host()->BackgroundColor());
    const Qv_RectF box = IsGrid() ? Qv_AdjustedRect(rect, 1, 1, -2, -2) : rect;
    if (IsGrid()) ClearRect(graphics, rect, 0);
    ClearRect(graphics, box, colors.back);
    if (IsReport()) {
        DrawReportCells(graphics, row, colors.text);
    } else if (!columns_.empty()) {
        DrawSingleCell(graphics, row, box, colors.text);
    }
    // The clip stays, or a line's end would darken the next row a little more at every redraw.
    DrawGridLines(graphics, rect);
}

void Qv_ListView::DrawReportCells(Gdiplus::Graphics& graphics, int row, Qv_Argb textColor) {
    const Qv_ListViewRow& record = rows_[row - 1];
    if (const Qv_RectF check = CheckRect(row); check.width > 0) {
        const Qv_BitmapPtr glyph =
            Qv_CloneBitmapArea(Qv_CheckGlyph(), record.checked ? kCheckedGlyph : kUncheckedGlyph);
        Qv_DrawImageNatural(graphics, glyph.get(), check);
    }
    int left = 0;
    for (int index = 1; const Qv_ListViewColumn& column : columns_) {
        if (column.width > 0) {
            const CellLook cell = {Qv_AnsiToWide(record.cells.Text(index)),
                                   ImageOf(rowImages_, record.cells.Image(index)), CellBox(row, index, left), textColor,
                                   column.alignment};
            DrawCellText(graphics, cell, DrawIcon(graphics, cell).text);
        }
        left += column.width;
        ++index;
    }
}

void Qv_ListView::DrawSingleCell(Gdiplus::Graphics& graphics, int row, const Qv_RectF& box, Qv_Argb textColor) {
    const Qv_ListCells& cells = rows_[row - 1].cells;
    CellLook cell = {Qv_AnsiToWide(cells.Text(1)), ImageOf(rowImages_, cells.Image(1)), box, textColor,
                     columns_.front().alignment};
    cell.layout = IsGrid() ? Qv_IconTextLayout::IconAtTopEdge : Qv_IconTextLayout::IconAtLeftEdge;
    cell.spacing = IsGrid() ? kGridSpacing : kListSpacing;
    const Qv_RectF text = DrawIcon(graphics, cell).text;
    DrawCellText(graphics, cell, {text.x - 2, text.y, box.width, text.height});
}

void Qv_ListView::DrawGridLines(Gdiplus::Graphics& graphics, const Qv_RectF& rowRect) const {
    const auto has = [this](Qv_GridLines lines) {
        return options_.gridLines == lines || options_.gridLines == Qv_GridLines::Both;
    };
    if (IsReport() && has(Qv_GridLines::Columns)) {
        float right = -1;
        for (const Qv_ListViewColumn& column : columns_) {
            if (column.width < 1) continue;
            right += static_cast<float>(column.width);
            Qv_DrawLine(graphics, kLineColor, right, rowRect.y, right, rowRect.Bottom());
        }
    }
    if (!IsGrid() && has(Qv_GridLines::Rows)) {
        Qv_DrawLine(graphics, kLineColor, rowRect.x, rowRect.Bottom() - 1, rowRect.Right(), rowRect.Bottom() - 1);
    }
}

// Shows once after the focus came by keyboard: the row's next redraw wipes it.
void Qv_ListView::DrawFocusCue() {
    if (!rowsCache_ || !HasFocusCue() || !IsRowSelected(currentRow_)) return;
    Qv_RectF frame = GetRowRect(currentRow_);
    if (IsReport()) frame.width = static_cast<float>(ColumnsWidth());
    Gdiplus::Graphics graphics(rowsCache_.get());
    Qv_EnableAntiAliasing(graphics);
    Qv_DrawBorder(graphics, frame, Qv_BorderStyle::Dashed);
    Host()->ClearFocusCue();
}

// Also tells where the text belongs.
Qv_IconTextRects Qv_ListView::DrawIcon(Gdiplus::Graphics& graphics, const CellLook& cell) {
    Qv_RectF textSize;
    if (!cell.text.empty()) {
        const int length = static_cast<int>(cell.text.size());
        textSize = Qv_MeasureCharRange(graphics, cell.text, font_.Get(), format_.GetHandle(), 0, length, cell.box)
                       .value_or(textSize);
    }
    const Qv_IconTextRects rects = Qv_LayoutIconText(cell.icon.get(), cell.layout, cell.box, textSize, cell.spacing);
    Qv_DrawImageNatural(graphics, cell.icon.get(), rects.icon);
    return rects;
}

void Qv_ListView::DrawCellText(Gdiplus::Graphics& graphics, const CellLook& cell, const Qv_RectF& rect) {
    // To GDI+ a width of 0 is no limit at all.
    if (cell.text.empty() || rect.width <= 0) return;
    format_.SetAlignment(cell.alignment);
    Qv_DrawTextEffect(graphics, rect, cell.text, font_.Get(), cell.color, format_.GetHandle());
}

void Qv_ListView::Compose() {
    if (DeferPaint()) return;
    const Qv_PaintContext paint(*this);
    if (!paint) return;
    Gdiplus::Graphics& graphics = paint.Graphics();
    const Qv_ClipScope restoreClip(graphics);
    if (!options_.noHeader) {
        // The header is translucent over what lies behind the list, so the background stays out of it.
        Qv_SetClipRect(graphics, Qv_AdjustedRect(headerRect_, 0, 0, -1, -1));
        Qv_DrawImageNatural(graphics, headerCache_.get(), Qv_AdjustedRect(headerRect_, -scrollX_, 0));
        Qv_SetClipRect(graphics, paint.Rect(), Gdiplus::CombineModeXor);
    }
    Qv_DrawImageNatural(graphics, backgroundCache_.get(), paint.Rect());
    Qv_DrawImageWithin(graphics, rowsCache_.get(), Qv_AdjustedRect(rowsArea_, -scrollX_, 0), viewport_);
}

void Qv_ListView::RepaintRows() {
    if (!IsCreated() || DeferPaint()) return;
    RenderRows(FirstVisibleRow(), LastVisibleRow());
    Compose();
}

void Qv_ListView::PaintDeferred() {
    RepaintRows();
    if (HasFocusCue()) RedrawRow(currentRow_);
}

// Redraws those of the rows that are in view, and only their part of the canvas.
void Qv_ListView::PatchRows(int first, int last) {
    first = std::max(first, FirstVisibleRow());
    last = std::min(last, LastVisibleRow());
    if (first > last || !IsCreated() || DeferPaint()) return;
    RenderRows(first, last);
    if (currentRow_ >= first && currentRow_ <= last) DrawFocusCue();

    Qv_RectF area = GetRowRect(first);
    for (int row = first + 1; row <= last; ++row) area = Qv_UniteRects(area, GetRowRect(row));
    area.x += rowsArea_.x;
    area.y += rowsArea_.y;
    const Qv_PaintContext paint(*this, true, Qv_IntersectRects(area, viewport_));
    if (!paint) return;
    Qv_DrawImageWithin(paint.Graphics(), backgroundCache_.get(), Qv_AdjustedRect(rowsArea_, -1, -1), paint.Rect());
    Qv_DrawImageWithin(paint.Graphics(), rowsCache_.get(), Qv_AdjustedRect(rowsArea_, -scrollX_, 0), paint.Rect());
}

bool Qv_ListView::RedrawRow(int row) {
    if (!IsRowVisible(row)) return false;
    PatchRows(row, row);
    return true;
}

bool Qv_ListView::RedrawRowsFrom(int row) {
    if (!IsRowVisible(row)) return false;
    PatchRows(row, LastVisibleRow());
    return true;
}
