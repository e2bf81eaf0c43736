// The buffer for everything that leaves or enters through files: the grid of rows, the chosen export columns and the
// running item's options. No user ever sees it.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "app/data/column_settings.h"
#include "collect/data_table.h"

class CustomData {
public:
    const DataTable& Rows() const { return rows_; }
    // The 1-based number of an imported row; empty for a collected one. The index counts from 0.
    std::string RowLabel(size_t index) const;

    // Empties the grid and gives its memory back. The columns and options stay.
    void Clear();
    // Adds collected rows behind whatever the grid holds.
    void Append(DataTable rows);
    void ReplaceWithImported(DataTable rows);

    // Always all five, so that no column stays ticked from the item before.
    void SetColumns(const ColumnTicks& columns) { columns_ = columns; }
    // The ticked columns in their fixed order, such as "编号|股票代码|主题|".
    std::string ExportColumnSpec() const;

    // Sets the first options; those beyond the item's list keep their states.
    void SetOptions(const std::vector<bool>& options);
    // Options count from 1.
    bool OptionTicked(int option) const;

private:
    static constexpr int kOptionCount = 11;

    DataTable rows_;
    size_t importedRowCount_ = 0;  // they come first, since an import replaces all rows
    ColumnTicks columns_ = {};
    std::bitset<kOptionCount> options_;
};
