// Shows an item's TDX formula for the user to copy, with a button that brings TDX forward.
#pragma once

#include "app/formula_templates.h"
#include "app/windows/notice_window.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_box/edit_box.h"

class FormulaWindow : public Form {
public:
    explicit FormulaWindow(NoticeWindow& notice) : notice_(notice) {}

    void Open(const FormulaTemplate& formula);

private:
    void BuildControls() override;

    NoticeWindow& notice_;
    Qv_EditBox textEdit_;
    Qv_Button importButton_;
    FormulaKeys keys_ = FormulaKeys::AltS;
};
