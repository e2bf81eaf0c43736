// Composition, transitions, the repaint queue, suspension and gathering.
#include "probe.h"

using namespace std::chrono_literals;
using PaintingTest = HostTest;

namespace {

constexpr Qv_Argb kHalfRedOnGrey = 0xFEAF3030;

}  // namespace

TEST_F(PaintingTest, AlphaAndTheDisabledLookBlendWithWhatLiesBeneath) {
    Probe translucent(window, {20, 20, 20, 20}), dimmed(window, {50, 20, 20, 20}), ownLook(window, {80, 20, 20, 20});
    translucent.SetAlpha(128);
    dimmed.SetDisabled(true);
    ownLook.answers[QVE_QUERY_DISABLED_LOOK] = 0;
    ownLook.SetDisabled(true);
    for (const auto& paint : {std::function<void()>(Pump), std::function<void()>([&] { host.Render(); })}) {
        paint();
        EXPECT_TRUE(IsNearColor(Pixel(30, 30), kHalfRedOnGrey));
        EXPECT_TRUE(IsNearColor(Pixel(60, 30), kHalfRedOnGrey));
        EXPECT_TRUE(IsNearColor(Pixel(90, 30), kRed));
    }
}

TEST_F(PaintingTest, ChildrenAreCutToTheirAncestorsAndLaterSiblingsToTheRoundedFrame) {
    Probe parent(window, {50, 50, 40, 40}), child(parent, {70, 70, 60, 10}, kGreen);
    Probe grandchild(child, {80, 60, 60, 60}, kBlue);
    const Qv_Argb corner = Pixel(7, 7);
    Probe inCorner(window, {0, 0, 30, 30});
    for (const bool whole : {false, true}) {
        whole ? host.Render() : host.PaintRect({0, 0, 200, 200});
        EXPECT_TRUE(IsNearColor(Pixel(85, 75), kBlue));
        EXPECT_TRUE(IsNearColor(Pixel(85, 85), kRed));
        EXPECT_TRUE(IsNearColor(Pixel(95, 75), kGrey));
        EXPECT_TRUE(IsNearColor(Pixel(7, 15), kRed));
        EXPECT_EQ(Pixel(7, 7), corner);
    }
}

TEST_F(PaintingTest, OnlyAClearingPaintOfAVisibleControlShowsItself) {
    host.Show();
    Pump();
    Probe probe(window, {20, 20, 50, 50});
    EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kRed));

    Qv_PaintContext(probe, false).Graphics().Clear(kGreen);
    probe.DisableAutoRedraw();
    probe.Paint(kBlue);
    Pump();
    EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kRed));

    probe.EnableAutoRedraw();
    { const Qv_PaintContext clearsAPart(probe, true, Qv_RectF{0, 0, 20, 50}); }
    EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kGrey));
    EXPECT_TRUE(IsNearColor(ScreenPixel(50, 30), kBlue));
}

TEST_F(PaintingTest, CrossFadeRunsFromTheOldLookToTheNew) {
    Probe probe(window, {20, 20, 50, 50});
    probe.SetTransitionFrames(4, 10);
    probe.Paint(kBlue);
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kRed));
    for (const Qv_Argb expected : {0xFFC0003F, 0xFF80007F, 0xFF4000BF}) {
        probe.OnTransitionTimer();
        EXPECT_TRUE(IsNearColor(Pixel(30, 30), expected));
    }
    EXPECT_TRUE(PumpUntil([&] { return probe.Count(QVE_TRANSITION_FINISHED) > 0; }));
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kBlue));
    PumpFor(40);
    EXPECT_THAT(probe.TakeCodes(), ElementsAre(WM_PAINT, QVE_TRANSITION_STARTED, QVE_PAINT_TRANSITION,
                                               QVE_PAINT_TRANSITION, QVE_PAINT_TRANSITION, QVE_TRANSITION_FINISHED));
}

