#include "ui/controls/scroll_bar.h"

#include <gmock/gmock.h>

#include <climits>

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The bar is 200 long at (20, 20), so its track runs from 30 to 210 in the window.
class ScrollBarTest : public HostTest {
protected:
    static constexpr int kAcross = 25;
    static constexpr int kFirstArrow = 24;
    static constexpr int kSecondArrow = 215;

    void Create(const Qv_ScrollBarOptions& options, int length = 200) {
        const bool vertical = options.orientation == Qv_Orientation::Vertical;
        bar.Destroy();
        bar.Create(window, 20, 20, vertical ? 10 : length, vertical ? length : 10, options);
        bar.SetChangeCallback([this](int position) { reported.push_back(position); });
        reported.clear();
    }

    int AlphaAt(int x) const { return Qv_SplitArgb(CanvasPixel(bar, x, 4)).alpha; }

    Qv_ScrollBar bar;
    std::vector<int> reported;
};

TEST_F(ScrollBarTest, ThumbShowsTheShareAndStaysInsideItsTrack) {
    const struct {
        int length, minimum, maximum, position;
        int thumbLength, thumbOffset;
    } cases[] = {
        {200, 0, 100, 0, 115, 10},
        {200, 0, 100, 50, 115, 42},
        {200, 0, 1000, 1000, 30, 160},
        {200, -100, 100, 0, 115, 42},
        {200, 0, 0, 0, 0, 10},
        {200, 0, -180, 0, 0, 10},
        {200, 50, 50, 50, 140, 10},
        {40, 0, 100, 100, 20, 10},
        {10, 0, 100, 100, 0, 10},
        {200, 0, INT_MAX, INT_MAX, 30, 160},
        {200, INT_MIN, INT_MAX, 1, 30, 85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Create({.position = c.position, .minimum = c.minimum, .maximum = c.maximum}, c.length);
        EXPECT_EQ(bar.ThumbLength(), c.thumbLength);
        EXPECT_EQ(bar.ThumbOffset(), c.thumbOffset);
        EXPECT_EQ(bar.PositionFromPixel(10), c.minimum);
        EXPECT_EQ(bar.PositionFromPixel(c.length + 1), std::max(c.minimum, c.maximum));
    }
}

TEST_F(ScrollBarTest, OwnersChangesAreClampedAndNotReported) {
    Create({});
    bar.SetPosition(150);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetMaximum(40);
    EXPECT_EQ(bar.Position(), 40);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetMaximum(-20);
    bar.SetPosition(5);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetMaximum(100);
    bar.SetMinimum(10);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_THAT(reported, IsEmpty());

    bar.SetWidth(120);
    EXPECT_EQ(bar.ThumbLength(), 50);
}

TEST_F(ScrollBarTest, DragIsReportedAsTheTrackingSays) {
    const std::pair<Qv_ScrollTracking, std::vector<int>> cases[] = {
        {Qv_ScrollTracking::Live, {20, 100, 0}},
        {Qv_ScrollTracking::AtRelease, {0}},
        {Qv_ScrollTracking::LiveAndAtRelease, {20, 100, 0, 0}},
    };
    for (const auto& [tracking, expected] : cases) {
        Create({.liveTracking = tracking, .orientation = Qv_Orientation::Vertical});
        MouseDown(kAcross, 60);
        for (const int y : {73, 73, 125, 290, -40}) MouseMove(300, y);
        MouseUp(300, -40);
        MouseMove(kAcross, 100);
        EXPECT_EQ(reported, expected);
    }
}

TEST_F(ScrollBarTest, HeldArrowRepeatsToTheEndButClicksDoNothing) {
    Create({.position = 3});
    for (const int x : {kFirstArrow, 200}) Click(x, kAcross);
    PumpFor(150);
    EXPECT_THAT(reported, IsEmpty());

    MouseDown(kFirstArrow, kAcross);
    PumpUntil([&] { return bar.Position() == 0; });
    PumpFor(250);
    MouseUp(kFirstArrow, kAcross);
    EXPECT_THAT(reported, ElementsAre(2, 1, 0));

    Create({.arrowStep = 60});
    MouseDown(kSecondArrow, kAcross);
    PumpUntil([&] { return bar.Position() == 100; });
    EXPECT_THAT(reported, ElementsAre(60, 100));
}

TEST_F(ScrollBarTest, HeldArrowStopsOnDeactivationAndOnDestruction) {
    Create({});
    MouseDown(kSecondArrow, kAcross);
    SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    PumpFor(250);
    EXPECT_THAT(reported, IsEmpty());

    auto doomed = std::make_unique<Qv_ScrollBar>();
    doomed->Create(window, 20, 100, 200, 10);
    doomed->SetChangeCallback([&](int) { doomed.reset(); });
    MouseDown(kSecondArrow, 105);
    EXPECT_TRUE(PumpUntil([&] { return !doomed; }));
    PumpFor(150);
}

TEST_F(ScrollBarTest, FadesBetweenTheSlimAndTheFullLook) {
    Create({});
    EXPECT_EQ(AlphaAt(50), 40);
    EXPECT_EQ(AlphaAt(170), 0);

    MouseMove(200, kAcross);
    EXPECT_EQ(bar.TransitionFrames(), 5);
    EXPECT_TRUE(PumpUntil([&] { return bar.TransitionFrames() == 0; }));
    EXPECT_GT(AlphaAt(50), 110);
    EXPECT_EQ(AlphaAt(170), 40);
    const int arrow = AlphaAt(4);
    MouseMove(kFirstArrow, kAcross);
    EXPECT_GT(AlphaAt(4), arrow);

    MouseMove(200, 200);
    EXPECT_EQ(AlphaAt(170), 0);

    Create({.slimIdle = false});
    EXPECT_EQ(AlphaAt(170), 40);
}

}  // namespace
