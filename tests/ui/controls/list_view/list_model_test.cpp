/*
 * Checks the data behind a list: cells, columns, selection, searches, and the hooks open to a
 * derived class. Rows and columns count from 1, and an insert returns the new index, or 0 if it
 * fails. Cells have to move with their columns, and the selected, current and hovered rows with
 * their content, whenever something before them is inserted or deleted.
 */
#include "list_fixture.h"

namespace {

using ListModelTest = ListTest;

std::vector<std::string> Texts(const Qv_ListView& list, int row) {
    std::vector<std::string> texts;
    for (int column = 1; column <= list.GetColumnCount(); ++column) texts.push_back(list.GetCellText(row, column));
    return texts;
}

TEST_F(ListModelTest, CellsFollowTheirColumns) {
    Create(1);
    const std::string longText(70000, 'x');
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(list.InsertColumn(), 3);
    EXPECT_EQ(list.InsertColumn(), 4);
    list.InsertRow({.icon = 7});
    list.SetCellText(2, 4, withZero, false);
    list.SetCellText(2, 2, longText, false);
    list.SetCellImage(2, 3, 5);
    EXPECT_THAT(Texts(list, 2), ElementsAre("", longText, "", withZero));
    list.SetCellText(2, 2, "短");

    EXPECT_EQ(list.InsertColumn({.position = 2, .title = "New"}), 2);
    EXPECT_THAT(Texts(list, 1), ElementsAre("1", "", "", "", ""));
    EXPECT_THAT(Texts(list, 2), ElementsAre("", "", "短", "", withZero));
    // The column added after the row was made holds image 0, while cells that came with the row
    // and got no image hold kNoImage.
    for (int column = 1; const int image : {7, 0, kNoImage, 5, kNoImage})
        EXPECT_EQ(list.GetCellImage(2, column++), image);

    EXPECT_TRUE(list.DeleteColumn(1));
    // Columns have closed up after the first deletion, so 3 is now the one that held image 5.
    EXPECT_TRUE(list.DeleteColumn(3));
    EXPECT_THAT(Texts(list, 2), ElementsAre("", "短", withZero));
    EXPECT_EQ(list.GetCellImage(2, 3), kNoImage);
    EXPECT_EQ(list.GetColumnTitle(1), "New");
    EXPECT_EQ(list.GetColumnWidth(1), 50);
}

TEST_F(ListModelTest, BadIndicesChangeNothing) {
    // There are no columns yet, and a row cannot be inserted without one.
    EXPECT_EQ(list.InsertRow(), 0);
    Create(2);
    // With two rows and two columns, 3 is the first index past the end for both.
    for (const int bad : {-1, 0, 3}) {
        SCOPED_TRACE(bad);
        list.SetCellText(bad, 1, "x");
        list.SetCellText(1, bad, "x");
        list.SetColumnTitle(bad, "x");
        list.SetRowTextColor(bad, kRed);
        // The calls are joined by ||, so a single one that returned true would fail the check.
        EXPECT_FALSE(list.DeleteRow(bad) || list.SetCheck(bad, true) || list.SetRowData(bad, 1) ||
                     list.EnsureVisible(bad) || list.SetCellImage(1, bad, 0) || list.RemoveFromSelection(bad));
        EXPECT_FALSE(list.DeleteColumn(bad) || list.SetColumnWidth(bad, 1) || list.SetColumnImage(bad, 1));
        EXPECT_EQ(list.GetCellText(bad) + list.GetCellText(1, bad) + list.GetColumnTitle(bad), "");
        EXPECT_EQ(list.GetCellImage(bad, 1) + list.GetColumnImage(bad) + list.GetColumnWidth(bad), 0);
    }
    // The next free index is 3, so 4 would leave a gap.
    for (const int position : {-1, 0, 4}) EXPECT_EQ(list.InsertRow({.position = position}), 0);
    for (const int position : {-1, 4}) EXPECT_EQ(list.InsertColumn({.position = position}), 0);
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_THAT(Texts(list, 1), ElementsAre("1", ""));
}

TEST_F(ListModelTest, SelectionCurrentAndHoverRowsFollowInsertsAndDeletes) {
    Create(6, {.noHeader = true, .singleSelect = false});
    ClickLine(2);
    list.AddToSelection(3);
    MouseMove(kAcross, LineY(5));

    EXPECT_EQ(list.InsertRow({.position = 1, .text = "new", .redraw = true}), 1);
    // Rows 2 and 3 have become 3 and 4. The current row is still the one with the text "2", now
    // under number 3.
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(3, 4));
    EXPECT_EQ(list.GetCellText(list.CurrentRow()), "2");
    EXPECT_TRUE(IsUpToDate());
    MouseMove(kAcross, LineY(7));
    // The hovered row had moved down from 5 to 6; if its number had not followed, its highlight
    // would stay on beside row 7.
    EXPECT_THAT(RowsIn(Qv_RowState::Hover), ElementsAre(7));