TEST_F(PaintingTest, SlidesMoveBothLooksWithinTheControl) {
    // 20 pixels in 3 frames: at frame 2 the looks have moved by 12.
    const struct {
        Qv_TransitionKind kind;
        POINT lastNew, firstOld, beyond;
    } cases[] = {
        {Qv_TransitionKind::SlideDown, {50, 51}, {50, 52}, {50, 62}},
        {Qv_TransitionKind::SlideUp, {50, 48}, {50, 47}, {50, 37}},
        {Qv_TransitionKind::SlideRight, {51, 50}, {52, 50}, {62, 50}},
        {Qv_TransitionKind::SlideLeft, {48, 50}, {47, 50}, {37, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Probe probe(window, {40, 40, 20, 20}, kRed, {.transitionKind = c.kind});
        probe.SetTransitionFrames(3, 1000);
        probe.Paint(kBlue);
        probe.OnTransitionTimer();
        probe.OnTransitionTimer();
        host.PaintRect({20, 20, 60, 60});
        EXPECT_TRUE(IsNearColor(Pixel(c.lastNew.x, c.lastNew.y), kBlue));
        EXPECT_TRUE(IsNearColor(Pixel(c.firstOld.x, c.firstOld.y), kRed));
        EXPECT_TRUE(IsNearColor(Pixel(c.beyond.x, c.beyond.y), kGrey));

        probe.answers[QVE_PAINT_TRANSITION] = 1;  // and draws nothing
        host.PaintRect(probe.Rect());
        EXPECT_TRUE(IsNearColor(Pixel(50, 50), kGrey));
    }
}

TEST_F(PaintingTest, AreasAddedDuringCompositionAreAllPaintedInTheirOrder) {
    ComposeCounter first(window, {20, 20, 10, 10}), appended(window, {40, 20, 10, 10});
    ComposeCounter prepended(window, {60, 20, 10, 10}), immediate(window, {80, 20, 10, 10});
    std::vector<Qv_Control*> order;
    for (Probe* probe : {&appended, &prepended, &immediate}) {
        probe->BindEvent(QVE_QUERY_DISABLED_LOOK, [&](const Qv_Event& event) { order.push_back(&event.control); });
    }
    first.BindEvent(QVE_QUERY_DISABLED_LOOK, [&](const Qv_Event&) {
        appended.Redraw();
        host.Invalidate(prepended.Rect(), Qv_InvalidateMode::Prepend);
        host.Invalidate(immediate.Rect(), Qv_InvalidateMode::PaintNow);
    });
    first.Paint(kBlue);
    EXPECT_THAT(order, ElementsAre(&immediate, &prepended, &appended));
    EXPECT_TRUE(IsNearColor(Pixel(25, 25), kBlue));
}

TEST_F(PaintingTest, WhatIsAskedDuringASuspensionIsPaintedWhenTheLastOneEnds) {
    host.Show();
    Pump();
    Probe painted(window, {20, 20, 20, 20}), moved(window, {50, 20, 20, 20});
    {
        const Qv_Suspension outer(&host);
        {
            const Qv_Suspension inner(&host);
            painted.Paint(kBlue);
            moved.Move(100, {});
        }
        EXPECT_EQ(moved.Count(QVE_MOVED), 1);
        EXPECT_TRUE(IsNearColor(Pixel(30, 30), kRed));
        host.Render();
        EXPECT_TRUE(host.IsSuspended());
        EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kRed));
        moved.Move(150, {});
    }
    EXPECT_TRUE(IsNearColor(ScreenPixel(30, 30), kBlue));
    EXPECT_TRUE(IsNearColor(ScreenPixel(60, 30), kGrey));
    EXPECT_TRUE(IsNearColor(ScreenPixel(110, 30), kGrey));
    EXPECT_TRUE(IsNearColor(ScreenPixel(160, 30), kRed));
}

