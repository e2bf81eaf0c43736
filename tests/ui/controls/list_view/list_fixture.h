// A list at (10, 10) whose rows area is 300 by 200: ten rows of the default font.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/controls/list_view/list_view.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ListTest : public HostTest {
protected:
    static constexpr int kRowHeight = 20;
    static constexpr int kAreaStart = 12;  // in the window, across and down
    static constexpr int kAcross = 60;

    // With columns of 100 and 150, and rows whose texts are their numbers.
    void Create(int rows, const Qv_ListViewOptions& options = {.noHeader = true}) {
        list.Destroy();
        list.Create(window, 10, 10, 304, 204, options);
        list.InsertColumn({.title = "One", .width = 100});
        list.InsertColumn({.title = "Two", .width = 150});
        for (int row = 1; row <= rows; ++row) list.InsertRow({.text = std::to_string(row)});
        Pump();
        list.Redraw();
    }

    // The middle of the line that is the `line`th from the top of the view.
    static int LineY(int line) { return kAreaStart + (line - 1) * kRowHeight + kRowHeight / 2; }
    void ClickLine(int line) const { Click(kAcross, LineY(line)); }

    std::vector<int> RowsIn(Qv_RowState state) const {
        std::vector<int> rows;
        for (int row = 1; row <= list.GetRowCount(); ++row) {
            if (list.RowState(row) == state) rows.push_back(row);
        }
        return rows;
    }

    // The canvas inside the rows area, less the two outer pixels, on which a patched row shows the frame's inner line.
    std::vector<Qv_Argb> Look() const {
        std::vector<Qv_Argb> pixels;
        for (int y = 4; y < list.Height() - 2; ++y) {
            for (int x = 4; x < list.Width() - 2; ++x) pixels.push_back(CanvasPixel(list, x, y));
        }
        return pixels;
    }

    // Whether the canvas already shows what a full repaint would.
    bool IsUpToDate() {
        const std::vector<Qv_Argb> before = Look();
        list.Redraw();
        return Look() == before;
    }

    Qv_ListView list;
};
