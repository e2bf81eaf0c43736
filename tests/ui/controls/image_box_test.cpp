/*
 * Checks how an image box places a picture, what it shows without one, and how it plays a GIF,
 * also beside transitions and while disabled. The animation tests use a GIF whose frames are red,
 * green and blue, and read the current frame from one canvas pixel. Frames advance by timer, so
 * that pixel changes only while messages are pumped, which Reaches does until the colour appears
 * or the wait runs out.
 */
#include "ui/controls/image_box.h"

#include <gmock/gmock.h>

#include <chrono>

#include "base/resources.h"
#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"

using namespace std::chrono_literals;

namespace {

class ImageBox : public HostTest {
protected:
    void CreateGif(Qv_ImageBoxOptions options, const std::string& gif = RedGreenBlueGif({1, 1, 1})) {
        // Puts the picture into the corner whose pixel Shown reads.
        options.drawMode = Qv_ImageDrawMode::TopLeft;
        box.CreateFromBytes(window, 20, 20, 40, 30, gif, options);
        box.BindEvent(WM_TIMER, [this](const Qv_Event&) { ++ticks; });
    }

    Qv_Argb Shown() const { return CanvasPixel(box, 0, 0); }

    bool Reaches(Qv_Argb color) const {
        return PumpUntil([&] { return Shown() == color; });
    }

    Qv_ImageBox box;
    int ticks = 0;
};

}  // namespace

// The picture is 57 by 22. Centred in 101 by 60 it starts at (101 - 57) / 2 = 22 and (60 - 22) / 2
// = 19. A nine-grid without a centre and an unknown mode both draw it unscaled at the top left.
TEST_F(ImageBox, PlacesThePictureByItsDrawMode) {
    const struct {
        Qv_ImageDrawMode mode;
        RECT center;
        Qv_RectF ink;
    } cases[] = {
        {Qv_ImageDrawMode::Stretch, {}, {0, 0, 101, 60}},
        {Qv_ImageDrawMode::Centered, {}, {22, 19, 57, 22}},
        {Qv_ImageDrawMode::NineGrid, {5, 5, 50, 15}, {0, 0, 101, 60}},
        {Qv_ImageDrawMode::NineGrid, {}, {0, 0, 57, 22}},
        {Qv_ImageDrawMode{7}, {}, {0, 0, 57, 22}},
    };
    for (const auto& [mode, center, ink] : cases) {
        box.CreateFromBytes(window, 20, 20, 101, 60, Resource("images/row_tick.bmp"),
                            {.drawMode = mode, .nineGridCenter = center});
        EXPECT_EQ(InkBounds(box.Canvas()), ink) << static_cast<int>(mode);
        box.Destroy();
    }
}

TEST_F(ImageBox, WithoutAPictureItShowsBackColorAndBorder) {
    // Bytes that cannot be decoded still give a working box, only without a picture.
    box.CreateFromBytes(window, 20, 20, 40, 30, "no picture", {.backColor = kRed, .border = Qv_PlainBorder(kBlue)});
    EXPECT_EQ(CanvasPixel(box, 20, 15), kRed);
    EXPECT_TRUE(IsNearColor(CanvasPixel(box, 20, 0), kBlue));
}

TEST_F(ImageBox, ShowsAnIcon) {
    box.CreateFromIcon(window, 11, 11, 16, 16, LoadIconW(nullptr, IDI_INFORMATION));
    EXPECT_GT(InkBounds(box.Canvas()).width, 12);
}

TEST_F(ImageBox, EachFrameStaysForItsOwnDelayAndTheGifLoops) {
    const std::string gif = RedGreenBlueGif({0, 30, 2});
    EXPECT_THAT(Qv_ImageFrameDelays(Qv_LoadImageWithFrames(gif).get()), testing::ElementsAre(0, 30, 2));

    // Taken before the box exists, so the measured time cannot come out shorter than the frame's
    // own.
    const auto start = std::chrono::steady_clock::now();
    CreateGif({.playing = true, .zeroDelayRule = true}, gif);
    EXPECT_EQ(Shown(), kRed);
    ASSERT_TRUE(Reaches(kGreen));
    // The file says 0 for the first frame, but zeroDelayRule keeps it for a while. GIF delays are
    // hundredths of a second, so green's 30 adds 300 ms before blue.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 80ms);
    ASSERT_TRUE(Reaches(kBlue));
    EXPECT_GT(std::chrono::steady_clock::now() - start, 360ms);
    EXPECT_TRUE(Reaches(kRed));
}

TEST_F(ImageBox, NoTimerRunsUnlessThereAreFramesToPlay) {
    CreateGif({});
    PumpFor(50);
    EXPECT_EQ(ticks, 0);

    box.SetPlaying(true);
    ASSERT_TRUE(Reaches(kGreen));
    box.SetPlaying(false);
    // Stopping goes back to the first frame at once, without pumping.
    EXPECT_EQ(Shown(), kRed);

    box.SetPlaying(true);
    box.SetImage(Resource("images/tray.png"));
    // Cleared only now, because the GIF has ticked until here; the still picture must stop the
    // timer although playing is still on.
    ticks = 0;
    PumpFor(50);
    EXPECT_EQ(ticks, 0);
}

TEST_F(ImageBox, FramesWaitForARunningTransition) {
    CreateGif({.playing = true});
    Qv_Argb shownAtTheEnd = 0;
    box.BindEvent(QVE_TRANSITION_FINISHED, [&](const Qv_Event&) { shownAtTheEnd = Shown(); });
    box.SetImage(box.Image(), Qv_Transition{.frames = 3, .interval = 30});
    EXPECT_TRUE(Reaches(kGreen));
    // The transition lasts longer than a frame's 10 ms delay, yet the GIF is still on its first
    // frame when it finishes.
    EXPECT_EQ(shownAtTheEnd, kRed);
}

// Frames wait for a transition to finish, so one that is never started, or is cut short by hiding
// the box, must not leave them waiting for good. Blue is the last frame and takes two steps to
// reach.
TEST_F(ImageBox, ATransitionThatNeverStartsFreezesNothing) {
    CreateGif({.playing = true});
    box.SetImage(box.Image(), Qv_Transition{}, false);
    EXPECT_TRUE(Reaches(kBlue));
    box.SetImage(box.Image(), Qv_Transition{.frames = 0});
    EXPECT_TRUE(Reaches(kBlue));

    box.SetImage(box.Image(), Qv_Transition{});
    box.SetVisible(false);
    box.SetImage(box.Image(), Qv_Transition{});
    EXPECT_TRUE(Reaches(kBlue));
}

TEST_F(ImageBox, ADisabledBoxKeepsItsLookAndCatchesUpWhenEnabled) {
    CreateGif({.playing = true});
    box.SetDisabled(true);
    PumpFor(50);
    EXPECT_EQ(Shown(), kRed);
    box.SetDisabled(false);
    ASSERT_TRUE(Reaches(kGreen));

    box.SetPlaying(false);
    box.SetDisabled(true);
    // The new picture is accepted while the box is disabled, but the canvas keeps the old look
    // until it is enabled again.
    box.SetImage(Resource("images/row_tick.bmp"));
    EXPECT_EQ(Shown(), kRed);
    box.SetDisabled(false);
    Pump();
    EXPECT_TRUE(IsNearColor(Pixel(22, 22), 0xFFFFFFFF));
}
