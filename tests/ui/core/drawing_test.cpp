/*
 * Checks the drawing helpers by painting on small canvases and reading the result back, either as
 * single pixels or as the bounds of all ink. An ARGB value of 0 means that nothing was painted
 * there. Many expected numbers rest on one rule, fixed by the first test: a fill covers one pixel
 * less than its rectangle in both directions, while an outline reaches the last pixel.
 */
#include "ui/core/drawing.h"

#include <gmock/gmock.h>

#include "base/handle.h"
#include "support/ui/pictures.h"

TEST(Drawing, AFillIsOnePixelShortAndAnOutlineEndsOnTheLastPixel) {
    const Qv_RectF rect{2, 3, 14, 12};
    TestCanvas filled(20, 20), outlined(20, 20), rounded(20, 20);
    Qv_FillRect(filled.Graphics(), rect, kRed);
    Qv_DrawBorder(outlined.Graphics(), rect, Qv_PlainBorder(kRed));
    Qv_DrawRoundRect(rounded.Graphics(), rect, 8, kRed);
    // The fill starts at (2,3) and inks columns 2 to 14 and rows 3 to 13. The two outlines go on
    // to column 15 and row 14, so their bounds equal the rectangle.
    EXPECT_EQ(InkBounds(*filled.Bitmap()), (Qv_RectF{2, 3, 13, 11}));
    EXPECT_EQ(InkBounds(*outlined.Bitmap()), rect);
    EXPECT_EQ(InkBounds(*rounded.Bitmap()), rect);
    // Rounding leaves the corner pixel blank even though the bounds still start there.
    EXPECT_EQ(rounded.At(2, 3), 0u);
}

TEST(Drawing, EachBorderStyleHasItsColors) {
    const struct {
        Qv_BorderStyle style;
        std::optional<Qv_Argb> color;
        Qv_Argb top;
        Qv_Argb bottom;
    } cases[] = {
        {Qv_BorderStyle::None, kRed, 0, 0},
        {Qv_BorderStyle::Sunken, kRed, 0xA0000000, 0xF5FFFFFF},
        {Qv_BorderStyle::Raised, kRed, 0xF5FFFFFF, 0xA8000000},
        {Qv_BorderStyle::Flat, std::nullopt, 0xFE646464, 0xFE646464},
        {Qv_BorderStyle::Flat, kRed, kRed, kRed},
        {Qv_PlainBorder(kBlue), kRed, kBlue, kBlue},
    };
    for (const auto& expected : cases) {
        // Names the style in a failure message, since all cases share the same checks.
        SCOPED_TRACE(static_cast<int>(expected.style));
        TestCanvas canvas(12, 12);
        Qv_DrawBorder(canvas.Graphics(), {1, 1, 10, 10}, expected.style, expected.color, 2);
        // The rectangle covers pixels 1 to 10, so row 1 is the top edge and row 10 the bottom one.
        // The middle must stay empty, because a border never fills.
        EXPECT_EQ(canvas.At(5, 1), expected.top);
        EXPECT_EQ(canvas.At(5, 10), expected.bottom);
        EXPECT_EQ(canvas.At(5, 5), 0u);
    }
}

TEST(Drawing, TheFocusCueHasGaps) {
    TestCanvas canvas(20, 10);
    Qv_DrawBorder(canvas.Graphics(), {0, 0, 20, 10}, Qv_BorderStyle::Dashed);
    std::vector<Qv_Argb> topEdge;
    for (int x = 1; x < 19; ++x) topEdge.push_back(canvas.At(x, 0));
    // A gap and a dash colour must both turn up somewhere along the edge; where the dashes start
    // is left open. The loop skips the corner columns 0 and 19.
    EXPECT_THAT(topEdge, testing::IsSupersetOf({0u, 0x78000000u}));
}

TEST(Drawing, ARoundRectWithoutRoundingIsStillFilled) {
    TestCanvas canvas(10, 10);
    Qv_FillRoundRect(canvas.Graphics(), {0, 0, 10, 10}, 0.9f, kRed);
    EXPECT_EQ(InkBounds(*canvas.Bitmap()), (Qv_RectF{0, 0, 9, 9}));
}