TEST_F(PaintingTest, GatheringPaintsManyChangesAsOneFrame) {
    ComposeCounter probe(window, {20, 20, 50, 50});
    probe.defersPaint = true;
    probe.paints = 0;
    {
        const Qv_GatherScope outer(host);
        {
            const Qv_GatherScope inner(host);
            for (int i = 0; i < 1000; ++i) {
                probe.Paint(kGreen);
                probe.Invalidate();
            }
        }
        EXPECT_EQ(probe.Count(WM_PAINT), 1000);
        EXPECT_EQ(probe.paints + probe.Compositions(), 0);
        host.FlushFrame();
        EXPECT_TRUE(IsNearColor(Pixel(30, 30), kGreen));
        EXPECT_EQ(probe.paints, 1);
        EXPECT_EQ(probe.Compositions(), 1);
        probe.Paint(kBlue);
    }
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kBlue));
    probe.Paint(kRed);
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kRed));
}

TEST_F(PaintingTest, GatheredFramesTakeASmallShareOfTheTimeAndTheLastChangeIsPainted) {
    constexpr int kFrameCostMs = 15;
    ComposeCounter probe(window, {20, 20, 50, 50});
    probe.BindEvent(QVE_QUERY_DISABLED_LOOK, [](const Qv_Event&) { Sleep(kFrameCostMs); });
    const Qv_GatherScope scope(host);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] {
        probe.Paint(kGreen);
        return probe.Compositions() >= 4;
    }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 3 * 9 * kFrameCostMs * 1ms);

    // Even when the frame falls due during a suspension.
    probe.Paint(kBlue);
    {
        const Qv_Suspension suspension(&host);
        PumpFor(600);
    }
    EXPECT_TRUE(PumpUntil([&] { return bool(IsNearColor(Pixel(30, 30), kBlue)); }));

    probe.Paint(kRed);
    Sleep(600);
    host.FlushFrameIfDue();
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kRed));
}

TEST_F(PaintingTest, ADearControlSitsOutFramesWithoutHoldingUpACheapOne) {
    using Clock = std::chrono::steady_clock;
    struct Deferring : Qv_Control {
        using Qv_Control::DeferPaint;
        void PaintDeferred() override {
            const Clock::time_point start = Clock::now();
            Sleep(costMs);
            paints.emplace_back(start, Clock::now());
        }
        int costMs = 0;
        std::vector<std::pair<Clock::time_point, Clock::time_point>> paints;  // when each began and ended
    } cheap, dear;
    dear.costMs = 30;
    cheap.Create(window, {0, 0, 10, 10}, Qv_ControlKind::None);
    dear.Create(window, {20, 0, 10, 10}, Qv_ControlKind::None);
    const Qv_GatherScope scope(host);
    // A busy machine can make the cheap one's paints dear too, but not all of them.
    ASSERT_TRUE(PumpUntil([&] {
        cheap.DeferPaint();
        dear.DeferPaint();
        return cheap.paints.size() >= dear.paints.size() + 2;
    }));

    const size_t paintsSoFar = dear.paints.size();
    ASSERT_TRUE(PumpUntil([&] { return dear.paints.size() > paintsSoFar; }));
    for (size_t i = 1; i < dear.paints.size(); ++i) EXPECT_GE(dear.paints[i].first - dear.paints[i - 1].second, 1s);
}

TEST_F(PaintingTest, ScopesFromAnEarlierAttachmentLeaveTheNextAlone) {
    {
        const Qv_GatherScope scope(host);
        const Qv_Suspension suspension(&host);
        OpenWindow({});
    }
    EXPECT_FALSE(host.IsSuspended() || host.IsGathering());
    const Qv_Suspension suspension(&host);
    EXPECT_TRUE(host.IsSuspended());
}

TEST(DirtyAreas, StayFewAndCoverEverythingAdded) {
    Qv_DirtyAreas dirty;
    const auto nth = [](int i) { return Qv_MakeRectF(i * 37 % 900, i * 11 % 400, 4, 4); };
    for (int i = 0; i < 500; ++i) dirty.Add(nth(i));
    const std::vector<Qv_RectF> areas = dirty.Take();
    EXPECT_LE(areas.size(), 16u);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(std::ranges::any_of(areas, [&](const auto& area) { return Qv_UniteRects(area, nth(i)) == area; }));
    }
}
