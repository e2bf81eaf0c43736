// The screen as plain values. Waits take no time.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "collect/job_screen.h"

// Holds what a job writes to the screen so that tests can read it, and what the user would set so
// that tests can choose it. Row numbers in the calls start at 1, and a wrong number throws through
// at(). The hooks run inside the call that triggers them, so they can change ticks, columns or the
// stop request in the middle of a job.
struct FakeScreen : JobScreen {
    struct Row {
        std::string name;
        bool ticked = false;
        std::string state;
        bool highlighted = false;
        int comboSelection = 1;
        bool comboVisible = true;
    };

    std::vector<Row> rows;
    int currentRow = 0;
    int tableSaves = 0;
    std::string reportDate = "2020-03-31";
    std::string savedColumns = "编号|股票代码|数据号|主题|";
    std::string exportColumns;
    std::set<int> options = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    bool autoUpdate = false;
    bool selectAll = false;
    std::vector<DataRow> results;
    DataTable customData;
    std::string startCaption = "开 始";
    std::vector<JobProgress> progress;
    std::vector<std::string> notices;
    std::vector<int> waits;
    bool stopRequested = false;
    bool markPainted = false;

    // What the user does meanwhile.
    std::function<void()> onPump = [] {};
    std::function<void()> onWait = [] {};
    std::function<void()> onNotice = [] {};

    FakeScreen() {
        for (const std::string_view name : kItemNames) rows.push_back({.name = std::string(name)});
    }

    Row& operator[](Item item) { return rows.at(ItemRow(item) - 1); }

    // The stop entry of the item list's menu.
    void StopAndClear() {
        // With no results the stop is ignored, so calling this twice in a row stops once. The
        // results are cleared at once, but the job itself only gets a flag, which it has to notice
        // at its own next check.
        if (results.empty()) return;
        stopRequested = true;
        ClearResultsAndCustomData();
        startCaption = "开 始";
    }

    void SaveItemTable() override { ++tableSaves; }
    int ItemRowCount() const override { return static_cast<int>(rows.size()); }
    std::string ItemRowName(int row) const override { return rows.at(row - 1).name; }
    bool ItemRowTicked(int row) const override { return rows.at(row - 1).ticked; }
    void SetItemRowTicked(int row, bool ticked) override { rows.at(row - 1).ticked = ticked; }
    void SelectItemRow(int row) override { currentRow = row; }
    void SetItemRowState(int row, std::string_view state) override { rows.at(row - 1).state = state; }
    void HighlightItemRow(int row) override { rows.at(row - 1).highlighted = true; }

    int ComboSelection(Item item) const override { return rows.at(ItemRow(item) - 1).comboSelection; }
    void SetComboSelection(Item item, int selection) override { (*this)[item].comboSelection = selection; }
    void SetComboVisible(Item item, bool visible) override { (*this)[item].comboVisible = visible; }
    std::string ReportDate() const override { return reportDate; }

    // The item makes no difference: each one gets the same savedColumns.
    void ApplySavedFieldChoice(Item) override { exportColumns = savedColumns; }
    bool OptionTicked(int option) const override { return options.contains(option); }
    std::string ExportColumns() const override { return exportColumns; }
    void SetExportColumns(std::string_view spec) override { exportColumns = spec; }
    bool AutoUpdateTicked() const override { return autoUpdate; }
    bool SelectAllTicked() const override { return selectAll; }

    void AppendResult(const DataRow& row) override { results.push_back(row); }
    void ScrollToNewestResult() override {}
    // Adds to the rows already there, so filling twice without clearing doubles them.
    void FillCustomDataFromResults() override {
        for (const DataRow& row : results) customData.Append(row);
    }
    const DataTable& CustomDataRows() const override { return customData; }
    void ClearResultsAndCustomData() override {
        results.clear();
        customData = {};
    }

    void SetStartCaption(std::string_view caption) override { startCaption = caption; }
    void ShowProgress(const JobProgress& shown) override { progress.push_back(shown); }
    void ShowNotice(std::string_view text) override {
        // Stored before the hook runs, so the hook already sees this notice.
        notices.emplace_back(text);
        onNotice();
    }

    bool StopRequested() const override { return stopRequested; }
    void ClearStopRequest() override { stopRequested = false; }

    // Keeps the outcome of the last repaint only. The caption is tested first; once it is 运 行, a
    // row must have been selected, since the initial currentRow of 0 would make at() throw.
    void Repaint() override { markPainted = startCaption == "运 行" && rows.at(currentRow - 1).state == "下载中"; }
    void Pump() override { onPump(); }
    void Wait(std::chrono::milliseconds time) override {
        // Stored before the hook runs: a hook that tests for a size of 2 acts during the second
        // wait.
        waits.push_back(static_cast<int>(time.count()));
        onWait();
    }
};