TEST(Drawing, AGradientRunsDownwardsUnlessToldOtherwise) {
    TestCanvas down(20, 20), across(20, 20);
    Qv_FillGradientRect(down.Graphics(), {0, 0, 20, 20}, kRed, kBlue);
    Qv_FillGradientRect(across.Graphics(), {0, 0, 20, 20}, kRed, kBlue, Gdiplus::LinearGradientModeHorizontal);
    // The top right corner tells the directions apart: it is still red when the gradient runs down
    // and already blue when it runs across.
    EXPECT_GT(Qv_SplitArgb(down.At(18, 0)).red, 240);
    EXPECT_GT(Qv_SplitArgb(down.At(0, 18)).blue, 220);
    EXPECT_GT(Qv_SplitArgb(across.At(18, 0)).blue, 220);
}

TEST(Drawing, TheGlowSpotIsRoundAndFades) {
    TestCanvas canvas(40, 40);
    Qv_DrawGlowSpot(canvas.Graphics(), {20, 20});
    EXPECT_GT(Qv_SplitArgb(canvas.At(20, 20)).alpha, 230);
    EXPECT_NEAR(Qv_SplitArgb(canvas.At(4, 20)).alpha, 70, 25);
    // This pixel is 17 away from the centre on both axes, about 24 in a straight line, so a round
    // spot misses it where a square one might not.
    EXPECT_EQ(canvas.At(3, 3), 0u);
}

TEST(Drawing, APolygonIsClosed) {
    const Qv_PointF triangle[] = {{0, 0}, {9, 0}, {0, 9}};
    TestCanvas canvas(10, 10);
    Qv_FillPolygon(canvas.Graphics(), triangle, kRed);
    Qv_DrawPolygon(canvas.Graphics(), triangle, kBlue);
    EXPECT_EQ(canvas.At(2, 2), kRed);
    // No point pair in the array spells out the left edge; it exists because the last point is
    // joined to the first.
    EXPECT_EQ(canvas.At(0, 5), kBlue);
    EXPECT_EQ(canvas.At(8, 8), 0u);
}

TEST(Drawing, AClipScopeRestoresTheShapeAndNotItsBounds) {
    TestCanvas canvas(20, 20);
    Qv_SetClipRegion(canvas.Graphics(), *Qv_RegionFromHrgn(UniqueRegion(CreateEllipticRgn(0, 0, 20, 20)).get()));
    {
        const Qv_ClipScope scope(canvas.Graphics(), {0, 0, 10, 20});
        // The size is 21 because a fill stops one pixel short, and the whole canvas has to be
        // covered.
        Qv_FillRect(canvas.Graphics(), {0, 0, 21, 21}, kRed);
    }
    EXPECT_EQ(canvas.At(15, 10), 0u);
    Qv_FillRect(canvas.Graphics(), {0, 0, 21, 21}, kBlue);
    EXPECT_EQ(canvas.At(15, 10), kBlue);
    // The corner lies within the bounds of the ellipse but outside its shape. Blue here would mean
    // that the scope had put back a plain rectangle.
    EXPECT_EQ(canvas.At(0, 0), 0u);
}

TEST(Drawing, ARegionFallsIntoItsRectangles) {
    // Nothing is drawn on this canvas; it has to exist before the region, which needs GDI+
    // running.
    const TestCanvas startsGdiplus(1, 1);
    Gdiplus::Region region(Gdiplus::Rect(0, 0, 4, 2));
    region.Union(Gdiplus::Rect(1, 5, 2, 3));
    EXPECT_THAT(Qv_GetRegionRects(region), testing::ElementsAre(Qv_RectF{0, 0, 4, 2}, Qv_RectF{1, 5, 2, 3}));
    region.MakeEmpty();
    EXPECT_THAT(Qv_GetRegionRects(region), testing::IsEmpty());
}
