// What a run needs of the screen. The application fills it in; the engine knows no window.
// Rows, combo items and options count from 1. All texts are GBK.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "collect/data_table.h"
#include "collect/items.h"

struct JobProgress {
    int percent = 0;          // the bar's value
    std::string countText;    // "[12/5000]"
    std::string percentText;  // "已完成：1%"
};

class JobScreen {
public:
    virtual ~JobScreen() = default;

    // The item list.
    virtual void SaveItemTable() = 0;
    virtual int ItemRowCount() const = 0;
    virtual std::string ItemRowName(int row) const = 0;
    virtual bool ItemRowTicked(int row) const = 0;
    virtual void SetItemRowTicked(int row, bool ticked) = 0;
    // Makes it the current row, and the list focusable.
    virtual void SelectItemRow(int row) = 0;
    // The text of the row's last column.
    virtual void SetItemRowState(int row, std::string_view state) = 0;
    // Turns the row's text white.
    virtual void HighlightItemRow(int row) = 0;

    // The combo box on an item's row; the last item has none. Selecting runs no callback.
    virtual int ComboSelection(Item item) const = 0;
    virtual void SetComboSelection(Item item, int selection) = 0;
    virtual void SetComboVisible(Item item, bool visible) = 0;
    // The text of the report-date combo, YYYY-MM-DD.
    virtual std::string ReportDate() const = 0;

    // Opens the field-choice window with the item's saved settings and confirms it, which sets the export columns
    // and the options.
    virtual void ApplySavedFieldChoice(Item item) = 0;
    virtual bool OptionTicked(int option) const = 0;
    virtual std::string ExportColumns() const = 0;
    virtual void SetExportColumns(std::string_view spec) = 0;
    virtual bool AutoUpdateTicked() const = 0;
    virtual bool SelectAllTicked() const = 0;

    // The result list, and the custom-data grid that files are written from.
    virtual void AppendResult(const DataRow& row) = 0;
    virtual void ScrollToNewestResult() = 0;
    virtual void FillCustomDataFromResults() = 0;
    virtual const DataTable& CustomDataRows() const = 0;
    virtual void ClearResultsAndCustomData() = 0;

    virtual void SetStartCaption(std::string_view caption) = 0;
    virtual void ShowProgress(const JobProgress& progress) = 0;
    // Returns at once; the notice closes itself.
    virtual void ShowNotice(std::string_view text) = 0;

    virtual bool StopRequested() const = 0;
    virtual void ClearStopRequest() = 0;

    // Paints now whatever is still waiting to be painted, because requests that block are about to follow.
    virtual void Repaint() = 0;
    // Handles the pending window messages. Called for every record and every holder row, so it must be cheap.
    virtual void Pump() = 0;
    // Lets the time pass while handling window messages.
    virtual void Wait(std::chrono::milliseconds time) = 0;
};
