#include "ui/core/color.h"

#include <gtest/gtest.h>

#include "support/ui/pictures.h"
#include "ui/core/drawing.h"

TEST(Color, OnlyTheConversionFromRgbAvoidsFullAlpha) {
    EXPECT_EQ(Qv_ArgbFromRgb(RGB(1, 2, 3)), 0xFE010203);
    EXPECT_EQ(Qv_ArgbFromRgb(RGB(1, 2, 3), 255), 0xFE010203);
    EXPECT_EQ(Qv_ArgbFromRgb(RGB(1, 2, 3), 0), 0x00010203u);
    EXPECT_EQ(Qv_SetAlpha(0x80010203, 255), 0xFF010203);
    EXPECT_EQ(Qv_RgbFromArgb(0xFE010203), RGB(1, 2, 3));
}

TEST(Color, DarkEndsAtLuminance192) {
    EXPECT_TRUE(Qv_IsDarkColor(0xFEBFBFBF));
    EXPECT_FALSE(Qv_IsDarkColor(0x00C0C0C0));
    EXPECT_FALSE(Qv_IsDarkColor(0xFEFFFF00));
    EXPECT_TRUE(Qv_IsDarkColor(0xFE00FFFF));
}

TEST(Color, AnAreaIsDarkByMajorityAndBeyondTheBitmap) {
    TestCanvas canvas(10, 10, 0xFFFFFFFF);
    const Qv_RectF whole{0, 0, 10, 10};
    Qv_FillRect(canvas.Graphics(), {0, 0, 7, 7}, kBlue);
    EXPECT_FALSE(Qv_IsAreaDark(*canvas.Bitmap(), whole));
    canvas.Bitmap()->SetPixel(8, 8, kBlue);
    EXPECT_TRUE(Qv_IsAreaDark(*canvas.Bitmap(), whole));
    EXPECT_TRUE(Qv_IsAreaDark(*canvas.Bitmap(), {20, 0, 10, 10}));
}
