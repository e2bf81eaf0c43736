/*
 * Checks the rectangle helpers on the cases where rounding or a shared edge decides the result.
 */
#include "ui/core/geometry.h"

#include <gtest/gtest.h>

#include "support/ui/pictures.h"

TEST(Geometry, ShiftedRectTakesItsPositionFromTheOrigin) {
    // The position is 2 + 4 and 3 + 1, and the size shrinks by the same shift to 100 - 4 and 20 -
    // 1.
    EXPECT_EQ(Qv_ShiftRectOrigin({10, 10, 100, 20}, {2, 3, 0, 0}, 4, 1), (Qv_RectF{6, 4, 96, 19}));
}

TEST(Geometry, EdgesAreTruncatedRatherThanSizes) {
    // The right edge 2.5 becomes 2 and the left edge -1.5 becomes -1, so the width is 3;
    // truncating the width itself would give 4.
    EXPECT_EQ(Qv_RectToRectF(Qv_RectFToRect({-1.5f, 0.75f, 4, 1.5f})), (Qv_RectF{-1, 0, 3, 2}));
}

TEST(Geometry, RightAndBottomEdgesAreOutside) {
    const Qv_RectF rect{10, 20, 5, 5};
    EXPECT_TRUE(Qv_PointInRect(rect, 10, 20));
    EXPECT_TRUE(Qv_PointInRect(rect, 14, 24));
    EXPECT_FALSE(Qv_PointInRect(rect, 15, 24));
    EXPECT_FALSE(Qv_PointInRect(rect, 14, 25));

    EXPECT_FALSE(Qv_RectsOverlap(rect, {15, 20, 5, 5}));
    // Rectangles that merely touch give the zero rectangle, not an empty one at the shared edge.
    EXPECT_EQ(Qv_IntersectRects(rect, {10, 25, 5, 5}), Qv_RectF{});
    EXPECT_EQ(Qv_IntersectRects(rect, {14, 0, 9, 22}), (Qv_RectF{14, 20, 1, 2}));
}
