#include "app/windows/result_list.h"

namespace {

constexpr int kFirstDataColumn = 2;
constexpr auto kCentred = Gdiplus::StringAlignmentCenter;
constexpr Qv_ListColumnOptions kColumns[] = {
    {.title = "编号", .width = 20, .alignment = kCentred},
    {.title = "证券代码", .width = 60, .alignment = kCentred},
    {.title = "数据号", .width = 40, .alignment = kCentred},
    {.title = "日期", .width = 80, .alignment = kCentred},
    {.title = "主题", .width = 510},
};

}  // namespace

void ResultList::Create(HWND window) {
    list_.Create(window, 10, 30, 728, 415,
                 {.noHeader = true,
                  .gridLines = Qv_GridLines::Rows,
                  .textColor = Qv_ArgbFromRgb(kLightText),
                  .selectedBackColor = Qv_ArgbFromRgb(kBlack, 40),
                  .backColor = Qv_ArgbFromRgb(kPanelGrey),
                  .border = Qv_BorderStyle::Sunken});
    // A list's first column cannot be centred, so it is an empty one.
    list_.InsertColumn({.width = 0});
    for (const Qv_ListColumnOptions& column : kColumns) list_.InsertColumn(column);
    rowImages_.ApplyTo(list_);
    list_.SetZOrder(Qv_ZOrder::Bottom);
}

void ResultList::Append(const DataRow& row) {
    AppendCells(row, true);
}

void ResultList::Replace(const DataTable& rows) {
    Clear();
    for (const DataRow& row : rows) AppendCells(row, false);
    list_.Redraw();
}

DataTable ResultList::Rows() const {
    DataTable rows;
    DataRow row;
    for (int number = 1; number <= list_.GetRowCount(); ++number) {
        for (int column = kFirstDataColumn; const auto cell : kDataCells)
            row.*cell = list_.GetCellText(number, column++);
        rows.Append(row);
    }
    return rows;
}

void ResultList::AppendCells(const DataRow& row, bool redraw) {
    const int number = list_.InsertRow();
    for (int column = kFirstDataColumn; const auto cell : kDataCells) {
        list_.SetCellText(number, column++, row.*cell, redraw);
    }
}
