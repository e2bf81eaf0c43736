// The main window as a run sees it.
#pragma once

#include <functional>

#include "app/data/custom_data.h"
#include "app/windows/main_window.h"
#include "app/windows/notice_window.h"
#include "collect/job_screen.h"

class RunScreen final : public JobScreen {
public:
    struct Actions {
        std::function<void()> saveItemTable;
        std::function<void(Item)> applySavedFieldChoice;
        std::function<void()> exitProgram;
    };

    RunScreen(MainWindow& window, NoticeWindow& notice, CustomData& customData, Actions actions)
        : window_(window), notice_(notice), customData_(customData), actions_(std::move(actions)) {}

    // Empties the lists and asks the running job to stop.
    void StopAndClear();

    void SaveItemTable() override { actions_.saveItemTable(); }
    int ItemRowCount() const override { return window_.Items().RowCount(); }
    std::string ItemRowName(int row) const override { return window_.Items().Row(row).name; }
    bool ItemRowTicked(int row) const override { return window_.Items().Ticked(row); }
    void SetItemRowTicked(int row, bool ticked) override { window_.Items().SetTicked(row, ticked); }
    void SelectItemRow(int row) override { window_.Items().Select(row); }
    void SetItemRowState(int row, std::string_view state) override { window_.Items().SetState(row, state); }
    void HighlightItemRow(int row) override { window_.Items().Highlight(row); }

    int ComboSelection(Item item) const override;
    void SetComboSelection(Item item, int selection) override;
    void SetComboVisible(Item item, bool visible) override;
    std::string ReportDate() const override { return window_.Items().Combo(Item::EarningsPreview)->Text(); }

    void ApplySavedFieldChoice(Item item) override { actions_.applySavedFieldChoice(item); }
    bool OptionTicked(int option) const override { return customData_.OptionTicked(option); }
    std::string ExportColumns() const override { return window_.ExportColumns(); }
    void SetExportColumns(std::string_view spec) override { window_.SetExportColumns(spec); }
    bool AutoUpdateTicked() const override { return window_.AutoUpdateTicked(); }
    bool SelectAllTicked() const override { return window_.SelectAllTicked(); }

    void AppendResult(const DataRow& row) override { window_.Results().Append(row); }
    void ScrollToNewestResult() override { window_.Results().ScrollToNewest(); }
    void FillCustomDataFromResults() override { customData_.Append(window_.Results().Rows()); }
    const DataTable& CustomDataRows() const override { return customData_.Rows(); }
    void ClearResultsAndCustomData() override;

    void SetStartCaption(std::string_view caption) override { window_.SetStartCaption(caption); }
    void ShowProgress(const JobProgress& progress) override { window_.ShowProgress(progress); }
    void ShowNotice(std::string_view text) override { notice_.Open(text); }

    bool StopRequested() const override { return stopRequested_; }
    void ClearStopRequest() override { stopRequested_ = false; }

    void Repaint() override { window_.Host().FlushFrame(); }
    void Pump() override;
    void Wait(std::chrono::milliseconds time) override;

private:
    MainWindow& window_;
    NoticeWindow& notice_;
    CustomData& customData_;
    Actions actions_;
    bool stopRequested_ = false;
};
