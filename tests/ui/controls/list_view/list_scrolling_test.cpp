/*
 * Checks how a list view lays out its rows, when its scroll bars come and go, and where wheel,
 * thumb and EnsureVisible take it. The expected numbers follow from rows of 20 pixels in a
 * viewport 200 high, so the furthest position is rows * 20 - 200. Row rectangles and the position
 * are current right after a change, while a bar that has to appear or a narrower content waits for
 * a posted update, which is why some checks come after Pump.
 */
#include "list_fixture.h"

namespace {

class ListScrollingTest : public ListTest {
protected:
    // Where the rows are, having checked that the bar agrees.
    int Position() const {
        // Row 1 lies at y 0 in an unscrolled list and moves up as it scrolls, so its negated y is
        // the scroll position.
        const int position = -static_cast<int>(list.GetRowRect(1).y);
        EXPECT_EQ(list.VerticalBar().Position(), position);
        return position;
    }

    void Append() {
        const int row = list.InsertRow();
        list.SetCellText(row, 2, "600000");
        list.EnsureVisible(row);
    }
};

TEST_F(ListScrollingTest, RowHeightFollowsFontAndImages) {
    // A row is 20 high or the image height plus 6, whichever is more: 17 gives 23, and the sixth
    // row starts at 5 * 23 = 115. In the grid only four cells of 61 fit into 300, so the sixth is
    // the second cell of the second line. The list has no rows here; the rectangles come from
    // arithmetic alone.
    const struct {
        Qv_ListViewMode view;
        int imageHeight;
        Qv_RectF sixthRow;
    } cases[] = {
        {Qv_ListViewMode::Report, 10, {0, 100, 300, 20}},
        {Qv_ListViewMode::Report, 17, {0, 115, 300, 23}},
        {Qv_ListViewMode::List, 32, {0, 190, 300, 38}},
        {Qv_ListViewMode::Grid, 16, {61, 41, 61, 41}},
    };
    for (const auto& c : cases) {
        Qv_ImageList images;
        ASSERT_TRUE(images.Create(16, c.imageHeight));
        Create(0, {.view = c.view});
        list.SetImageLists({.rows = images.GetHandle()});
        EXPECT_EQ(list.GetRowRect(6), c.sixthRow);
        list.SetImageLists({.rows = nullptr});
        images.Destroy();
    }
    Create(0, {.fontSize = 24});
    EXPECT_EQ(list.RowHeight(), 34);
}

TEST_F(ListScrollingTest, VerticalBarComesAndGoesWithTheRows) {
    Create(10);
    EXPECT_FALSE(list.VerticalBar().Visible());
    list.InsertRow();
    list.InsertRow();
    EXPECT_FALSE(list.VerticalBar().Visible());
    // Inserting only posts the scroll update, so the bar appears once messages are handled. Its
    // maximum is 12 * 20 - 200 = 40.
    Pump();
    EXPECT_TRUE(list.VerticalBar().Visible());
    EXPECT_EQ(list.VerticalBar().Maximum(), 40);
    EXPECT_EQ(list.VerticalBar().Rect(), Qv_MakeRectF(302, 13, 10, 198));
    EXPECT_EQ(list.RowsViewport(), Qv_MakeRectF(2, 2, 290, 200));

    list.EnsureVisible(12);
    // Deleting the last row pulls the position back at once: 11 * 20 - 200 = 20, then 0 as ten
    // rows fit exactly.
    for (const int position : {20, 0}) {
        list.DeleteRow(list.GetRowCount());
        EXPECT_EQ(Position(), position);
        EXPECT_TRUE(IsUpToDate());
    }
    EXPECT_FALSE(list.VerticalBar().Visible());
    EXPECT_EQ(list.RowsViewport().width, 300);

    list.SetHeight(104);
    EXPECT_EQ(list.VerticalBar().Maximum(), 100);
    list.EnsureVisible(10);
    list.SetHeight(184);
    // The viewport is now 180 high, so the former position of 100 is cut to 200 - 180 = 20.
    EXPECT_EQ(Position(), 20);
}

TEST_F(ListScrollingTest, HorizontalBarComesAndGoesWithTheColumns) {
    Create(3, {});
    EXPECT_EQ(list.ContentWidth(), 300);
    list.InsertColumn({.width = 100});
    EXPECT_EQ(list.ContentWidth(), 362);
    EXPECT_EQ(list.HorizontalBar().Maximum(), 60);
    EXPECT_EQ(list.RowsViewport().height, 167);

    MouseDown(100, 206);
    MouseMove(390, 206);
    MouseUp(390, 206);
    // Scrolled by 60, x 41 lies at 101 in the content, just past the 100 pixels of column 1.
    EXPECT_EQ(list.HitTest(kAreaStart + 41, 40), (Qv_ListHit{1, 2}));
    EXPECT_TRUE(IsUpToDate());

    list.SetColumnWidth(3, 50);
    EXPECT_TRUE(list.HorizontalBar().Visible());
    Pump();
    EXPECT_FALSE(list.HorizontalBar().Visible());
    EXPECT_EQ(list.HitTest(kAreaStart + 41, 40), (Qv_ListHit{1, 1}));
}

TEST_F(ListScrollingTest, WheelAndThumbScrollWithinTheContent) {
    Create(10);
    host.SetFocus(&list);
    Wheel(-1);
    EXPECT_EQ(Position(), 0);

    Create(15);
    ClickLine(1);
    // One message moves the list by 60 whether it carries one notch or three: 60, then 120 cut to
    // 100, then 40, then -20 cut to 0.
    for (const auto& [notches, position] : {std::pair{-3, 60}, {-1, 100}, {1, 40}, {1, 0}}) {
        Wheel(notches);
        EXPECT_EQ(Position(), position);
    }
    MouseDown(306, 50);
    MouseMove(306, 290);
    MouseUp(306, 290);
    EXPECT_EQ(Position(), 100);
    EXPECT_TRUE(IsUpToDate());

    Create(15, {.view = Qv_ListViewMode::List});
    ClickLine(1);
    Wheel(-1);
    EXPECT_EQ(Position(), 20);
}

TEST_F(ListScrollingTest, EnsureVisibleReachesTheNewestRowAndClearingReturnsToTheTop) {
    Create(0);
    for (int row = 1; row <= 50; ++row) list.InsertRow({.text = std::to_string(row)});
    // A row out of sight is brought to the bottom line, even when scrolling up, at row * 20 - 200
    // but not below 0. A visible row moves nothing: 40 gives 600, and 31, whose top is at 600,
    // stays there.
    for (const auto& [row, position] : {std::pair{40, 600}, {31, 600}, {50, 800}, {4, 0}, {11, 20}}) {
        EXPECT_TRUE(list.EnsureVisible(row));
        EXPECT_EQ(Position(), position) << row;
    }
    list.EnsureVisible(40);
    list.DeleteRow(1);
    EXPECT_TRUE(IsUpToDate());

    list.DeleteAllRows();
    EXPECT_EQ(Position(), 0);
    EXPECT_FALSE(list.VerticalBar().Visible());
    EXPECT_TRUE(IsUpToDate());

    // Eleven lines of 25.
    Create(61, {.view = Qv_ListViewMode::Grid});
    list.EnsureVisible(61);
    EXPECT_EQ(Position(), 75);
}

TEST_F(ListScrollingTest, ManyInsertsPostOneScrollUpdate) {
    Create(0);
    int updates = 0;
    list.BindEvent(QVM_LV_UPDATE_SCROLL, [&](const Qv_Event&) { ++updates; });
    for (const int round : {1, 2}) {
        for (int row = 0; row < 20000; ++row) list.InsertRow();
        // Within a round the inserts share one pending update. Handling it here lets the next
        // round post another.
        Pump();
        EXPECT_EQ(updates, round);
    }
    EXPECT_EQ(list.VerticalBar().Maximum(), 40000 * kRowHeight - 200);
}

TEST_F(ListScrollingTest, GatheredAppendsDrawNothingUntilTheFrame) {
    Create(0);
    const std::vector<Qv_Argb> empty = Look();
    {
        // While this scope lives, positions and visible rows are current but the canvas is not.
        // Its end draws the frame.
        const Qv_GatherScope gather(host);
        for (int row = 0; row < 100000; ++row) Append();
        EXPECT_TRUE(Look() == empty);
        EXPECT_EQ(list.LastVisibleRow(), 100000);
        EXPECT_EQ(Position(), 100000 * kRowHeight - 200);
    }
    EXPECT_FALSE(Look() == empty);
    EXPECT_TRUE(IsUpToDate());
    EXPECT_EQ(InkBounds(list.VerticalBar().Canvas()).Bottom(), 188);
}

}  // namespace
