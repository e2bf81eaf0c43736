#include "ui/core/animation.h"

#include "probe.h"
#include "ui/core/window_utils.h"

class AnimationTest : public HostTest {
protected:
    // Runs the action from the message pump between two frames.
    void DuringAnimation(std::function<void()> action) {
        SetTimer(window, kTimer, 10, nullptr);
        host.SetMessageHook([this, action](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_TIMER && wParam == kTimer && host.IsSuspended()) {
                KillTimer(window, kTimer);
                ++actionsRun;
                action();
            }
            return QV_NOT_HANDLED;
        });
    }

    bool IsLayered() const { return Qv_HasWindowStyleBit(window, WS_EX_LAYERED, true); }

    static constexpr UINT_PTR kTimer = 1;
    int actionsRun = 0;
};

TEST(AnimationFrames, HaveTheirCountsAlphasPlacesAndDelays) {
    constexpr SIZE kSize{600, 300};
    constexpr Qv_RectF kWhole{0, 0, 600, 300};
    using Show = Qv_ShowAnimation;
    using Close = Qv_CloseAnimation;
    const struct {
        std::vector<Qv_AnimationFrame> frames;
        size_t count;
        int totalDelay, firstAlpha, lastAlpha;
        Qv_RectF firstPlace, lastPlace;
        int lastWiped;
    } cases[] = {
        {Qv_ShowFrames(Show::Fade, kSize, 205), 10, 200, 0, 225, kWhole, kWhole, 0},
        {Qv_ShowFrames(Show::Zoom, kSize, 999), 10, 55, 0, 225, {54, 27, 492, 246}, kWhole, 0},
        {Qv_ShowFrames(Show::WipeFromRight, kSize, 9), 10, 0, 0, 225, kWhole, kWhole, 540},
        {Qv_ShowFrames(Show{2}, kSize, 100), 10, 100, 0, 225, kWhole, kWhole, 270},
        {Qv_CloseFrames(Close::Fade, kSize), 15, 150, 238, 0, kWhole, kWhole, 0},
        {Qv_CloseFrames(Close::SwellAndShrink, kSize), 20, 215, 243, 15, {0, 0, 601, 301}, {12, 12, 576, 276}, 0},
        {Qv_CloseFrames(Close::Shrink, kSize), 15, 81, 238, 0, kWhole, {56, 28, 488, 244}, 0},
        {Qv_CloseFrames(Close::WipeFromTop, kSize), 15, 120, 238, 0, kWhole, kWhole, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ASSERT_EQ(c.frames.size(), c.count);
        int totalDelay = 0;
        for (const Qv_AnimationFrame& frame : c.frames) totalDelay += frame.delayMs;
        EXPECT_EQ(totalDelay, c.totalDelay);
        EXPECT_EQ(c.frames.front().alpha, c.firstAlpha);
        EXPECT_EQ(c.frames.back().alpha, c.lastAlpha);
        EXPECT_EQ(Qv_RectToRectF(c.frames.front().place), c.firstPlace);
        EXPECT_EQ(Qv_RectToRectF(c.frames.back().place), c.lastPlace);
        EXPECT_EQ(c.frames.back().wiped, c.lastWiped);
    }
}

TEST(AnimationFrames, WipesHaveASoftFrontEdge) {
    Qv_MemoryDib look(300, 300), target(300, 300);
    std::ranges::fill(look.Pixels(), 0xFFFFFFFF);
    using enum Qv_WipeEdge;
    // The alphas at 25, 100 and 225 pixels from the edge where the wipe began, when it has come 50 pixels.
    for (const Qv_WipeEdge edge : {Left, Right, Top, Bottom}) {
        const auto alphas = [&](auto draw) {
            target.Clear();
            draw(look, target, Qv_AnimationFrame{.wipeFrom = edge, .wiped = 50, .alpha = 200});
            std::vector<int> found;
            for (const int distance : {25, 100, 225}) {
                const int line = edge == Left || edge == Top ? distance : 300 - distance;
                const bool sideways = edge == Left || edge == Right;
                found.push_back(HostTest::PixelOf(target, sideways ? line : 7, sideways ? 7 : line) >> 24);
            }
            return found;
        };
        EXPECT_THAT(alphas(Qv_DrawRevealStep), ElementsAre(200, 100, 0));
        EXPECT_THAT(alphas(Qv_DrawWipeStep), ElementsAre(0, 100, 200));
    }
}

TEST_F(AnimationTest, ChangesMadeDuringAShowAreOnTheScreenAfterIt) {
    Probe probe(window, {20, 20, 20, 20});
    DuringAnimation([&] {
        EXPECT_TRUE(IsLayered());
        probe.Move(100, 100);
    });
    host.Show(Qv_ShowAnimation::WipeFromLeft);
    EXPECT_EQ(actionsRun, 1);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsLayered() || host.IsSuspended());
    EXPECT_TRUE(IsNearColor(ScreenPixel(110, 110), kRed));
    EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kGrey));
}

TEST_F(AnimationTest, TheWindowMayGoOrGrowBetweenFrames) {
    DuringAnimation([&] { MoveWindow(window, 50, 50, 500, 350, FALSE); });
    host.Show(Qv_ShowAnimation::Fade);
    EXPECT_EQ(Qv_GetWindowSize(window).cx, 500);

    DuringAnimation([&] { DestroyWindow(window); });
    host.Show(Qv_ShowAnimation::Fade);
    EXPECT_EQ(actionsRun, 2);
    EXPECT_EQ(host.Window(), nullptr);
}

TEST_F(AnimationTest, ASecondCloseStartsNoSecondAnimation) {
    host.SetCloseAnimation(Qv_CloseAnimation::SwellAndShrink);
    host.Show();
    DuringAnimation([&] {
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindowVisible(window));
    });
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(actionsRun, 1);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(AnimationTest, AWindowThatSurvivesItsCloseCanBeShownPlainly) {
    host.Detach();
    struct KeepOpen {
        static LRESULT CALLBACK Procedure(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
            return message == WM_CLOSE ? 0 : DefWindowProcW(target, message, wParam, lParam);
        }
    };
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeepOpen::Procedure));
    host.Attach(window);
    host.SetCloseAnimation(Qv_CloseAnimation::Shrink);
    host.Show();
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(window));
    host.Show();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsLayered());
}

TEST_F(AnimationTest, AFadeKeepsItsSuspensionThroughARenderAndEndsOnTheNewLook) {
    Probe probe(window, {20, 20, 20, 20});
    host.Show();
    Pump();
    host.Render({.backgroundColor = RGB(0, 0, 255), .present = Qv_PresentMode::FadeIn});
    host.Render();
    probe.Paint(kGreen);
    EXPECT_TRUE(host.IsSuspended());
    EXPECT_TRUE(IsNearColor(ScreenPixel(100, 100), kGrey));

    std::vector<Qv_Argb> seen;
    ASSERT_TRUE(PumpUntil([&] {
        if (seen.empty() || seen.back() != ScreenPixel(100, 100)) seen.push_back(ScreenPixel(100, 100));
        return !host.IsSuspended();
    }));
    EXPECT_GT(seen.size(), 2u);
    EXPECT_TRUE(IsNearColor(seen.back(), kBlue));
    EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kGreen));
}
