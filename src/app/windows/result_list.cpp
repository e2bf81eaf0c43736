#include "app/windows/result_list.h"

namespace {

struct ResultColumn {
    std::string DataRow::*cell;
    Qv_ListColumnOptions options;
};

constexpr int kFirstDataColumn = 2;
constexpr auto kCentred = Gdiplus::StringAlignmentCenter;
constexpr ResultColumn kColumns[] = {
    {&DataRow::market, {.title = "编号", .width = 20, .alignment = kCentred}},
    {&DataRow::code, {.title = "证券代码", .width = 60, .alignment = kCentred}},
    {&DataRow::dataNumber, {.title = "数据号", .width = 40, .alignment = kCentred}},
    {&DataRow::date, {.title = "日期", .width = 80, .alignment = kCentred}},
    {&DataRow::theme, {.title = "主题", .width = 510}},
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
    for (const ResultColumn& column : kColumns) list_.InsertColumn(column.options);
    rowImages_.ApplyTo(list_);
    list_.SetZOrder(Qv_ZOrder::Bottom);
}

void ResultList::Append(const DataRow& row) {
    AppendCells(row, true);
}

void ResultList::Replace(std::span<const DataRow> rows) {
    Clear();
    for (const DataRow& row : rows) AppendCells(row, false);
    list_.Redraw();
}

std::vector<DataRow> ResultList::Rows() const {
    std::vector<DataRow> rows(list_.GetRowCount());
    for (int number = 1; DataRow & row : rows) {
        for (int index = kFirstDataColumn; const ResultColumn& column : kColumns) {
            row.*column.cell = list_.GetCellText(number, index++);
        }
        ++number;
    }
    return rows;
}

void ResultList::AppendCells(const DataRow& row, bool redraw) {
    const int number = list_.InsertRow();
    for (int index = kFirstDataColumn; const ResultColumn& column : kColumns) {
        list_.SetCellText(number, index++, row.*column.cell, redraw);
    }
}
