/*
 * Checks how a list turns clicks, moves, the wheel and keys into selection, check marks, hover and
 * callbacks. The fixture logs the callbacks in the order they come, as a name and a row with a
 * plus if the row is checked, such as "check2+". Row 0 means that no row was hit. IsUpToDate
 * compares the canvas with a full repaint and so catches a change of state that was not drawn.
 */
#include "list_fixture.h"

namespace {

class ListInputTest : public ListTest {
protected:
    ListInputTest() {
        list.SetRowPressCallback(Log("press"));
        list.SetClickCallback(Log("click"));
        list.SetRightClickCallback(Log("right"));
        list.SetCheckCallback(Log("check"));
    }

    // The name is captured by value, because the callback outlives this call.
    Qv_ListCallback Log(const std::string& name) {
        return [this, name](const Qv_ListEvent& event) {
            events.push_back(name + std::to_string(event.row) + (event.checked ? "+" : ""));
        };
    }

    // The key is released again at once, so that later clicks count as plain ones.
    void ClickLineHolding(int key, int line) const {
        SetKeyDown(key, true);
        ClickLine(line);
        SetKeyDown(key, false);
    }

    // Goes by the state the rows are shown in, which includes the current row. GetSelectedRows
    // lists only the multiple selection, so the two can differ.
    std::vector<int> Selected() const { return RowsIn(Qv_RowState::Selected); }

