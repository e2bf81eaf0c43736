#include "app/windows/field_choice_window.h"

#include <algorithm>

namespace {

constexpr size_t kDateColumn = 3;
constexpr int kOptionColumn = 2;

struct ColumnBoxPlace {
    int x, y, width;
};

// Over the squares of the captions' picture.
constexpr std::array<ColumnBoxPlace, kDataColumnCount> kColumnBoxes = {
    {{7, 239, 60}, {53, 239, 74}, {124, 239, 63}, {7, 266, 63}, {53, 266, 63}}};

}  // namespace

void FieldChoiceWindow::Open(const FieldChoice& choice, bool dateBoxEnabled) {
    if (!Load({.width = 200, .height = 350}, GreyLook(Qv_CaptionFlags::Close))) return;
    item_ = choice.item;
    {
        const Qv_GatherScope oneFrame(Host());
        for (size_t column = 0; column < kDataColumnCount; ++column) {
            columnChecks_[column].SetChecked(choice.columns[column]);
        }
        columnChecks_[kDateColumn].SetDisabled(!dateBoxEnabled);

        list_.DeleteAllRows();
        for (const std::string_view option : FieldOfferOf(item_).options) {
            const int row = list_.InsertRow();
            list_.SetCellText(row, kOptionColumn, option);
            list_.SetCheck(row, choice.options[row - 1]);
        }
    }
    Show(Qv_ShowAnimation::Fade);
}

// In drawing order, but for the buttons, which come first and last for the Tab key.
void FieldChoiceWindow::BuildControls() {
    const HWND window = Window();
    boxCaptions_.CreateFromBytes(window, 10, 232, 180, 64, Picture("field_box_captions.png"));
    CreateGreyButton(confirmButton_, window, 25, 308, 60, 22, "确 定", [this] {
        actions_.confirm(ShownChoice());
        Close();
    });
    for (size_t column = 0; column < kDataColumnCount; ++column) {
        const auto [x, y, width] = kColumnBoxes[column];
        columnChecks_[column].Create(window, x, y, width, 23, "");
        BindClick(columnChecks_[column], [this] { actions_.columnsChanged(ShownChoice().columns); });
    }
    CreateGreyButton(cancelButton_, window, 110, 308, 60, 22, "取 消", [this] { Close(); });
    BuildList();
    frame_[0].CreateFromBytes(window, 10, 30, 180, 25, Picture("field_list_caption.jpg"));
    frame_[1].CreateFromBytes(window, 10, 212, 180, 25, Picture("field_column_caption.jpg"));
    frame_[2].CreateFromBytes(window, 10, 212, 180, 1, Picture("line_237x2.jpg"));
    frame_[3].CreateFromBytes(window, 189, 30, 1, 200, Picture("line_2x415.jpg"));
}

void FieldChoiceWindow::BuildList() {
    list_.Create(Window(), 10, 55, 180, 158,
                 {.noHeader = true,
                  .gridLines = Qv_GridLines::Rows,
                  .checkBoxes = true,
                  .textColor = Qv_ArgbFromRgb(kBlack, 130),
                  .hoverTextColor = Qv_ArgbFromRgb(kBlack, 220),
                  .selectedTextColor = Qv_ArgbFromRgb(kBlack),
                  .hoverBackColor = Qv_ArgbFromRgb(kWhite, 30),
                  .selectedBackColor = Qv_ArgbFromRgb(kWhite, 60),
                  .backColor = Qv_ArgbFromRgb(kLightText, 100),
                  .border = Qv_BorderStyle::Sunken});
    list_.InsertColumn({.title = "序号", .width = 20});
    list_.InsertColumn({.title = "项目名称", .width = 150});
    rowImages_.ApplyTo(list_);
}

FieldChoice FieldChoiceWindow::ShownChoice() const {
    FieldChoice choice = {.item = item_};
    std::ranges::transform(columnChecks_, choice.columns.begin(), &Qv_CheckBox::Checked);
    for (int row = 1; row <= list_.GetRowCount(); ++row) choice.options.push_back(list_.GetCheck(row));
    return choice;
}
