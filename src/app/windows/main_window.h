// The main window, with its menus and tray icons. It lays out and shows; what a click means is the application's.
#pragma once

#include <array>
#include <functional>

#include "app/forms/form.h"
#include "app/forms/form_tray_icon.h"
#include "app/windows/item_panel.h"
#include "app/windows/result_list.h"
#include "collect/job_screen.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/label.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/tray_icon.h"

inline constexpr std::string_view kMainWindowTitle = "QuellvaneV3.4";

class MainWindow : public Form {
public:
    struct Actions {
        std::function<void()> start;
        std::function<void()> importRows;
        std::function<void()> exportRows;
        std::function<void()> setDataNumber;
        std::function<void()> chooseFields;
        std::function<void()> stopAndClear;
        std::function<void(Item)> showFormula;
        std::function<void()> closeRequested;  // the window itself stays
        std::function<void()> exitProgram;
    };

    explicit MainWindow(Actions actions) : actions_(std::move(actions)) {}
    ~MainWindow() override { trayIcon_.Remove(); }

    void Open(std::span<const ItemTableRow> items);

    using Form::Host;
    ItemPanel& Items() { return items_; }
    ResultList& Results() { return results_; }

    bool AutoUpdateTicked() const { return autoUpdateCheck_.Checked(); }
    bool SelectAllTicked() const { return selectAllCheck_.Checked(); }
    std::string ExportColumns() const { return exportColumnsEdit_.Text(); }
    void SetExportColumns(std::string_view spec) { exportColumnsEdit_.SetText(std::string(spec)); }
    void SetStartCaption(std::string_view caption) { startButton_.SetCaption(caption); }
    void ShowProgress(const JobProgress& progress);

private:
    void BuildControls() override;
    void BuildCheckBoxes();
    void BuildExportColumnsEdit();
    void BuildProgress();
    void BuildMenus();
    void SetCaptionButtonTips();
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void MinimiseToTray();
    void RestoreFromTray();

    Actions actions_;
    ResultList results_;
    std::array<Qv_ImageBox, 3> resultEdges_;
    Qv_CheckBox autoUpdateCheck_;
    Qv_CheckBox selectAllCheck_;
    Qv_CheckBox reverseSelectCheck_;
    ItemPanel items_;
    Qv_EditBox exportColumnsEdit_;
    std::array<Qv_ImageBox, 4> editEdges_;
    Qv_ProgressBar jobProgressBar_;
    Qv_Label jobCountLabel_;
    Qv_Label jobPercentLabel_;
    Qv_Button startButton_;
    Qv_Button importButton_;
    Qv_Button exportButton_;
    Qv_Menu itemListMenu_;
    Qv_Menu trayMenu_;
    Qv_TrayIcon trayIcon_;
    FormTrayIcon minimisedIcon_;
};