    std::vector<std::string> events;
};

TEST_F(ListInputTest, HitTestFindsRowAndColumn) {
    Create(3);
    EXPECT_EQ(list.HitTest(kAreaStart, kAreaStart), (Qv_ListHit{1, 1}));
    EXPECT_EQ(list.HitTest(kAreaStart + 100, kAreaStart + 20), (Qv_ListHit{2, 1}));
    // Column 1 still owns offset 100, so column 2 starts at 101. The three rows end at 3 * 20 =
    // 60, where the row becomes 0 but the column is still found.
    EXPECT_EQ(list.HitTest(kAreaStart + 101, kAreaStart + 59), (Qv_ListHit{3, 2}));
    EXPECT_EQ(list.HitTest(kAreaStart + 101, kAreaStart + 60), (Qv_ListHit{0, 2}));
    // Offset 280 is right of both columns, which end at 250; the row still counts and the column
    // falls back to 1.
    EXPECT_EQ(list.HitTest(kAreaStart + 280, kAreaStart), (Qv_ListHit{1, 1}));
    EXPECT_EQ(list.HitTest(kAreaStart - 1, kAreaStart), (Qv_ListHit{0, 1}));

    // Cells of 45 by 25, six to a line.
    Create(9, {.view = Qv_ListViewMode::Grid});
    // One cell across and one down is the second cell of the second line: 6 + 2 = 8. Offset 270 is
    // past the sixth cell, and the fourth cell of the second line would be row 10 of 9.
    EXPECT_EQ(list.HitTest(kAreaStart + 45, kAreaStart + 25).row, 8);
    EXPECT_EQ(list.HitTest(kAreaStart + 270, kAreaStart).row, 0);
    EXPECT_EQ(list.HitTest(kAreaStart + 135, kAreaStart + 25).row, 0);
}

TEST_F(ListInputTest, SingleSelectionFollowsEitherButton) {
    Create(5);
    ClickLine(8);
    ClickLine(3);
    RightClick(kAcross, LineY(5));
    ClickLine(8);
    MouseDown(kAcross, LineY(1));
    MouseUp(kAcross, LineY(2));
    for (const int key : {VK_DOWN, VK_END, VK_NEXT}) PressKey(key);
    // A click is reported when the button comes up over the current row. So the empty area gives
    // "click0" only at first, while no row is current, and a press on 1 released over 2 gives no
    // click.
    EXPECT_THAT(events, ElementsAre("click0", "press3", "click3", "press5", "right5", "press1"));
    EXPECT_THAT(Selected(), ElementsAre(1));
    EXPECT_EQ(list.CurrentRow(), 1);
    EXPECT_FALSE(list.AddToSelection(2));
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(ListInputTest, MultiSelectionWithCtrlShiftAndTheRightButton) {
    Create(8, {.noHeader = true, .singleSelect = false});
    ClickLine(4);
    ClickLineHolding(VK_CONTROL, 6);
    // Ctrl on a selected row takes it out again.
    ClickLineHolding(VK_CONTROL, 4);
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(6));
    ClickLine(5);
    EXPECT_TRUE(IsUpToDate());
    ClickLineHolding(VK_SHIFT, 7);
    ClickLineHolding(VK_SHIFT, 2);
    // Row 5 is still the anchor after the first range, so the second replaces 5 to 7 and is listed
    // from the anchor outwards.
    EXPECT_THAT(list.GetSelectedRows(), ElementsAre(5, 4, 3, 2));
    EXPECT_EQ(list.CurrentRow(), 5);

    RightClick(kAcross, LineY(3));
    // A right click inside the selection keeps it, so that a menu can act on all of it; a plain
    // click then reduces it to one row.
    EXPECT_THAT(Selected(), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(events.back(), "right3");
    ClickLine(3);
    EXPECT_THAT(Selected(), ElementsAre(3));
    EXPECT_TRUE(IsUpToDate());

    EXPECT_TRUE(list.AddToSelection(1) && list.AddToSelection(1) && list.RemoveFromSelection(3));
    EXPECT_EQ(list.FindInSelection(1), 1);
    EXPECT_TRUE(IsUpToDate());
    list.SetCurrentRow(8);
    EXPECT_THAT(Selected(), ElementsAre(8));
    // The current row looks selected without being part of the multiple selection, which was
    // emptied.
    EXPECT_EQ(list.GetSelectedCount(), 0);
}

TEST_F(ListInputTest, APressOnTheCheckBoxOnlyTogglesIt) {
    Create(3, {.noHeader = true, .checkBoxes = true});
    ClickLine(1);
    Click(kAreaStart + 1, LineY(2));
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_TRUE(IsUpToDate());
    RightClick(kAreaStart + 17, LineY(2));
    // Setting the check from code calls no callback, so nothing is logged for it.
    EXPECT_TRUE(list.SetCheck(3, true));
    EXPECT_EQ(list.CurrentRow(), 1);
    Click(kAreaStart + 18, LineY(3));
    list.SetLeft(40);
    // The list has moved by 30 and its area now starts at 42, so x = 47 is 5 pixels in and hits
    // the check box. Row 3 is current, hence a "click3" follows the "check3".
    Click(kAreaStart + 35, LineY(3));
    EXPECT_THAT(events, ElementsAre("press1", "click1", "check2+", "check2", "press3", "click3", "check3", "click3"));
}

TEST_F(ListInputTest, HoverLightsARowOrSelectsIt) {
    Create(3);
    list.SetCurrentRow(2);
    for (const int line : {1, 2, 3}) MouseMove(kAcross, LineY(line));
    // Row 2 was passed on the way but, being current, it keeps its selected look.
    EXPECT_THAT(RowsIn(Qv_RowState::Hover), ElementsAre(3));
    MouseMove(kAcross, LineY(5));
    EXPECT_THAT(RowsIn(Qv_RowState::Normal), ElementsAre(1, 3));
    EXPECT_THAT(events, IsEmpty());

    list.SetHoverSelect(true);
    for (const int line : {1, 1, 2, 3}) MouseMove(kAcross, LineY(line));
    // The second move within row 1 must not press it again.
    EXPECT_THAT(events, ElementsAre("press1", "press2", "press3"));
    EXPECT_THAT(Selected(), ElementsAre(3));
}

TEST_F(ListInputTest, TheTooltipIsTheCellUnderThePointer) {
    const auto tooltipAt = [&](int x, int line) {
        MouseMove(x, LineY(line));
        wchar_t text[80] = {};
        TOOLINFOW tool = {.cbSize = TTTOOLINFOW_V1_SIZE, .lpszText = text};
        SendMessageW(host.TooltipWindow(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
        return std::wstring(text);
    };
    Create(2);
    list.SetCellText(2, 2, "主题");
    EXPECT_EQ(tooltipAt(kAcross, 2), L"2");
    EXPECT_EQ(tooltipAt(200, 2), L"主题");
    EXPECT_EQ(tooltipAt(200, 5), L"");
}

TEST_F(ListInputTest, APressAfterTheWheelSelectsTheRowNowUnderThePointer) {
    Create(30);
    ClickLine(1);
    Wheel(-1);
    MouseDown(kAcross, LineY(1));
    // One notch scrolls three rows. The pointer has not moved since, so the row has to be worked
    // out afresh at the press.
    EXPECT_THAT(Selected(), ElementsAre(4));
}

TEST_F(ListInputTest, ACallbackMayEmptyOrDeleteTheList) {
    Create(3);
    // The rows vanish in the middle of the click, and the release that follows must cope with an
    // empty list.
    list.SetRowPressCallback([](const Qv_ListEvent& event) { event.list.DeleteAllRows(); });
    ClickLine(2);
    EXPECT_EQ(list.CurrentRow(), 0);

    auto child = std::make_unique<Qv_ListView>();
    child->Create(list, 10, 10, 304, 204, {.noHeader = true});
    child->InsertColumn();
    child->InsertRow();
    child->SetRowPressCallback([&](const Qv_ListEvent& event) {
        EXPECT_EQ(event.parent, &list);
        // Destroys the list whose press is still being handled, so neither this callback nor the
        // list's code may touch it afterwards.
        child.reset();
    });
    ClickLine(1);
    Pump();
    EXPECT_EQ(child, nullptr);
}

}  // namespace
