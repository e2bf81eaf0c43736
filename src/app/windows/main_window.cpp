#include "app/windows/main_window.h"

#include "ui/controls/caption_button.h"
#include "ui/core/popup_window.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 455;

std::optional<Qv_CaptionKind> CaptionButtonKind(const Qv_Control* control) {
    if (!control || control->Kind() != Qv_ControlKind::CaptionButton) return std::nullopt;
    return static_cast<const Qv_CaptionButton*>(control)->GetKind();
}

}  // namespace

void MainWindow::Open(std::span<const ItemTableRow> items) {
    const auto look = GreyLook(Qv_CaptionFlags::Defaults | Qv_CaptionFlags::Settings);
    if (!Load({.width = kWidth, .height = kHeight, .title = kMainWindowTitle}, look)) return;
    items_.AppendRows(items);
    trayIcon_.Add(Window(), kMainWindowTitle);
    Show(Qv_ShowAnimation::Fade);
}

void MainWindow::ShowProgress(const JobProgress& progress) {
    jobProgressBar_.SetValue(progress.percent);
    const bool lengthChanges = progress.countText.size() != jobCountLabel_.TextBytes().size();
    jobCountLabel_.SetText(progress.countText);
    if (lengthChanges) EmboldenIfItFits(jobCountLabel_, jobProgressBar_.Left() - jobCountLabel_.Left());
    jobPercentLabel_.SetText(progress.percentText);
}

// In drawing order.
void MainWindow::BuildControls() {
    const HWND window = Window();
    const Qv_GatherScope oneFrame(Host());
    results_.Create(window);
    BuildCheckBoxes();
    resultEdges_[0].CreateFromBytes(window, 737, 30, 2, 415, Picture("line_2x415.jpg"));
    resultEdges_[1].CreateFromBytes(window, 738, 30, 277, 1, Picture("line_237x2.jpg"));
    resultEdges_[2].CreateFromBytes(window, 10, 444, 728, 1, Picture("line_1006x1.jpg"));
    items_.Create(window, actions_.showFormula, [this] { itemListMenu_.Popup(Window()); });
    BuildExportColumnsEdit();
    BuildProgress();
    CreateGreyButton(startButton_, window, 927, 412, 80, 23, "开 始", actions_.start);
    CreateGreyButton(importButton_, window, 748, 412, 60, 23, "导 入", actions_.importRows);
    CreateGreyButton(exportButton_, window, 829, 412, 60, 23, "导 出", actions_.exportRows);

    BuildMenus();
    SetCaptionButtonTips();
    Host().SetClickHandler([this](const Qv_InputEvent& click) {
        if (CaptionButtonKind(click.control) == Qv_CaptionKind::Settings) trayMenu_.Popup(Window());
    });
}

void MainWindow::BuildCheckBoxes() {
    const Qv_ButtonOptions halo = {.textColor = Qv_ArgbFromRgb(kLightText), .textEffect = Qv_TextEffect::Halo};
    autoUpdateCheck_.Create(Window(), 915, 40, 100, 24, "自动更新", halo);
    selectAllCheck_.Create(Window(), 746, 40, 55, 24, "全选", halo);
    reverseSelectCheck_.Create(Window(), 800, 40, 55, 24, "反选", halo);
    BindClick(selectAllCheck_, [this] { items_.SetAllTicked(selectAllCheck_.Checked()); });
    BindClick(reverseSelectCheck_, [this] { items_.SetAllTicked(!reverseSelectCheck_.Checked()); });
}

void MainWindow::BuildExportColumnsEdit() {
    exportColumnsEdit_.Create(Window(), 749, 316, 258, 20,
                              {.textColor = Qv_ArgbFromRgb(kLightText, 150),
                               .backColor = Qv_ArgbFromRgb(kWindowGrey),
                               .border = Qv_BorderStyle::Sunken});
    editEdges_[0].CreateFromBytes(Window(), 749, 313, 257, 2, Picture("line_218x2.jpg"));
    editEdges_[1].CreateFromBytes(Window(), 749, 314, 1, 19, Picture("line_1x19.jpg"));
    editEdges_[2].CreateFromBytes(Window(), 749, 334, 258, 2, Picture("line_218x2.jpg"));
    editEdges_[3].CreateFromBytes(Window(), 1006, 313, 1, 22, Picture("line_1x19.jpg"));
}

