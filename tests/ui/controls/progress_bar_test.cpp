#include "ui/controls/progress_bar.h"

#include <algorithm>
#include <climits>

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"

namespace {

class WatchedBar : public Qv_ProgressBar {
public:
    int paints = 0;
    bool drawsOwnBackground = false;

protected:
    bool OnPaintBackground(const Qv_PaintContext&) override {
        ++paints;
        return drawsOwnBackground;
    }
};

class ProgressBar : public HostTest {
protected:
    WatchedBar bar;
};

}  // namespace

TEST_F(ProgressBar, LengthIsTheRoundedShareOfTheRange) {
    const struct {
        int value, minimum, maximum, length;
    } cases[] = {
        {0, 0, 100, 0}, {50, 0, 100, 83}, {100, 0, 100, 165}, {101, 0, 100, 167}, {-5, 0, 100, 0},
        {5, 5, 5, 0},   {9, 5, 5, 0},     {3, 10, 0, 0},      {0, -10, 10, 83},   {INT_MAX, INT_MIN, INT_MAX, 165},
    };
    // Like every fill, the bar stops one pixel short of the right edge.
    constexpr int kRoom = 166;
    bar.drawsOwnBackground = true;
    for (const auto& [value, minimum, maximum, length] : cases) {
        SCOPED_TRACE(testing::Message() << value << " in " << minimum << " to " << maximum);
        bar.Create(window, 20, 20, 169, 20, {.value = value, .minimum = minimum, .maximum = maximum});
        EXPECT_EQ(bar.Value(), value);
        EXPECT_EQ(bar.BarLength(), length);
        EXPECT_EQ(InkBounds(bar.Canvas()).width, std::min(length, kRoom));
        bar.Destroy();
    }
    bar.Create(window, 20, 20, 169, 20, {.value = INT_MAX, .maximum = 1});
    EXPECT_EQ(InkBounds(bar.Canvas()).width, kRoom);
}

TEST_F(ProgressBar, AVerticalBarGrowsUpwardsFromTheStartColor) {
    bar.drawsOwnBackground = true;
    bar.Create(window, 20, 20, 20, 100,
               {.value = 25, .vertical = true, .startColor = kRed, .endColor = kBlue, .rounded = false});
    EXPECT_EQ(InkBounds(bar.Canvas()), (Qv_RectF{2, 74, 16, 24}));
    EXPECT_TRUE(IsNearColor(CanvasPixel(bar, 2, 97), kRed, 20));
}

TEST_F(ProgressBar, IsRoundedLikeItsWindowButSquareOnAControl) {
    bar.Create(window, 20, 20, 169, 20);
    Qv_ProgressBar child;
    child.Create(bar, 30, 22, 50, 12);
    EXPECT_LT(Qv_SplitArgb(CanvasPixel(bar, 0, 0)).alpha, 30);
    EXPECT_GT(Qv_SplitArgb(CanvasPixel(child, 0, 0)).alpha, 60);
}

TEST_F(ProgressBar, PaintsOnlyChangesAndGatheredOnesOnce) {
    bar.Create(window, 20, 20, 169, 20, {.value = 7, .startColor = kRed});
    bar.paints = 0;
    bar.SetValue(7);
    bar.SetBackColor(bar.BackColor());
    bar.SetBarColors(kRed);
    EXPECT_EQ(bar.paints, 0);
    {
        const Qv_GatherScope gathering(host);
        for (int value = 0; value <= 100; ++value) bar.SetValue(value);
    }
    EXPECT_EQ(bar.paints, 1);
    EXPECT_TRUE(IsNearColor(Pixel(184, 23), Qv_ArgbFromRgb(RGB(24, 212, 130)), 20));
}
