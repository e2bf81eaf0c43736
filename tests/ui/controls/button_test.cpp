/*
 * Tests push buttons, glow buttons and check boxes in a real window by their state, click count
 * and drawn pixels. ButtonKindTest gives each kind the same setup: the button under test, a plain
 * neighbour to take the focus, and a click counter. Captions are drawn in red, which lets the
 * tests find the text by colour and compare where it lies. State changes can fade over several
 * frames, so FinishFade pumps messages until no frame is left.
 */
#include "ui/controls/button.h"

#include "base/resources.h"
#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/controls/check_box.h"
#include "ui/controls/glow_button.h"
#include "ui/core/library.h"

namespace {

using enum Qv_ButtonState;

std::vector<Qv_Argb> CanvasPixels(const Qv_Control& control) {
    std::vector<Qv_Argb> pixels;
    for (int y = 0; y < control.Height(); ++y) {
        for (int x = 0; x < control.Width(); ++x) pixels.push_back(HostTest::CanvasPixel(control, x, y));
    }
    return pixels;
}

// The smallest rectangle around the canvas pixels that `matches` accepts.
template <typename Predicate>
RECT BoundsOfPixels(const Qv_Control& control, Predicate matches) {
    RECT bounds = {};
    for (int y = 0; y < control.Height(); ++y) {
        for (int x = 0; x < control.Width(); ++x) {
            const RECT pixel = {x, y, x + 1, y + 1};
            // UnionRect ignores an empty rectangle, so the zero start value does not pull the
            // bounds to the origin.
            if (matches(Qv_SplitArgb(HostTest::CanvasPixel(control, x, y)))) UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

Qv_RectF RedTextBounds(const Qv_Control& control) {
    return Qv_RectToRectF(BoundsOfPixels(
        control, [](Qv_ArgbChannels pixel) { return pixel.alpha > 128 && pixel.red > 200 && pixel.green < 60; }));
}

template <typename Button>
class ButtonKindTest : public HostTest {
protected:
    ButtonKindTest() {
        // Created first, so a Tab from here goes on to the button under test.
        other.Create(window, 200, 20, 70, 26, "other");
        button.Create(window, 20, 20, 70, 26, "&HEH", {.textColor = kRed, .fontStyle = Gdiplus::FontStyleBold});
        button.BindEvent(QVE_CLICK, [this](const Qv_Event&) { ++clicks; });
    }

    bool FinishFade() {
        return PumpUntil([this] { return button.TransitionFrames() == 0; });
    }

    Qv_Button other;
    Button button;
    int clicks = 0;
};

using ButtonTest = ButtonKindTest<Qv_Button>;
using GlowButtonTest = ButtonKindTest<Qv_GlowButton>;
using CheckBoxTest = ButtonKindTest<Qv_CheckBox>;

TEST_F(ButtonTest, FollowsTheMouseAndClicksOnlyWhenReleasedOverIt) {
    const auto normal = CanvasPixels(button);
    const Qv_RectF caption = RedTextBounds(button);
    ASSERT_GT(caption.width, 0);

    MouseMove(30, 30);
    EXPECT_EQ(button.State(), Hover);
    // No message has been pumped since the move, so all four frames of the fade are still to come.
    EXPECT_EQ(button.TransitionFrames(), 4);
    MouseDown(30, 30);
    EXPECT_EQ(button.State(), Pressed);
    EXPECT_EQ(RedTextBounds(button), Qv_AdjustedRect(caption, 1, 1));
    MouseUp(30, 30);
    EXPECT_EQ(button.State(), Hover);
    EXPECT_EQ(clicks, 1);

    MouseDown(30, 30);
    // The button covers (20, 20) to (90, 46), so this release is outside and must not count as a
    // click.
    MouseUp(150, 150);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(FinishFade());
    EXPECT_EQ(CanvasPixels(button), normal);
}

TEST_F(ButtonTest, KeyboardClicksItAndShowsTheCueThatAPressDoesNot) {
    host.SetFocus(&button);
    // Taken with the focus already on the button, so the later difference is the cue and not the
    // focus itself.
    const auto withoutCue = CanvasPixels(button);
    host.SetFocus(&other);
    PressKey(VK_TAB);
    EXPECT_EQ(button.State(), Focused);
    EXPECT_NE(CanvasPixels(button), withoutCue);

    PressKey(VK_RETURN);
    PressKey(VK_SPACE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, MnemonicFollowsTheCaption) {
    // Letters match in either case, a doubled ampersand answers to '&', a trailing one names no
    // key, and of two marked letters only the first counts.
    const struct {
        const char* caption;
        wchar_t key;
        int clicks;
    } cases[] = {{"是(&Y)", 'y', 1}, {"none", 'y', 0}, {"a&&b", '&', 1}, {"end&", '&', 0}, {"&a&b", 'b', 0}};
    for (const auto& expected : cases) {
        clicks = 0;
        button.SetCaption(expected.caption);
        PressAlt(expected.key);
        EXPECT_EQ(clicks, expected.clicks) << expected.caption;
        EXPECT_EQ(button.Caption(), expected.caption);
    }
}

TEST_F(ButtonTest, UnchangedCaptionDoesNotRepaint) {
    int paints = 0;
    button.BindEvent(WM_PAINT, [&](const Qv_Event&) { ++paints; });
    button.SetCaption("运 行");
    button.SetCaption("运 行");
    EXPECT_EQ(paints, 1);
}

TEST_F(ButtonTest, WithoutFocusOnlyItsMnemonicClicksIt) {
    host.SetDraggable(false);
    button.SetFocusable(false);
    MouseMove(30, 30);
    MouseDown(30, 30);
    // Hover rather than Pressed, since a button that cannot take the focus ignores the press.
    EXPECT_EQ(button.State(), Hover);
    MouseUp(30, 30);
    EXPECT_EQ(clicks, 0);
    PressAlt('h');
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintAndAutoContrastFollowTheBackground) {
    const auto hasWhiteText = [this] {
        const RECT white = BoundsOfPixels(button, [](Qv_ArgbChannels pixel) { return pixel.green > 245; });
        return !IsRectEmpty(&white);
    };
    button.SetAutoContrast(true);
    host.Render({.backgroundColor = RGB(0, 0, 255)});
    const Qv_ArgbChannels nearBottom = Qv_SplitArgb(CanvasPixel(button, 5, 20));
    EXPECT_GT(nearBottom.blue, nearBottom.red + 60);
    EXPECT_TRUE(hasWhiteText());

    host.Render({.backgroundColor = RGB(220, 220, 220)});
    EXPECT_FALSE(hasWhiteText());
}

TEST_F(ButtonTest, IsRoundedLikeItsWindowButNotInsideAControl) {
    Qv_Button child;
    child.Create(button, 22, 22, 20, 20, "");
    EXPECT_TRUE(button.Rounded());
    EXPECT_FALSE(child.Rounded());
    EXPECT_LT(Qv_SplitArgb(CanvasPixel(button, 0, 0)).alpha, Qv_SplitArgb(CanvasPixel(child, 0, 0)).alpha);

    // The old window takes its controls with it, so the button is created again, now under a
    // square frame.
    OpenWindow({.frameStyle = Qv_FrameStyle::Square});
    button.Create(window, 20, 20, 70, 26, "");
    EXPECT_FALSE(button.Rounded());
}

TEST_F(ButtonTest, UnknownStateDrawsAsNormal) {
    const auto normal = CanvasPixels(button);
    // Drawn as disabled first, so the last check cannot pass on pixels left from the normal state.
    button.PaintState(Disabled);
    EXPECT_NE(CanvasPixels(button), normal);
    button.PaintState(static_cast<Qv_ButtonState>(9));
    EXPECT_EQ(CanvasPixels(button), normal);
}

TEST_F(ButtonTest, ImageMakesRoomBesideTheCaptionUnlessItIsUnreadable) {
    const Qv_RectF alone = RedTextBounds(button);
    button.SetImage("no picture");
    EXPECT_EQ(RedTextBounds(button), alone);

    button.SetImage(Resource("images/menu_check.png"));  // 20 pixels wide
    button.SetIconGap(4);
    button.SetOffsetY(-1);
    // The image and gap take 20 + 4 = 24 pixels beside the caption; centred together, the text
    // moves right by half, 12.
    EXPECT_EQ(RedTextBounds(button), Qv_AdjustedRect(alone, 12, -1));
}

TEST_F(ButtonTest, FontSettersKeepTheOtherTraitsAndSpareTheSharedFont) {
    button.SetFontSize(20);
    button.SetFontName("no such family");
    EXPECT_EQ(button.FontStyle(), Gdiplus::FontStyleBold);
    button.SetFontStyle(Gdiplus::FontStyleItalic);
    // Hands the button the font that it already has; it must neither delete it nor lose it.
    button.SetFont(Qv_FontPtr(button.Font()));
    EXPECT_EQ(button.FontSize(), 20);
    EXPECT_EQ(button.FontName(), other.FontName());

    // This is the shared default font, which has to survive the button's Destroy because the other
    // button still uses it.
    button.SetFont(Qv_FontPtr(other.Font()));
    button.Destroy();
    EXPECT_EQ(other.Font(), Qv_DefaultFont());
    EXPECT_EQ(other.FontSize(), 12);
}

TEST_F(GlowButtonTest, LightRunsClockwiseAndTurnsAtTheCorners) {
    host.SetFocus(&button);
    // A step is 6 pixels and is cut short at a corner: from x = 6 to 68 are 62 pixels, so ten full
    // steps and one of 2. The legs add up, each starting where the last ended.
    const struct {
        int steps;
        Qv_PointF reaches;
    } legs[] = {{0, {6, 0}}, {11, {68, 0}}, {4, {68, 22}}, {1, {62, 22}}, {11, {0, 22}}, {4, {0, 0}}, {2, {12, 0}}};
    for (const auto& leg : legs) {
        for (int i = 0; i < leg.steps; ++i) button.StepGlow();
        EXPECT_EQ(button.GlowPoint(), leg.reaches) << leg.reaches.x << ", " << leg.reaches.y;
    }
    // Away to the other button and back; regaining the focus starts the light afresh.
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    EXPECT_EQ(button.GlowPoint(), (Qv_PointF{6, 0}));
}

TEST_F(GlowButtonTest, FocusLightsOnlyTheRimAndOnlyWhileItLasts) {
    const auto dark = CanvasPixels(button);
    const Qv_Argb rim = CanvasPixel(button, 12, 0);
    const Qv_Argb face = CanvasPixel(button, 12, 2);
    host.SetFocus(&button, true);
    // The light starts at x = 6, so a larger x proves that it moves without StepGlow being called.
    ASSERT_TRUE(PumpUntil([this] { return button.GlowPoint().x > 6; }));
    EXPECT_EQ(button.State(), Normal);
    EXPECT_NE(CanvasPixel(button, 12, 0), rim);
    EXPECT_EQ(CanvasPixel(button, 12, 2), face);

    PressKey(VK_TAB);
    const Qv_PointF stoppedAt = button.GlowPoint();
    PumpFor(250);
    EXPECT_EQ(CanvasPixels(button), dark);
    EXPECT_EQ(button.GlowPoint(), stoppedAt);
}

TEST_F(GlowButtonTest, LightKeepsMovingThroughAndAfterACrossFade) {
    host.SetFocus(&button);
    MouseMove(30, 30);
    ASSERT_TRUE(FinishFade());
    const Qv_PointF afterFade = button.GlowPoint();
    EXPECT_GT(afterFade.x, 6);
    EXPECT_TRUE(PumpUntil([&] { return button.GlowPoint() != afterFade; }));
}

TEST_F(CheckBoxTest, EveryKindOfClickFlipsItBeforeTheHandlerRuns) {
    std::vector<bool> seen;
    // Records the state as the handler sees it: true first means that the flip came before the
    // event.
    button.BindEvent(QVE_CLICK, [&](const Qv_Event&) { seen.push_back(button.Checked()); });
    Click(button);
    PressKey(VK_SPACE);
    PressAlt('h');
    EXPECT_EQ(seen, (std::vector{true, false, true}));
}

TEST_F(CheckBoxTest, NeitherAnAbandonedPressNorADisabledBoxFlips) {
    host.SetDraggable(false);
    const Qv_RectF caption = RedTextBounds(button);
    MouseDown(30, 30);
    EXPECT_EQ(RedTextBounds(button), caption);
    MouseUp(150, 150);
    button.SetDisabled(true);
    Click(button);
    PressAlt('h');
    EXPECT_FALSE(button.Checked());
}

TEST_F(CheckBoxTest, SetCheckedShowsTheTickWithoutAClickAndDestroyClearsIt) {
    const auto unticked = CanvasPixels(button);
    button.SetChecked(true);
    EXPECT_NE(CanvasPixels(button), unticked);
    EXPECT_EQ(clicks, 0);
    button.Destroy();
    EXPECT_FALSE(button.Checked());
}

TEST_F(CheckBoxTest, HoverRingsTheBoxAndTheCueFramesOnlyTheCaption) {
    const auto ink = [this] { return InkBounds(button.Canvas()); };
    const Qv_RectF plain = ink();
    MouseMove(30, 30);
    // The ring reaches beyond the box, so the ink begins further left.
    EXPECT_LT(ink().x, plain.x);
    MouseLeave();

    // The long caption fills the room beside the box, yet its frame adds ink only above, not to
    // the left of the box.
    button.SetCaption("a caption too long for the box");
    host.SetFocus(&button, true);
    EXPECT_EQ(ink().x, plain.x);
    EXPECT_LT(ink().y, plain.y);
}

}  // namespace
