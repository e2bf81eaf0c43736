#include "app/windows/item_panel.h"

namespace {

constexpr int kNameColumn = 2;
constexpr int kNumberColumn = 3;
constexpr int kStateColumn = 4;

constexpr std::array<int, 7> kComboTops = {96, 120, 143, 166, 189, 212, 235};
constexpr int kFormulaChoice = 1;
constexpr int kFirstReportDate = 4;

// The quarter ends from 2020-12-31 back to 2008-09-30.
std::vector<std::string> ReportDates() {
    constexpr const char* kQuarterEnds[] = {"-12-31", "-09-30", "-06-30", "-03-31"};
    std::vector<std::string> dates;
    for (int back = 0; back < 50; ++back) dates.push_back(std::to_string(2020 - back / 4) + kQuarterEnds[back % 4]);
    return dates;
}

std::vector<std::string> ComboChoices(Item item) {
    if (item == Item::EarningsPreview) return ReportDates();
    std::vector<std::string> choices = {" 数据下载"};
    if (item == Item::Holders) choices = {" 流通股东", " 限售解禁", " 机构持股", " 股东户数"};
    if (item == Item::ProfitGap) choices = ReportDates();
    choices.insert(choices.begin(), " 指标公式");
    return choices;
}

}  // namespace

// In drawing order.
void ItemPanel::Create(HWND window, std::function<void(Item)> showFormula, std::function<void()> rightClick) {
    list_.Create(window, 749, 95, 258, 211,
                 {.noHeader = true,
                  .gridLines = Qv_GridLines::Rows,
                  .checkBoxes = true,
                  .textColor = Qv_ArgbFromRgb(kWhite, 130),
                  .hoverTextColor = Qv_ArgbFromRgb(kWhite, 220),
                  .selectedTextColor = Qv_ArgbFromRgb(kWhite),
                  .hoverBackColor = Qv_ArgbFromRgb(kBlack, 30),
                  .selectedBackColor = Qv_ArgbFromRgb(kBlack, 60),
                  .backColor = Qv_ArgbFromRgb(kWindowGrey, 120),
                  .border = Qv_BorderStyle::Flat});
    list_.InsertColumn({.title = "序号", .width = 20});
    list_.InsertColumn({.title = "项目名称", .width = 70});
    list_.InsertColumn({.title = "数据号", .width = 70});
    list_.InsertColumn({.title = "计算个数", .width = 90, .alignment = Gdiplus::StringAlignmentCenter});
    rowImages_.ApplyTo(list_);
    list_.SetRightClickCallback([rightClick = std::move(rightClick)](const Qv_ListEvent&) { rightClick(); });

    edges_[0].CreateFromBytes(window, 749, 305, 257, 2, Picture("line_218x2.jpg"));
    edges_[1].CreateFromBytes(window, 749, 95, 1, 211, Picture("line_2x415.jpg"));
    edges_[2].CreateFromBytes(window, 1006, 95, 1, 211, Picture("line_2x415.jpg"));
    CreateCombos(window, showFormula);
    header_.CreateFromBytes(window, 749, 70, 258, 25, Picture("item_list_header.jpg"));
}

void ItemPanel::CreateCombos(HWND window, const std::function<void(Item)>& showFormula) {
    for (size_t index = 0; index < combos_.size(); ++index) {
        const auto item = static_cast<Item>(index + 1);
        Qv_ComboBox& combo = combos_[index];
        combo.Create(window, 911, kComboTops[index], 90, 22,
                     {.items = ComboChoices(item), .textColor = Qv_ArgbFromRgb(kWindowGrey)});
        if (item == Item::EarningsPreview) {
            combo.SetCurSel(kFirstReportDate);
        } else {
            combo.SetSelChangeCallback([showFormula, item](int choice) {
                if (choice == kFormulaChoice) showFormula(item);
            });
        }
    }
}

void ItemPanel::AppendRows(std::span<const ItemTableRow> rows) {
    for (const ItemTableRow& row : rows) {
        const int number = list_.InsertRow();
        list_.SetCellText(number, kNameColumn, row.name);
        SetNumberCell(number, row.numberCell);
    }
}

std::vector<ItemTableRow> ItemPanel::Rows() const {
    std::vector<ItemTableRow> rows;
    for (int row = 1; row <= RowCount(); ++row) rows.push_back(Row(row));
    return rows;
}

ItemTableRow ItemPanel::Row(int row) const {
    return {list_.GetCellText(row, kNameColumn), list_.GetCellText(row, kNumberColumn)};
}

void ItemPanel::SetNumberCell(int row, std::string_view cell) {
    list_.SetCellText(row, kNumberColumn, cell);
}

void ItemPanel::SetState(int row, std::string_view state) {
    list_.SetCellText(row, kStateColumn, state);
}

void ItemPanel::SetAllTicked(bool ticked) {
    for (int row = 1; row <= RowCount(); ++row) SetTicked(row, ticked);
}

Qv_ComboBox* ItemPanel::Combo(Item item) {
    const size_t index = ItemRow(item) - 1;
    return index < combos_.size() ? &combos_[index] : nullptr;
}
