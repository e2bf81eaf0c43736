// A list of rows of text cells, with optional header, icons and check boxes, and two scroll bars of its own.
// Rows and columns are 1-based and 0 is none; with a bad index a call changes nothing and gives 0, false or no text.
// Rectangles are in canvas coordinates, but a row's is relative to the rows area and ignores horizontal scrolling.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/controls/control_font.h"
#include "ui/controls/list_view/list_options.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/control.h"
#include "ui/core/text_drawing.h"

// windows.h would rename the search to its own FindTextW.
#undef FindText

// Requests that the list makes of itself.
inline constexpr UINT QVM_LV_ROW_CHANGED = 4102;  // wParam: Qv_RowChange; lParam: the row
inline constexpr UINT QVM_LV_ROWS_CLEARED = 4105;
inline constexpr UINT QVM_LV_SCROLL_TO = 4115;  // lParam: the vertical position
inline constexpr UINT QVM_LV_UPDATE_SCROLL = 4116;
inline constexpr UINT QVM_LV_REBUILD = 4122;  // lParam: 1 when the rows changed along with the header

enum class Qv_RowChange { Redraw = 0, Inserted = 1, Deleted = 2 };

struct Qv_ListViewColumn {
    std::string title;
    Gdiplus::StringAlignment alignment;
    int width;
    int image;
};

struct Qv_ListHit {
    int row = 0;
    int column = 1;

    bool operator==(const Qv_ListHit&) const = default;
};

class Qv_ListView : public Qv_Control {
public:
    ~Qv_ListView() override;

    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height,
                            const Qv_ListViewOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;
    // The images' heights set those of header and rows. Nothing is redrawn, so this belongs before the first row.
    void SetImageLists(const Qv_ListImageLists& lists);
    // Whether each index that is given exists.
    bool IsValidCell(std::optional<int> row = std::nullopt, std::optional<int> column = std::nullopt) const;

    // Columns. The first one inserted is near-aligned, whatever it asks for.
    int InsertColumn(const Qv_ListColumnOptions& options = {});
    bool DeleteColumn(int column);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    std::string GetColumnTitle(int column) const;
    void SetColumnTitle(int column, std::string_view title);
    int GetColumnWidth(int column) const;
    // Shows once the caller is back in a message loop.
    bool SetColumnWidth(int column, int width);
    int GetColumnImage(int column) const;
    bool SetColumnImage(int column, int image);

    // Rows and cells. A list without columns takes no row.
    int InsertRow(const Qv_ListRowOptions& options = {});
    bool DeleteRow(int row);
    void DeleteAllRows();
    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    void SetCellText(int row, int column, std::string_view text, bool redraw = true);
    std::string GetCellText(int row, int column = 1) const;
    bool SetCellImage(int row, int column, int image, bool redraw = false);
    int GetCellImage(int row, int column) const;
    bool SetRowData(int row, LPARAM data);
    LPARAM GetRowData(int row) const;
    void SetRowTextColor(int row, Qv_Argb color, bool redraw = true);
    // Gives the state after the call. The check callback is the mouse's alone.
    bool SetCheck(int row, bool checked);
    bool GetCheck(int row) const;
    int FindText(std::string_view text, const Qv_ListSearchOptions& options = {}) const;
    int FindRowData(LPARAM data, int start = 1) const;
    // Brings a row that is wholly out of view to the bottom edge.
    bool EnsureVisible(int row);

    // Selection. With single selection the selected row is the current one, and the list of selected rows is empty.
    void SetCurrentRow(int row);
    int CurrentRow() const { return currentRow_; }
    void SetSingleSelect(bool single) { options_.singleSelect = single; }
    bool SingleSelect() const { return options_.singleSelect; }
    // The row under the pointer becomes the current one.
    void SetHoverSelect(bool hoverSelect) { hoverSelect_ = hoverSelect; }
    bool HoverSelect() const { return hoverSelect_; }
    bool AddToSelection(int row);
    bool RemoveFromSelection(int row);
    // In the order of their selection.
    std::vector<int> GetSelectedRows() const { return selection_; }
    int GetSelectedCount() const { return static_cast<int>(selection_.size()); }
    // The row's 1-based place among the selected rows, or 0.
    int FindInSelection(int row) const;
    bool IsRowSelected(int row) const { return RowState(row) == Qv_RowState::Selected; }
    // Redraws nothing.
    void SetRowState(int row, Qv_RowState state);
    Qv_RowState RowState(int row) const;

    // Callbacks; an empty one unbinds. Any of them may change or destroy the list.
    // These two: the button is released over the current row, or over no row while none is current.
    void SetClickCallback(Qv_ListCallback callback) { clickCallback_ = std::move(callback); }
    void SetRightClickCallback(Qv_ListCallback callback) { rightClickCallback_ = std::move(callback); }
    // Before the selection changes, by a press or by hovering.
    void SetRowPressCallback(Qv_ListCallback callback) { pressCallback_ = std::move(callback); }
    void SetCheckCallback(Qv_ListCallback callback) { checkCallback_ = std::move(callback); }

    // Geometry. Takes a point in the host window's client coordinates.
    Qv_ListHit HitTest(int x, int y) const;
    Qv_RectF GetRowRect(int row) const;
    // The first row of the line that lies `y` pixels down the content.
    int RowFromOffset(int y) const;
    int FirstVisibleRow() const { return RowFromOffset(scrollY_); }
    // The last place for a row, which may lie beyond the last row.
    int LastVisibleRow() const;
    int RowHeight() const { return rowHeight_; }
    int ContentWidth() const { return contentWidth_; }
    int ContentHeight() const { return LineCount(GetRowCount()) * rowHeight_; }
    const Qv_RectF& RowsViewport() const { return viewport_; }
    const Qv_ScrollBar& HorizontalBar() const { return horizontalBar_; }
    const Qv_ScrollBar& VerticalBar() const { return verticalBar_; }