void MainWindow::BuildProgress() {
    jobProgressBar_.Create(Window(), 838, 363, 169, 20, {.rounded = true});
    jobCountLabel_.Create(Window(), 745, 366, 100, 16, "[ 0/0 ]",
                          {.textColor = Qv_ArgbFromRgb(kWhite),
                           .fontSize = 12,
                           .fontStyle = Gdiplus::FontStyleBold,
                           .textEffect = Qv_TextEffect::Halo});
    jobPercentLabel_.Create(Window(), 890, 365, 150, 18, "已完成：0%",
                            {.textColor = Qv_ArgbFromRgb(RGB(255, 0, 0)), .fontSize = 12});
}

void MainWindow::BuildMenus() {
    constexpr Qv_Argb kHoverColor = Qv_ArgbFromRgb(RGB(200, 200, 200), 150);
    itemListMenu_.SetHoverColor(kHoverColor);
    itemListMenu_.SetWidth(130);
    itemListMenu_.AddItem("设置数据号", {.action = actions_.setDataNumber});
    itemListMenu_.AddItem("设置保存内容", {.action = actions_.chooseFields});
    itemListMenu_.AddItem("停止删除", {.action = actions_.stopAndClear});

    trayMenu_.SetHoverColor(kHoverColor);
    trayMenu_.SetWidth(115);
    trayMenu_.AddItem("显示窗口", {.action = [this] { ShowWindow(Window(), SW_SHOW); }});
    trayMenu_.AddItem("", {.type = Qv_MenuItemType::Separator});
    trayMenu_.AddItem("退出(&X)", {.action = actions_.exitProgram});
}

void MainWindow::SetCaptionButtonTips() {
    for (Qv_Control* control : Host().TopLevelControls()) {
        const auto kind = CaptionButtonKind(control);
        if (kind == Qv_CaptionKind::Close) control->SetTooltipText("关闭", true);
        if (kind == Qv_CaptionKind::Settings) control->SetTooltipText("系统设置", true);
    }
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            trayIcon_.Remove();
            minimisedIcon_.Remove();
            PostQuitMessage(0);
            break;
        case WM_CLOSE: actions_.closeRequested(); return 0;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) MinimiseToTray();
            break;
        case WM_PRINTCLIENT:  // for the shadow overlay's snapshot
            Host().FlushFrame();
            Qv_CopyArea(reinterpret_cast<HDC>(wParam), Host().BackDC(), {0, 0, kWidth, kHeight});
            return 0;
        case QVM_TRAY_NOTIFY:
            if (lParam == WM_RBUTTONUP) trayMenu_.Popup(Window());
            break;
        case FormTrayIcon::kMessage:
            if (lParam == WM_LBUTTONUP) RestoreFromTray();
            if (lParam == WM_RBUTTONUP || lParam == WM_CONTEXTMENU) trayMenu_.Popup(nullptr);
            return 0;
    }
    return QV_NOT_HANDLED;
}

void MainWindow::MinimiseToTray() {
    ShowWindow(Window(), SW_HIDE);
    minimisedIcon_.Add(Window(), Picture("tray.png"), "Quellvane");
}

void MainWindow::RestoreFromTray() {
    minimisedIcon_.Remove();
    ShowWindow(Window(), SW_RESTORE);
    const Qv_WorkArea screen = Qv_GetWorkArea();
    SetWindowPos(Window(), HWND_TOP, screen.left + (screen.width - kWidth) / 2,
                 screen.top + (screen.height - kHeight) / 2, 0, 0, SWP_NOSIZE);
}
