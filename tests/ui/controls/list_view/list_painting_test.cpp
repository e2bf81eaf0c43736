/*
 * Checks what a list view leaves on its canvas: frame, header, grid lines, row colours, cell text,
 * icons and the focus cue. The tests build a list with Create, change it through its own calls or
 * through simulated input, and then sample single pixels or take the bounds of the ink. Those
 * bounds are exact only with the Bare options, which leave out everything but the rows.
 */
#include "list_fixture.h"

namespace {

class ListPaintingTest : public ListTest {
protected:
    // Nothing but the rows' own ink.
    static Qv_ListViewOptions Bare(Qv_ListViewMode view = Qv_ListViewMode::Report) {
        return {.view = view,
                .noHeader = true,
                .gridLines = Qv_GridLines::None,
                .backColor = 0,
                .border = Qv_BorderStyle::None};
    }

    Qv_RectF Ink() const { return InkBounds(list.Canvas()); }
    Qv_Argb RowBack(int line) const { return CanvasPixel(list, 280, LineY(line) - 10); }
};

TEST_F(ListPaintingTest, DefaultLookHasFrameHeaderAndGridLines) {
    Create(1, {});
    // The body and header fills expected below are white, with a red of 255, so a red under 220
    // marks a line.
    const auto isLine = [&](int x, int y) { return Qv_SplitArgb(CanvasPixel(list, x, y)).red < 220; };
    EXPECT_TRUE(isLine(0, 100));
    EXPECT_TRUE(IsNearColor(CanvasPixel(list, 200, 100), 0xD2FFFFFF));
    EXPECT_TRUE(IsNearColor(CanvasPixel(list, 280, 2), 0xCCFFFFFF));
    EXPECT_TRUE(isLine(101, 10) && isLine(200, 23));
    EXPECT_TRUE(isLine(101, 30) && isLine(251, 30) && isLine(280, 44));
    EXPECT_FALSE(isLine(101, 50) || isLine(280, 64));

    const std::vector<Qv_Argb> before = Look();
    list.SetColumnTitle(2, "Other");
    EXPECT_FALSE(Look() == before);
}

TEST_F(ListPaintingTest, StatesColourTheWholeRow) {
    Create(3, Bare());
    list.SetCurrentRow(1);
    MouseMove(kAcross, LineY(2));
    EXPECT_TRUE(IsNearColor(RowBack(1), Qv_ArgbFromRgb(kBackground, 102)));
    EXPECT_TRUE(IsNearColor(RowBack(2), Qv_ArgbFromRgb(kBackground, 51), 5));
    EXPECT_EQ(RowBack(3), 0U);

    Create(3, {.noHeader = true, .hoverBackColor = kGreen, .selectedBackColor = kBlue});
    ClickLine(1);
    MouseMove(kAcross, LineY(2));
    EXPECT_TRUE(IsNearColor(Pixel(280, LineY(1)), kBlue));
    EXPECT_TRUE(IsNearColor(Pixel(280, LineY(2)), kGreen));
}

TEST_F(ListPaintingTest, CellsRedrawOnlyWhenAskedAndKeepToTheirColumn) {
    Create(0, Bare());
    list.InsertColumn({.width = 50, .alignment = Gdiplus::StringAlignmentFar});
    list.InsertRow({.text = "unseen"});
    list.SetCellText(1, 1, "", false);
    list.SetCellText(1, 2, std::string(200, 'W'), false);
    // Passing false stores a text without painting it, and the row came in without a redraw, so
    // the canvas stays empty until SetRowTextColor paints the row.
    EXPECT_EQ(Ink(), Qv_RectF{});

    list.SetRowTextColor(1, kRed);
    // Column 2 spans 102 to 252, so the 200 letters have to be cut at its right edge.
    EXPECT_GT(Ink().x, 102);
    EXPECT_LT(Ink().Right(), 252);
    EXPECT_LT(Ink().Bottom(), 22);
    EXPECT_THAT(Look(), testing::Contains(testing::ResultOf(Qv_RgbFromArgb, RGB(255, 0, 0))));

    list.SetCellText(1, 2, "");
    list.SetCellText(1, 3, "I");
    EXPECT_GT(Ink().x, 285);
}

TEST_F(ListPaintingTest, IconsLieAsTheViewHasThem) {
    Qv_ImageList images;
    ASSERT_TRUE(images.Create(16, 16));
    HBITMAP bitmap = nullptr;
    // GetHBITMAP makes a bitmap that belongs to the caller, hence the DeleteObject below.
    TestCanvas(16, 16, kRed).Bitmap()->GetHBITMAP(0, &bitmap);
    images.AddBitmap(bitmap);
    DeleteObject(bitmap);

    // Report adds two indents of 16 to its left edge, 4 + 32 = 36. List ignores the indent, and
    // Grid centres the icon in its cell.
    const std::pair<Qv_ListViewMode, Qv_RectF> cases[] = {
        {Qv_ListViewMode::Report, {36, 4, 16, 16}},
        {Qv_ListViewMode::List, {4, 4, 16, 16}},
        {Qv_ListViewMode::Grid, {24, 6, 16, 16}},
    };
    for (const auto& [view, icon] : cases) {
        Create(0, Bare(view));
        list.SetImageLists({.rows = images.GetHandle()});
        list.InsertRow({.icon = 0, .indent = 2, .redraw = true});
        EXPECT_EQ(Ink(), icon);
    }

    Create(0, {});
    list.SetImageLists({.header = images.GetHandle()});
    list.SetColumnImage(2, 0);
    EXPECT_TRUE(IsNearColor(CanvasPixel(list, 110, 12), kRed));
    // The list still has the image list's handle, so the list goes first.
    list.Destroy();
    images.Destroy();
}

TEST_F(ListPaintingTest, FocusCueShowsOnceAndOnlyByKeyboard) {
    Create(3);
    list.SetCurrentRow(2);
    PressKey(VK_TAB);
    EXPECT_FALSE(IsUpToDate());
    // The cue is no part of a row's normal picture: redrawing row 2 wipes it away.
    list.RedrawRow(2);
    EXPECT_TRUE(IsUpToDate());
}

}  // namespace
