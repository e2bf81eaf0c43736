// Where the list view's parts lie, and its scrolling.
#include <algorithm>
#include <numeric>

#include "ui/controls/control_helpers.h"
#include "ui/controls/list_view/list_view.h"
#include "ui/core/host.h"

namespace {

constexpr int kFrameWidth = 2;
constexpr int kTextPadding = 3;
constexpr int kRowPadding = 3;
constexpr int kImagePadding = 6;
constexpr int kHeaderPadding = 6;
constexpr int kGridCellPadding = 8;
constexpr int kGridCellWidening = 20;

constexpr int kCheckSize = 17;
constexpr int kCheckRoom = 18;

// Lets the last column scroll clear of the vertical bar.
constexpr int kOverflowMargin = 12;
// What a bar leaves free at each end.
constexpr int kBarMargin = 1;
constexpr int kHorizontalArrowStep = 5;

}  // namespace

void Qv_ListView::Layout() {
    const Qv_RectF inner =
        Qv_MakeRectF(kFrameWidth, kFrameWidth, Width() - 2 * kFrameWidth, Height() - 2 * kFrameWidth);
    const int textHeight = static_cast<int>(Qv_GetFontHeight(CanvasGraphics(), font_.Get())) + kTextPadding;
    const int headerImageHeight = Qv_GetImageListIconSize(headerImages_).cy;
    const int rowImageHeight = Qv_GetImageListIconSize(rowImages_).cy;

    const int headerHeight = options_.noHeader ? 0 : std::max(textHeight, headerImageHeight) + kHeaderPadding;
    headerRect_ = {inner.x, inner.y, inner.width, static_cast<float>(headerHeight)};
    rowsArea_ = Qv_AdjustedRect(inner, 0, headerHeight, 0, -headerHeight);
    UpdateViewport();

    if (IsGrid()) {
        rowHeight_ = textHeight + rowImageHeight + kGridCellPadding;
        cellWidth_ = rowHeight_ + kGridCellWidening;
        cellsPerLine_ = std::max(1, static_cast<int>(rowsArea_.width) / cellWidth_);
    } else {
        const int needed = rowImageHeight >= textHeight ? rowImageHeight + kImagePadding : textHeight + kRowPadding;
        rowHeight_ = std::max(1, options_.rowHeight.value_or(needed));
        cellsPerLine_ = 1;
    }
    OnLayout(inner, headerRect_, rowsArea_);
}

void Qv_ListView::OnLayout(const Qv_RectF&, const Qv_RectF&, const Qv_RectF&) {}

void Qv_ListView::UpdateViewport() {
    const auto room = [](const Qv_ScrollBar& bar) { return bar.Visible() ? kScrollBarThickness : 0; };
    viewport_ = Qv_AdjustedRect(rowsArea_, 0, 0, -room(verticalBar_), -room(horizontalBar_));
}

int Qv_ListView::ColumnsWidth() const {
    return std::transform_reduce(columns_.begin(), columns_.end(), 0, std::plus(),
                                 [](const Qv_ListViewColumn& column) { return column.width; });
}

// The views that show one column only are as wide as `singleColumnArea`.
void Qv_ListView::UpdateContentWidth(const Qv_RectF& singleColumnArea) {
    const int available = static_cast<int>(IsReport() ? rowsArea_.width : singleColumnArea.width);
    contentWidth_ = IsReport() && ColumnsWidth() > available ? ColumnsWidth() + kOverflowMargin : available;
}

int Qv_ListView::RowFromOffset(int y) const {
    return std::max(0, y) / rowHeight_ * cellsPerLine_ + 1;
}

int Qv_ListView::LastVisibleRow() const {
    const int bottom = scrollY_ + static_cast<int>(viewport_.height);
    return (bottom + rowHeight_ - 1) / rowHeight_ * cellsPerLine_;
}

// In integers until the scrolled distance is off: a float cannot hold every pixel of a long list.
Qv_RectF Qv_ListView::GetRowRect(int row) const {
    const int top = (row - 1) / cellsPerLine_ * rowHeight_ - scrollY_;
    if (IsGrid()) return Qv_MakeRectF((row - 1) % cellsPerLine_ * cellWidth_, top, cellWidth_, rowHeight_);
    return Qv_MakeRectF(0, top, IsReport() ? contentWidth_ : static_cast<int>(viewport_.width), rowHeight_);
}

