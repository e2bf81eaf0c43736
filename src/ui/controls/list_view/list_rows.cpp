// The list view's rows and cells, and searching them.
#include <algorithm>

#include "base/gbk.h"
#include "ui/controls/list_view/list_view.h"

int Qv_ListView::InsertRow(const Qv_ListRowOptions& options) {
    const int end = GetRowCount() + 1;
    const int row = options.position.value_or(end);
    if (columns_.empty() || row < 1 || row > end) return 0;

    Qv_ListViewRow& record = *rows_.emplace(rows_.begin() + (row - 1));
    record.cells.SetText(1, options.text);
    record.cells.SetImage(1, options.icon);
    record.data = options.data;
    record.indent = options.indent;
    record.textColor = options.textColor.value_or(options_.textColor);

    if (row < end) RenumberFrom(row, 1);
    RequestScrollUpdate();
    if (options.redraw && IsRowVisible(row)) NotifyRowChanged(row, Qv_RowChange::Inserted);
    return row;
}

bool Qv_ListView::DeleteRow(int row) {
    if (!IsValidCell(row)) return false;
    rows_.erase(rows_.begin() + (row - 1));
    std::erase(selection_, row);
    if (currentRow_ == row) currentRow_ = 0;
    if (hover_.row == row) hover_ = {};
    RenumberFrom(row, -1);

    const Qv_Observer self(this);
    SendEvent(QVM_LV_UPDATE_SCROLL);
    if (self) NotifyRowChanged(row, Qv_RowChange::Deleted);
    return true;
}

void Qv_ListView::DeleteAllRows() {
    rows_.clear();
    selection_.clear();
    hover_ = {};
    currentRow_ = scrollX_ = scrollY_ = 0;
    SendEvent(QVM_LV_ROWS_CLEARED);
}

void Qv_ListView::RenumberFrom(int row, int shift) {
    const auto renumber = [=](int& index) {
        if (index >= row) index += shift;
    };
    std::ranges::for_each(selection_, renumber);
    renumber(currentRow_);
    renumber(hover_.row);
}

void Qv_ListView::SetCellText(int row, int column, std::string_view text, bool redraw) {
    if (!IsValidCell(row, column)) return;
    rows_[row - 1].cells.SetText(column, text);
    if (redraw) NotifyIfVisible(row);
}

std::string Qv_ListView::GetCellText(int row, int column) const {
    return IsValidCell(row, column) ? std::string(rows_[row - 1].cells.Text(column)) : std::string();
}

bool Qv_ListView::SetCellImage(int row, int column, int image, bool redraw) {
    if (!IsValidCell(row, column)) return false;
    rows_[row - 1].cells.SetImage(column, image);
    if (redraw) NotifyIfVisible(row);
    return true;
}

int Qv_ListView::GetCellImage(int row, int column) const {
    return IsValidCell(row, column) ? rows_[row - 1].cells.Image(column) : 0;
}

bool Qv_ListView::SetRowData(int row, LPARAM data) {
    if (!IsValidCell(row)) return false;
    rows_[row - 1].data = data;
    return true;
}

LPARAM Qv_ListView::GetRowData(int row) const {
    return IsValidCell(row) ? rows_[row - 1].data : 0;
}

void Qv_ListView::SetRowTextColor(int row, Qv_Argb color, bool redraw) {
    if (!IsValidCell(row)) return;
    rows_[row - 1].textColor = color;
    if (redraw) NotifyIfVisible(row);
}

bool Qv_ListView::SetCheck(int row, bool checked) {
    if (!IsValidCell(row)) return false;
    if (std::exchange(rows_[row - 1].checked, checked) != checked) NotifyRowChanged(row);
    return checked;
}

bool Qv_ListView::GetCheck(int row) const {
    return IsValidCell(row) && rows_[row - 1].checked;
}

int Qv_ListView::FindText(std::string_view text, const Qv_ListSearchOptions& options) const {
    const bool anyColumn = options.column == kAnyColumn;
    const int firstColumn = anyColumn ? 1 : options.column;
    const int lastColumn = anyColumn && IsReport() ? GetColumnCount() : firstColumn;
    for (int row = options.start; IsValidCell(row, firstColumn); ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::string_view cell = rows_[row - 1].cells.Text(column);
            if (options.exact ? cell == text : SearchText(cell, text) != std::string_view::npos) return row;
        }
    }
    return 0;
}

int Qv_ListView::FindRowData(LPARAM data, int start) const {
    for (int row = start; IsValidCell(row); ++row) {
        if (rows_[row - 1].data == data) return row;
    }
    return 0;
}

bool Qv_ListView::EnsureVisible(int row) {
    if (!IsValidCell(row)) return false;
    if (IsRowVisible(row)) return true;
    const int position = LineCount(row) * rowHeight_ - static_cast<int>(viewport_.height);
    SendEvent(QVM_LV_SCROLL_TO, 0, std::max(0, position));
    return true;
}

void Qv_ListView::NotifyRowChanged(int row, Qv_RowChange change) {
    SendEvent(QVM_LV_ROW_CHANGED, static_cast<WPARAM>(change), row);
}

void Qv_ListView::NotifyIfVisible(int row) {
    if (IsRowVisible(row)) NotifyRowChanged(row);
}

void Qv_ListView::OnRowChanged(Qv_RowChange change, int row) {
    if (change == Qv_RowChange::Redraw) {
        RedrawRow(row);
    } else if (!RedrawRowsFrom(row) && row < FirstVisibleRow()) {
        RepaintRows();
    }
}

void Qv_ListView::OnRowsCleared() {
    horizontalBar_.SetPosition(0);
    UpdateVerticalBar();
    RepaintRows();
}
