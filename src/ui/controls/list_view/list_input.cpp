// The list view's mouse input and its selection. Points are in the host window's client coordinates.
#include <algorithm>

#include "ui/controls/control_helpers.h"
#include "ui/controls/list_view/list_view.h"

namespace {

constexpr int kReportRowsPerNotch = 3;

}  // namespace

Qv_ListHit Qv_ListView::HitTest(int x, int y) const {
    Qv_ListHit hit;
    if (!Qv_PointInRect(viewport_, x - Left(), y - Top())) return hit;
    x -= Left() + static_cast<int>(viewport_.x);
    y -= Top() + static_cast<int>(viewport_.y);

    const int lineStart = RowFromOffset(scrollY_ + y);
    for (int row = lineStart; row < lineStart + cellsPerLine_ && IsValidCell(row); ++row) {
        if (Qv_PointInRect(GetRowRect(row), x, y)) hit.row = row;
    }
    if (!IsReport()) return hit;

    // A point on the border between two columns belongs to the left one.
    for (int column = 1, right = 0; column <= GetColumnCount(); ++column) {
        right += GetColumnWidth(column);
        if (x + scrollX_ <= right) return {hit.row, column};
    }
    return hit;
}

void Qv_ListView::OnPointerMove(int x, int y) {
    const Qv_ListHit hit = HitTest(x, y);
    if (hit.row == 0) {
        ApplyTooltip({});
        EndHover();
    } else if (hoverSelect_) {
        if (hit.row == currentRow_) return;
        const Qv_Observer self(this);
        FireEvent(pressCallback_, hit.row);
        if (self && IsValidCell(hit.row)) SelectSingle(hit.row);
    } else if (hit != hover_) {
        ApplyTooltip(GetCellText(hit.row, hit.column));
        const int previous = std::exchange(hover_, hit).row;
        if (previous == hit.row) return;
        if (!IsRowSelected(previous)) ShowRowState(previous, Qv_RowState::Normal);
        if (!IsRowSelected(hit.row)) ShowRowState(hit.row, Qv_RowState::Hover);
    }
}

void Qv_ListView::EndHover() {
    if (!IsRowSelected(hover_.row)) ShowRowState(std::exchange(hover_.row, 0), Qv_RowState::Normal);
}

void Qv_ListView::OnPress(int x, int y, bool leftButton) {
    const int row = HitTest(x, y).row;
    if (row == 0) return;

    const Qv_RectF check = Qv_AdjustedRect(CheckRect(row), Left() - scrollX_, Top());
    if (Qv_PointInRect(check, x - static_cast<int>(viewport_.x), y - static_cast<int>(viewport_.y))) {
        const bool checked = rows_[row - 1].checked = !GetCheck(row);
        RedrawRow(row);
        return FireEvent(checkCallback_, row, checked);
    }

    const Qv_Observer self(this);
    FireEvent(pressCallback_, row);
    if (!self || !IsValidCell(row)) return;
    if (SingleSelect()) {
        SelectSingle(row);
    } else if (Qv_IsKeyDown(VK_CONTROL)) {
        ToggleSelected(row);
    } else if (Qv_IsKeyDown(VK_SHIFT)) {
        SelectRangeTo(row);
    } else if (leftButton || FindInSelection(row) == 0) {
        SelectOnly(row);
    } else {
        // The selection stays whole for a context menu.
        currentRow_ = row;
    }
}

void Qv_ListView::OnRelease(int x, int y, const Qv_ListCallback& callback) {
    if (HitTest(x, y).row == currentRow_) FireEvent(callback, currentRow_);
}

void Qv_ListView::OnWheel(int delta) {
    if (!verticalBar_.Visible()) return;
    const int step = rowHeight_ * (IsReport() ? kReportRowsPerNotch : 1);
    ScrollTo(delta > 0 ? scrollY_ - step : scrollY_ + step);
}

int Qv_ListView::OnKeyDown(WPARAM key, LPARAM) {
    if (Qv_IsKeyDown(VK_CONTROL)) return GetKeyState(VK_CONTROL);
    return key >= VK_LEFT && key <= VK_DOWN;
}

void Qv_ListView::SetRowState(int row, Qv_RowState state) {
    if (IsValidCell(row)) rows_[row - 1].state = state;
}

Qv_RowState Qv_ListView::RowState(int row) const {
    return IsValidCell(row) ? rows_[row - 1].state : Qv_RowState::Normal;
}

void Qv_ListView::ShowRowState(int row, Qv_RowState state) {
    if (!IsValidCell(row)) return;
    SetRowState(row, state);
    RedrawRow(row);
}

void Qv_ListView::SelectSingle(int row) {
    const int previous = std::exchange(currentRow_, row);
    if (previous != row) ShowRowState(previous, Qv_RowState::Normal);
    ShowRowState(row, Qv_RowState::Selected);
}

void Qv_ListView::ToggleSelected(int row) {
    const bool select = !IsRowSelected(row);
    std::erase(selection_, row);
    if (select) selection_.push_back(row);
    currentRow_ = row;
    ShowRowState(row, select ? Qv_RowState::Selected : Qv_RowState::Normal);
}

// The current row stays, as the anchor of the next range.
void Qv_ListView::SelectRangeTo(int row) {
    ClearSelection();
    const int anchor = std::max(currentRow_, 1);
    const int step = row < anchor ? -1 : 1;
    for (int index = anchor; index != row + step; index += step) {
        SetRowState(index, Qv_RowState::Selected);
        selection_.push_back(index);
    }
    RepaintRows();
}

void Qv_ListView::SelectOnly(int row) {
    const bool several = selection_.size() > 1;
    const int single = selection_.size() == 1 ? selection_.front() : 0;
    ClearSelection();
    selection_.push_back(row);
    SelectSingle(row);
    // One repaint of all rows is cheaper than one for each.
    if (several) RepaintRows();
    if (single != row) RedrawRow(single);
}

// Redraws nothing.
void Qv_ListView::ClearSelection() {
    for (const int row : selection_) SetRowState(row, Qv_RowState::Normal);
    selection_.clear();
}

void Qv_ListView::SetCurrentRow(int row) {
    ClearSelection();
    const int previous = std::exchange(currentRow_, IsValidCell(row) ? row : 0);
    SetRowState(previous, Qv_RowState::Normal);
    SetRowState(currentRow_, Qv_RowState::Selected);
    const Qv_Observer self(this);
    NotifyIfVisible(previous);
    if (self) NotifyIfVisible(currentRow_);
}

bool Qv_ListView::AddToSelection(int row) {
    if (!IsValidCell(row) || SingleSelect()) return false;
    if (FindInSelection(row) != 0) return true;
    selection_.push_back(row);
    SetRowState(row, Qv_RowState::Selected);
    NotifyIfVisible(row);
    return true;
}

bool Qv_ListView::RemoveFromSelection(int row) {
    if (!IsValidCell(row)) return false;
    if (std::erase(selection_, row) == 0) return true;
    SetRowState(row, Qv_RowState::Normal);
    NotifyIfVisible(row);
    return true;
}

int Qv_ListView::FindInSelection(int row) const {
    const auto found = std::ranges::find(selection_, row);
    return found == selection_.end() ? 0 : static_cast<int>(found - selection_.begin()) + 1;
}