// The room for icon and text in a cell of the report view, whose column starts at `left`.
Qv_RectF Qv_ListView::CellBox(int row, int column, int left) const {
    Qv_RectF cell = GetRowRect(row);
    cell.x = static_cast<float>(left);
    cell.width = static_cast<float>(columns_[column - 1].width);
    int inset = 0;
    if (column == 1) {
        inset = rows_[row - 1].indent * Qv_GetImageListIconSize(rowImages_).cx + (options_.checkBoxes ? kCheckRoom : 0);
    }
    return Qv_AdjustedRect(cell, 1 + inset, 1, -3 - inset, -2);
}

// Empty when the row shows no check box.
Qv_RectF Qv_ListView::CheckRect(int row) const {
    if (!options_.checkBoxes || GetColumnWidth(1) <= 0) return {};
    const Qv_RectF box = CellBox(row, 1, 0);
    return Qv_TruncateRect({box.x - kCheckRoom, box.y + (box.height - kCheckSize) / 2, kCheckSize, kCheckSize});
}

void Qv_ListView::CreateScrollBars() {
    horizontalBar_.Create(this, Left(), Top(), kScrollBarThickness, kScrollBarThickness,
                          {.arrowStep = kHorizontalArrowStep, .visible = false});
    horizontalBar_.SetChangeCallback([this](int position) { ScrollHorizontal(position); });
    verticalBar_.Create(this, Left(), Top(), kScrollBarThickness, kScrollBarThickness,
                        {.orientation = Qv_Orientation::Vertical, .visible = false});
    verticalBar_.SetChangeCallback([this](int position) { ScrollVertical(position); });
}

void Qv_ListView::PlaceScrollBars() {
    const RECT area = Qv_RectFToRect(Qv_AdjustedRect(rowsArea_, Left(), Top()));
    horizontalBar_.Move(area.left + kBarMargin, area.bottom - kScrollBarThickness,
                        static_cast<int>(viewport_.width) - 2 * kBarMargin, kScrollBarThickness, false);
    verticalBar_.Move(area.right - kScrollBarThickness, area.top + kBarMargin, kScrollBarThickness,
                      area.bottom - area.top - 2 * kBarMargin, false);
}

// The caller composes afterwards.
void Qv_ListView::UpdateHorizontalBar(int scrolledWidth) {
    const bool needed = IsReport() && scrolledWidth > static_cast<int>(rowsArea_.width);
    horizontalBar_.SetVisible(needed);
    UpdateViewport();
    if (needed) horizontalBar_.SetMaximum(scrolledWidth - static_cast<int>(viewport_.width) - kFrameWidth);
    scrollX_ = needed ? std::min(scrollX_, horizontalBar_.Maximum()) : 0;
    horizontalBar_.SetPosition(scrollX_);
}

void Qv_ListView::UpdateVerticalBar() {
    const int range = VerticalRange();
    const bool toggled = verticalBar_.Visible() != (range > 0);
    const bool pastEnd = scrollY_ > range;
    scrollY_ = std::min(scrollY_, range);
    if (range != verticalBar_.Maximum()) verticalBar_.SetMaximum(range);
    if (toggled) {
        verticalBar_.SetVisible(range > 0);
        UpdateViewport();
        horizontalBar_.SetWidth(static_cast<int>(viewport_.width) - 2 * kBarMargin);
    }
    if (toggled || pastEnd) RepaintRows();
}

// Many rows inserted in one go share one update, so that they can neither repaint the bar each nor fill the queue.
void Qv_ListView::RequestScrollUpdate() {
    if (!IsCreated()) return;
    if (Host()->IsGathering()) {
        // Nothing is painted now, so the update costs less than a message would.
        UpdateVerticalBar();
    } else if (!scrollUpdatePosted_) {
        scrollUpdatePosted_ = PostEvent(QVM_LV_UPDATE_SCROLL);
    }
}

int Qv_ListView::VerticalRange() const {
    return std::max(0, ContentHeight() - std::max(0, static_cast<int>(viewport_.height)));
}

void Qv_ListView::ScrollHorizontal(int position) {
    scrollX_ = position;
    Compose();
}

void Qv_ListView::ScrollVertical(int position) {
    scrollY_ = position;
    RepaintRows();
}

// As ScrollVertical, for a change that does not come from the bar.
void Qv_ListView::ScrollTo(int position) {
    // The bar's range may not yet cover the newest rows.
    if (scrollUpdatePosted_) UpdateVerticalBar();
    ScrollVertical(std::clamp(position, 0, VerticalRange()));
    verticalBar_.SetPosition(scrollY_);
}
