/*
 * Checks when a label repaints, where its text goes and which colours come out. WatchedLabel hooks
 * into painting to count the paints and to keep the box the text was last drawn in; the remaining
 * checks read pixels of the canvas. The count is cleared after Create, so that only the changes
 * under test are counted.
 */
#include "ui/controls/label.h"

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/core/library.h"

namespace {

class WatchedLabel : public Qv_Label {
public:
    int paints = 0;
    Qv_RectF textBox;

protected:
    void OnBeforePaint(const Qv_PaintContext&) override { ++paints; }
    void OnBeforeDrawText(Qv_RectF& box) override { textBox = box; }
};

class Label : public HostTest {
protected:
    // The most opaque pixel of the canvas.
    Qv_Argb InkColor() const {
        // Alpha is the top byte of a colour, so the greatest number is the most opaque pixel,
        // whatever its other channels: 0xD2000000 beats 0x80FFFFFF. Zero stands for a canvas
        // without ink.
        Qv_Argb ink = 0;
        for (int y = 0; y < label.Height(); ++y) {
            for (int x = 0; x < label.Width(); ++x) ink = std::max(ink, CanvasPixel(label, x, y));
        }
        return ink;
    }

    WatchedLabel label;
};

}  // namespace

TEST_F(Label, RepaintsOnlyForAChange) {
    label.Create(window, 20, 20, 150, 18, "已完成：0%", {.textColor = kRed});
    const float shortWidth = InkBounds(label.Canvas()).width;
    label.paints = 0;
    // These setters pass the values the label already has, the default font size of 12 among them,
    // and so must not paint.
    label.SetText("已完成：0%");
    label.SetTextColor(kRed);
    label.SetFontSize(12);
    label.SetWordWrap(false);
    EXPECT_EQ(label.paints, 0);

    label.SetText("已完成：100%");
    EXPECT_EQ(label.paints, 1);
    EXPECT_EQ(label.Text(), "已完成：100%");
    EXPECT_GT(InkBounds(label.Canvas()).width, shortWidth);
}

TEST_F(Label, ManyGatheredChangesArePaintedOnce) {
    label.Create(window, 20, 20, 100, 16, "");
    label.paints = 0;
    {
        // Changes are stored at once but painted when the scope ends, so the braces decide when
        // the single paint happens.
        const Qv_GatherScope gathering(host);
        for (int count = 0; count < 1000; ++count) label.SetText(std::to_string(count));
        EXPECT_EQ(label.Text(), "999");
        EXPECT_EQ(label.paints, 0);
    }
    EXPECT_EQ(label.paints, 1);
    EXPECT_GT(InkBounds(label.Canvas()).width, 15);
}

TEST_F(Label, MeasuresOneLineAtEveryFontSize) {
    label.Create(window, 20, 20, 100, 40, "国");
    for (int size = 9; size <= 20; ++size) {
        label.SetFontSize(size);
        EXPECT_GE(label.textBox.height, size);
    }
}

TEST_F(Label, PlacesOneLineByItsVerticalAlignmentAndWrappedTextAtTheTop) {
    label.Create(window, 20, 20, 100, 40, "[ 0/0 ]");
    const float height = label.textBox.height;
    ASSERT_NEAR(height, 13, 2);
    // The text area is the label less 2 pixels on each side, 96 by 36. With a height of 13 the
    // centre gives 2 + 11.5, cut to 13, and the bottom gives 23. The unknown alignment 9 starts at
    // the area's edge.
    const std::pair<int, float> tops[] = {{0, 4}, {1, std::trunc(2 + (36 - height) / 2)}, {2, 36 - height}, {9, 2}};
    for (const auto& [alignment, top] : tops) {
        label.SetVerticalAlignment(Qv_VerticalAlignment{alignment});
        EXPECT_EQ(label.textBox, (Qv_RectF{2, top, 96, height})) << alignment;
    }

    label.SetVerticalAlignment(Qv_VerticalAlignment::Bottom);
    label.SetWordWrap(true);
    // Thirty characters need more rows than fit. Wrapped text starts at the top in spite of the
    // bottom alignment, and its ink ends at 2 + 36 = 38.
    label.SetText("国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国");
    EXPECT_EQ(label.FormatFlags(), 0x6C00);
    EXPECT_EQ(label.textBox.y, 2);
    EXPECT_EQ(InkBounds(label.Canvas()).Bottom(), 38);
}

TEST_F(Label, AFontSetterKeepsTheOtherTraitsAndMeasuresAgain) {
    label.Create(window, 20, 20, 100, 60, "国", {.fontStyle = Gdiplus::FontStyleUnderline});
    label.SetFontSize(30);
    EXPECT_EQ(label.FontStyle(), Gdiplus::FontStyleUnderline);
    EXPECT_GE(label.textBox.height, 30);

    label.SetFont(nullptr);
    EXPECT_EQ(label.Font(), Qv_DefaultFont());
    label.Destroy();
    // The label only borrows the default font, so destroying the label must leave the font usable.
    EXPECT_EQ(Qv_DefaultFont()->GetSize(), 12);
}

TEST_F(Label, AutoContrastFollowsTheBackgroundAndKeepsTheAlpha) {
    // The font is large so that some pixels lie wholly inside a stroke and show the full alpha;
    // thin strokes would be blurred at their edges.
    label.Create(window, 20, 20, 100, 60, "国", {.autoContrast = true, .fontSize = 48});
    EXPECT_TRUE(IsNearColor(InkColor(), 0xD2FFFFFF));
    host.Render({.backgroundColor = RGB(250, 250, 250)});
    EXPECT_TRUE(IsNearColor(InkColor(), 0xD2000000));
}

TEST_F(Label, TheGradientCoversTheBorderUnlessItIsSwitchedOff) {
    // Both ends of the gradient are red, so the colour expected does not depend on the place
    // probed.
    label.Create(window, 20, 20, 100, 20, "", {.backColor = kRed, .backColor2 = kRed, .border = Qv_PlainBorder(kBlue)});
    EXPECT_TRUE(IsNearColor(CanvasPixel(label, 50, 10), kRed));
    EXPECT_GT(Qv_SplitArgb(CanvasPixel(label, 50, 0)).red, 100);
    label.SetBackMode(Qv_BackMode::None);
    // Without a background the inside is fully transparent, and the border that was covered comes
    // to light.
    EXPECT_EQ(CanvasPixel(label, 50, 10), 0u);
    EXPECT_TRUE(IsNearColor(CanvasPixel(label, 50, 0), kBlue));
}

TEST_F(Label, ATransitionRunsOnceEvenForTheSameText) {
    label.Create(window, 20, 20, 100, 20, "甲");
    int started = 0;
    label.BindEvent(QVE_TRANSITION_STARTED, [&](const Qv_Event&) { ++started; });
    label.SetText("甲", Qv_Transition{.kind = Qv_TransitionKind::SlideUp, .frames = 2, .interval = 10});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(label.TransitionKind(), Qv_TransitionKind::SlideUp);
    ASSERT_TRUE(PumpUntil([&] { return label.TransitionFrames() == 0; }));

    label.SetVisible(false);
    // A hidden label starts no transition, and the one asked for is not saved up for the next
    // change after it is shown.
    label.SetText("乙", Qv_Transition{});
    label.SetVisible(true);
    label.SetText("丙");
    EXPECT_EQ(started, 1);
}