    // False, and nothing is drawn, for a row out of view.
    bool RedrawRow(int row);
    bool RedrawRowsFrom(int row);

protected:
    // Sees every message first; an answer keeps it from the list.
    virtual LRESULT OnMessage(UINT code, WPARAM wParam, LPARAM lParam);
    // The list itself takes no keys, and ignores the result.
    virtual int OnKeyDown(WPARAM key, LPARAM keyData);
    virtual void OnLayout(const Qv_RectF& inner, const Qv_RectF& header, const Qv_RectF& rowsArea);

    void PaintDeferred() override;

private:
    // Everything that drawing a row's cell needs to know.
    struct CellLook;

    // list_view.cpp
    void OnCreate();
    void OnResized();
    void OnDestroy();
    void OnRebuild(bool rowsToo);
    void FireEvent(Qv_ListCallback callback, int row, bool checked = false);
    bool IsReport() const { return options_.view == Qv_ListViewMode::Report; }
    bool IsGrid() const { return options_.view == Qv_ListViewMode::Grid; }
    bool IsValidColumn(int column) const { return IsValidCell(std::nullopt, column); }

    // list_rows.cpp
    void NotifyRowChanged(int row, Qv_RowChange change = Qv_RowChange::Redraw);
    void NotifyIfVisible(int row);
    void OnRowChanged(Qv_RowChange change, int row);
    void OnRowsCleared();
    void RenumberFrom(int row, int shift);

    // list_layout.cpp
    void Layout();
    void UpdateViewport();
    int ColumnsWidth() const;
    void UpdateContentWidth(const Qv_RectF& singleColumnArea);
    int LineCount(int rows) const { return (rows + cellsPerLine_ - 1) / cellsPerLine_; }
    bool IsRowVisible(int row) const { return row >= FirstVisibleRow() && row <= LastVisibleRow(); }
    Qv_RectF CellBox(int row, int column, int left) const;
    Qv_RectF CheckRect(int row) const;
    void CreateScrollBars();
    void PlaceScrollBars();
    void UpdateHorizontalBar(int scrolledWidth);
    void UpdateVerticalBar();
    void RequestScrollUpdate();
    int VerticalRange() const;
    void ScrollHorizontal(int position);
    void ScrollVertical(int position);
    void ScrollTo(int position);

    // list_painting.cpp
    void RenderBackground();
    void RenderHeader(bool recreate);
    void DrawHeaderCell(Gdiplus::Graphics& graphics, const Qv_ListViewColumn& column, const Qv_RectF& box);
    void CreateRowsCache();
    void RenderRows(int first, int last);
    void DrawRow(Gdiplus::Graphics& graphics, int row);
    void DrawReportCells(Gdiplus::Graphics& graphics, int row, Qv_Argb textColor);
    void DrawSingleCell(Gdiplus::Graphics& graphics, int row, const Qv_RectF& box, Qv_Argb textColor);
    void DrawGridLines(Gdiplus::Graphics& graphics, const Qv_RectF& rowRect) const;
    void DrawFocusCue();
    Qv_IconTextRects DrawIcon(Gdiplus::Graphics& graphics, const CellLook& cell);
    void DrawCellText(Gdiplus::Graphics& graphics, const CellLook& cell, const Qv_RectF& rect);
    void Compose();
    void RepaintRows();
    void PatchRows(int first, int last);

    // list_input.cpp
    void OnPointerMove(int x, int y);
    void EndHover();
    void OnPress(int x, int y, bool leftButton);
    void OnRelease(int x, int y, const Qv_ListCallback& callback);
    void OnWheel(int delta);
    void ShowRowState(int row, Qv_RowState state);
    void SelectSingle(int row);
    void ToggleSelected(int row);
    void SelectRangeTo(int row);
    void SelectOnly(int row);
    void ClearSelection();

    Qv_ListViewOptions options_;
    Qv_ControlFont font_;
    Qv_StringFormat format_;
    HIMAGELIST headerImages_ = nullptr;
    HIMAGELIST rowImages_ = nullptr;
    bool hoverSelect_ = false;
    Qv_ListCallback clickCallback_;
    Qv_ListCallback rightClickCallback_;
    Qv_ListCallback pressCallback_;
    Qv_ListCallback checkCallback_;

    std::vector<Qv_ListViewColumn> columns_;
    std::deque<Qv_ListViewRow> rows_;  // grows without ever moving the rows or holding them twice
    std::vector<int> selection_;
    int currentRow_ = 0;
    Qv_ListHit hover_;

    Qv_RectF headerRect_;
    Qv_RectF rowsArea_;
    Qv_RectF viewport_;  // the rows area less the scroll bars that show
    int rowHeight_ = 1;
    int cellWidth_ = 0;     // grid view
    int cellsPerLine_ = 1;  // grid view
    int contentWidth_ = 0;

    Qv_ScrollBar horizontalBar_;
    Qv_ScrollBar verticalBar_;
    int scrollX_ = 0;  // pixels of content to the left of the viewport
    int scrollY_ = 0;  // and above it
    bool scrollUpdatePosted_ = false;

    // A change redraws one cache, or one row of one, and the caches are then composed on the canvas.
    Qv_BitmapPtr backgroundCache_;
    Qv_BitmapPtr headerCache_;
    Qv_BitmapPtr rowsCache_;  // the whole width of the content, but only the rows in view
};
