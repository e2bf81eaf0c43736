// The left half of the main window: the rows of the running job, or of an import.
#pragma once

#include "app/windows/row_images.h"
#include "collect/data_table.h"

class ResultList {
public:
    void Create(HWND window);

    void Append(const DataRow& row);
    void Replace(const DataTable& rows);
    void Clear() { list_.DeleteAllRows(); }
    void ScrollToNewest() { list_.EnsureVisible(list_.GetRowCount()); }

    bool Empty() const { return list_.GetRowCount() == 0; }
    DataTable Rows() const;

private:
    void AppendCells(const DataRow& row, bool redraw);

    RowImages rowImages_{10};
    Qv_ListView list_;
};
