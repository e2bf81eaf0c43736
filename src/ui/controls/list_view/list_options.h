// The choices that shape a list view, its columns and its rows, and what its callbacks are told.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/list_view/list_row.h"
#include "ui/core/drawing.h"
#include "ui/core/image_list.h"

class Qv_Control;
class Qv_ListView;

enum class Qv_ListViewMode {
    Report = 0,  // a line for each row, a cell for each column
    Grid = 1,    // several rows to a line, each as its first cell, the icon above the text
    List = 2,    // a line for each row, with its first cell only
};

enum class Qv_GridLines { None = 0, Rows = 1, Columns = 2, Both = 3 };

// Where a colour is 0 by default, 0 leaves the choice to the list.
struct Qv_ListViewOptions {
    Qv_ListViewMode view = Qv_ListViewMode::Report;
    bool noHeader = false;                  // only the report view has one
    std::optional<Qv_GridLines> gridLines;  // by default both in the report view, none in the others
    bool singleSelect = true;
    bool checkBoxes = false;  // report view only
    Qv_Argb textColor = 0xD2000000;
    Qv_Argb hoverTextColor = 0;
    Qv_Argb selectedTextColor = 0;
    Qv_Argb hoverBackColor = 0;
    Qv_Argb selectedBackColor = 0;
    Qv_Argb backColor = 0xD2FFFFFF;
    Qv_Argb headerTextColor = 0;
    std::optional<std::string> fontName;  // without any of the three, the library's font
    std::optional<int> fontSize;
    std::optional<int> fontStyle;
    std::optional<int> rowHeight;  // by default what the font and the row images need; not for the grid view
    Qv_BorderStyle border = Qv_PlainBorder(0x50000000);
    bool visible = true;
};

// Only those that are given change. They stay their owner's.
struct Qv_ListImageLists {
    std::optional<HIMAGELIST> header;
    std::optional<HIMAGELIST> rows;
};

struct Qv_ListColumnOptions {
    int position = 0;  // 0 appends
    std::string_view title;
    int width = 50;
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    int image = kNoImage;
};

struct Qv_ListRowOptions {
    std::optional<int> position;  // by default the end
    std::string_view text;
    int icon = kNoImage;
    LPARAM data = 0;
    int indent = 0;                    // in widths of a row image
    std::optional<Qv_Argb> textColor;  // by default the list's
    bool redraw = false;
};

// In the report view every column, in the others the first.
inline constexpr int kAnyColumn = -1;

struct Qv_ListSearchOptions {
    int start = 1;
    bool exact = true;  // or else anywhere in the cell
    int column = 1;
};

struct Qv_ListEvent {
    Qv_Control* parent;  // null for a top-level list
    Qv_ListView& list;
    int row;
    bool checked;  // for the check callback only
};

using Qv_ListCallback = std::function<void(const Qv_ListEvent&)>;
