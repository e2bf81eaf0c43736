#include "app/windows/formula_window.h"

#include "app/windows/look.h"
#include "base/gbk.h"

void FormulaWindow::Open(const FormulaTemplate& formula) {
    auto look = PictureLook("formula_background.png", Qv_CaptionFlags::Title | Qv_CaptionFlags::Close, 255);
    look.backgroundColor = QV_NO_COLOR;
    if (!Load({.width = 700, .height = 300, .title = formula.title}, look)) return;
    SetWindowTextW(Window(), GbkToWide(formula.title).c_str());
    textEdit_.SetText(formula.text);
    keys_ = formula.keys;
    Show(Qv_ShowAnimation::Fade);
}

void FormulaWindow::BuildControls() {
    textEdit_.Create(Window(), 20, 40, 667, 248,
                     {.textColor = Qv_ArgbFromRgb(kLightText, 200),
                      .backColor = Qv_ArgbFromRgb(kBlack, 5),
                      .fontSize = 12,
                      .multiLine = true,
                      .mode = Qv_EditMode::ReadOnly,
                      .border = Qv_BorderStyle::None});
    CreateGreyButton(importButton_, Window(), 550, 9, 70, 23, "导入公式", [this] {
        if (!ImportFormula(keys_)) notice_.OpenModal(kOpenTdxNotice);
    });
}