    list.DeleteRow(1);
    EXPECT_EQ(list.CurrentRow(), 2);
    list.DeleteRow(2);
    // Deleting the current row leaves none current instead of passing to the neighbour, while the
    // other selected row moves up from 3 to 2.
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(2));
    EXPECT_TRUE(IsUpToDate());
    MouseLeave();
    EXPECT_THAT(RowsIn(Qv_RowState::Hover), IsEmpty());
}

TEST_F(ListModelTest, FindsTextsAndData) {
    // Used for both views so that they search the same rows. The first byte of each text serves as
    // the row's data.
    const auto fill = [&] {
        for (const char* text : {"xabc", "abc", "ABC", "丂"}) list.InsertRow({.text = text, .data = text[0]});
        list.SetCellText(3, 2, "other");
    };
    Create(0);
    fill();
    const struct {
        const char* text;
        Qv_ListSearchOptions options;
        int row;
    } cases[] = {
        {"abc", {}, 2},
        {"abc", {.exact = false}, 1},
        {"abc", {.start = 3, .exact = false}, 0},
        {"@", {.exact = false}, 0},  // the second byte of the last row's character
        {"other", {}, 0},
        {"other", {.column = 2}, 3},
        {"other", {.column = kAnyColumn}, 3},
        {"", {.column = 3}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(list.FindText(c.text, c.options), c.row) << &c - cases;
    EXPECT_EQ(list.FindRowData('a'), 2);
    EXPECT_EQ(list.FindRowData('a', 3), 0);

    Create(0, {.view = Qv_ListViewMode::List});
    fill();
    // In this view kAnyColumn does not reach the text in column 2.
    EXPECT_EQ(list.FindText("other", {.column = kAnyColumn}), 0);
    EXPECT_EQ(list.FindText("abc", {.column = kAnyColumn}), 2);
}

TEST_F(ListModelTest, ADerivedListSeesMessagesFirst) {
    struct Derived : Qv_ListView {
        // Any value but QV_NOT_HANDLED ends the handling of the message, so the list itself never
        // sees the press.
        LRESULT OnMessage(UINT code, WPARAM, LPARAM) override { return code == WM_LBUTTONDOWN ? 0 : QV_NOT_HANDLED; }
        int OnKeyDown(WPARAM key, LPARAM) override { return lastKey = static_cast<int>(key); }
        void OnLayout(const Qv_RectF&, const Qv_RectF&, const Qv_RectF& rows) override { rowsArea = rows; }

        int lastKey = 0;
        Qv_RectF rowsArea;
    } derived;
    derived.Create(window, 10, 10, 304, 204);
    derived.InsertColumn();
    derived.InsertRow();
    // The area starts at 25, below the header, and is 204 - 25 - 2 = 177 high.
    EXPECT_EQ(derived.rowsArea, Qv_MakeRectF(2, 25, 300, 177));
    Click(kAcross, 40);
    PressKey(VK_DOWN);
    EXPECT_EQ(derived.lastKey, VK_DOWN);
    // The click was on the first row and would have made it current if the press had reached the
    // list.
    EXPECT_EQ(derived.CurrentRow(), 0);
}

}  // namespace
