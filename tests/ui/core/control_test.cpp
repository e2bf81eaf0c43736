#include "ui/core/control.h"

#include "probe.h"

using ControlTest = HostTest;

TEST_F(ControlTest, CreateNeedsAHostAndCanBeRepeatedAfterDestroy) {
    Probe probe;
    Probe neverCreated;
    EXPECT_EQ(probe.Create(GetDesktopWindow(), {}, Qv_ControlKind::Label), 0u);
    EXPECT_EQ(probe.Create(neverCreated, {}, Qv_ControlKind::Label), 0u);
    EXPECT_EQ(probe.SendEvent(QVE_CLICK), 0);
    EXPECT_THAT(probe.events, IsEmpty());

    const Qv_ControlHandle first = probe.Create(window, {20, 20, 30, 30}, Qv_ControlKind::Label);
    EXPECT_EQ(probe.Create(window, {90, 90, 5, 5}, Qv_ControlKind::Button), first);
    EXPECT_THAT(probe.TakeCodes(), ElementsAre(WM_CREATE, WM_PAINT));
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kRed));

    probe.Destroy();
    Pump();
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kGrey));
    EXPECT_NE(probe.Create(window, {20, 20, 30, 30}, Qv_ControlKind::Label), first);
    EXPECT_EQ(Qv_ControlFromHandle(first), nullptr);
}

TEST_F(ControlTest, DestroyTakesChildrenFirstAndEverythingThatNamesThem) {
    struct Parent : Probe {
        using Probe::Probe;
        LRESULT HandleMessage(UINT code, WPARAM, LPARAM) override {
            if (code == WM_DESTROY) childrenAtDestroy = Children().size();
            return QV_NOT_HANDLED;
        }
        size_t childrenAtDestroy = 99;
    } parent(window, {20, 20, 100, 100});
    Probe child(parent, {30, 30, 20, 20});
    host.SetFocus(&child, true);
    MouseDown(35, 35);
    child.SetMnemonic('A');
    child.StartTimer(10);
    child.PostEvent(QVE_CLICK);
    child.BindEvent(WM_DESTROY, [](const Qv_Event&) { FAIL() << "only the class hears of it"; });
    child.events.clear();

    parent.Destroy();
    EXPECT_EQ(parent.childrenAtDestroy, 0u);
    EXPECT_THAT(child.TakeCodes(), ElementsAre(WM_DESTROY));
    EXPECT_THAT((std::vector{host.Focused(), host.Hovered(), host.Pressed(), host.FocusCue()}), testing::Each(nullptr));
    EXPECT_FALSE(host.IsCaptured());
    EXPECT_NE(GetCapture(), window);

    // Nothing meant for its first life reaches the second.
    child.Create(window, {30, 30, 20, 20}, Qv_ControlKind::Button);
    PressAlt('a');
    PumpFor(50);
    EXPECT_THAT(child.TakeCodes(), ElementsAre(WM_CREATE, WM_PAINT));
}

TEST_F(ControlTest, MoveCarriesDescendantsAndRepaintsBothPlaces) {
    Probe parent(window, {20.5, 20, 60, 60});
    Probe child(parent, {30, 30, 20, 20}, kGreen);
    Probe grandchild(child, {35, 35, 5, 5}, kBlue);

    parent.Move(20, {});
    EXPECT_THAT(parent.TakeCodes(), ElementsAre(QVE_MOVED));
    parent.Move(20, 20, 60, 60);
    EXPECT_THAT(parent.TakeCodes(), IsEmpty());

    parent.Move(120, 17);
    EXPECT_EQ(grandchild.Rect(), (Qv_RectF{135, 32, 5, 5}));
    EXPECT_TRUE(IsNearColor(Pixel(37, 37), kGrey));
    EXPECT_TRUE(IsNearColor(Pixel(137, 34), kBlue));

    parent.events.clear();
    parent.SetHeight(100);
    EXPECT_EQ(parent.Last(QVE_RESIZED).lParam, 100);
    EXPECT_THAT(parent.TakeCodes(), ElementsAre(QVE_RESIZED, WM_PAINT, QVE_MOVED));
    EXPECT_EQ(child.Top(), 27);
    EXPECT_TRUE(IsNearColor(Pixel(125, 110), kRed));
}

TEST_F(ControlTest, ListOrderIsDrawingAndHitOrder) {
    Probe lower(window, {20, 20, 50, 50}, kRed);
    Probe upper(window, {20, 20, 50, 50}, kGreen);
    const auto expectOnTop = [&](Probe& probe) {
        Pump();
        EXPECT_TRUE(IsNearColor(Pixel(30, 30), probe.color));
        EXPECT_EQ(Qv_HitTest(host.TopLevelControls(), 30, 30), &probe);
    };
    expectOnTop(upper);
    upper.SetZOrder(Qv_ZOrder::Bottom);
    expectOnTop(lower);
    upper.SetParent(lower);
    expectOnTop(upper);
    lower.SetParent(upper);  // would be a cycle
    EXPECT_THAT(host.TopLevelControls(), ElementsAre(&lower));
    upper.SetParent(window);
    EXPECT_THAT(host.TopLevelControls(), ElementsAre(&lower, &upper));
    upper.SetVisible(false);
    expectOnTop(lower);

    upper.Unlink();
    DestroyWindow(window);
    EXPECT_FALSE(upper.IsCreated());
}

TEST_F(ControlTest, FindsTheNextControlOfAKind) {
    constexpr auto kWanted = Qv_ControlKind::CaptionButton;
    Probe label(window, {}), first(window, {}, kRed, {}, kWanted), button(window, {}), child(button, {});
    Probe second(window, {}, kRed, {}, kWanted);
    EXPECT_EQ(Qv_FindNextControl(window), &label);
    EXPECT_EQ(Qv_FindNextControl(window, &button), &child);
    EXPECT_EQ(Qv_FindNextControl(window, nullptr, nullptr, kWanted), &first);
    EXPECT_EQ(Qv_FindNextControl(window, nullptr, &first, kWanted), &second);
    EXPECT_EQ(Qv_FindNextControl(window, nullptr, &second, kWanted), nullptr);
    EXPECT_EQ(Qv_FindNextControl(GetDesktopWindow()), nullptr);
}

TEST_F(ControlTest, DisablingDropsTheFocusAndTellsLater) {
    Probe probe(window, {20, 20, 50, 50});
    host.SetFocus(&probe);
    EXPECT_TRUE(probe.HasFocus());
    probe.answers[QVE_QUERY_FOCUS] = 0;
    EXPECT_FALSE(probe.HasFocus());
    probe.answers.clear();

    probe.SetDisabled(true);
    EXPECT_EQ(host.Focused(), nullptr);
    probe.events.clear();
    Pump();
    EXPECT_THAT(probe.TakeCodes(), ElementsAre(QVE_FOCUS_LOST, QVE_MOUSE_LEAVE, QVE_QUERY_DISABLED_LOOK));
}

TEST_F(ControlTest, OneBoundHandlerRunsAfterTheClassHandler) {
    Probe parent(window, {}), child(parent, {});
    std::string calls;
    const auto note = [&](char name) { return [&calls, name](const Qv_Event&) { calls += name; }; };
    child.answers[QVE_CLICK] = 7;
    child.BindEvent(QVE_CLICK, note('x'));
    child.BindEvent(QVE_CLICK, [&](const Qv_Event& event) {
        EXPECT_EQ(event.parent, &parent);
        EXPECT_EQ(child.Count(QVE_CLICK), 1);
        calls += 'c';
    });
    EXPECT_EQ(Qv_SendEventTo(child.GetHandle(), QVE_CLICK), 7);

    // A double click goes to whichever of the two was bound first.
    child.BindEvent(WM_LBUTTONDBLCLK, note('D'));
    child.BindEvent(WM_LBUTTONDOWN, note('d'));
    parent.BindEvent(WM_LBUTTONDOWN, note('p'));
    parent.BindEvent(WM_LBUTTONDBLCLK, note('P'));
    child.SendEvent(WM_LBUTTONDOWN, QV_DOUBLE_CLICK_WPARAM);
    child.SendEvent(WM_LBUTTONDOWN, MK_LBUTTON);
    child.SendEvent(WM_LBUTTONDBLCLK);
    parent.SendEvent(WM_LBUTTONDOWN, QV_DOUBLE_CLICK_WPARAM);
    EXPECT_EQ(calls, "cDdp");
}

TEST_F(ControlTest, ForgedMessagesReachNoControl) {
    Probe probe(window, {20, 20, 50, 50}), other(window, {});
    probe.PostEvent(QVE_CLICK);
    for (LPARAM guess = 0; guess < 100; ++guess) {
        for (const UINT code :
             {QVM_SET_FOCUS, QVM_SET_MNEMONIC, QVM_INVALIDATE, QVM_CONTROL_MOVED, QVM_DELIVER_EVENT, UINT{WM_TIMER}}) {
            SendMessageW(window, code, 0x1234, guess);
        }
        SendMessageW(window, QVM_DELIVER_EVENT, other.GetHandle(), guess);
    }
    EXPECT_THAT(probe.events, IsEmpty());
    EXPECT_THAT(other.events, IsEmpty());

    probe.StartTimer(10);
    EXPECT_TRUE(PumpUntil([&] { return probe.Count(WM_TIMER) > 0; }));
    EXPECT_EQ(probe.Count(QVE_CLICK), 1);
}

// Each event in turn frees the control, or the window with its host, in the middle of whatever raised it.
TEST_F(ControlTest, AnyHandlerMayFreeItsControlOrItsHost) {
    for (const bool freesHost : {false, true}) {
        for (const UINT code : std::initializer_list<UINT>{QVE_MOUSE_ENTER,
                                                           WM_MOUSEMOVE,
                                                           QVE_QUERY_CAPTURE,
                                                           QVE_FOCUS_GAINED,
                                                           WM_LBUTTONDOWN,
                                                           WM_LBUTTONUP,
                                                           QVE_CLICK,
                                                           WM_KEYDOWN,
                                                           WM_SYSCHAR,
                                                           QVE_MOUSE_LEAVE,
                                                           QVE_FOCUS_LOST,
                                                           QVE_RESIZED,
                                                           WM_PAINT,
                                                           QVE_MOVED,
                                                           QVE_BACKGROUND_REDRAWN,
                                                           QVE_TRANSITION_STARTED,
                                                           QVE_PAINT_TRANSITION,
                                                           QVE_TRANSITION_FINISHED,
                                                           QVE_HIDDEN,
                                                           QVE_QUERY_FOCUS,
                                                           QVE_QUERY_DISABLED_LOOK}) {
            SCOPED_TRACE(code);
            // On pages of their own, which are unmapped when they go, so that any later use faults.
            const auto newPages = [] { return VirtualAlloc(nullptr, 8192, MEM_COMMIT, PAGE_READWRITE); };
            const auto free = []<typename T>(T*& object) {
                T* freed = std::exchange(object, nullptr);
                if (!freed) return;
                freed->~T();
                VirtualFree(freed, 8192, MEM_DECOMMIT);
            };
            host.Detach();
            auto* owner = new (newPages()) Qv_Host;
            owner->Attach(window, {.captionFlags = Qv_CaptionFlags::None, .draggable = false});
            auto* probe = new (newPages()) Probe(window, {20, 20, 50, 50});
            Probe neighbour(window, {60, 20, 50, 50});
            probe->BindEvent(code, [&](const Qv_Event&) {
                free(probe);
                if (freesHost) free(owner);
            });

            const std::function<void()> steps[] = {
                [&] { Click(30, 30); },
                [&] { PressKey(VK_RETURN); },
                [&] { PressAlt('a'); },
                [&] { Click(100, 30); },
                [&] { probe->Move(20, 20, 55, 55); },
                [&] { owner->Render(); },
                [&] { probe->SetTransitionFrames(2, 1000); },
                [&] { probe->Redraw(); },
                [&] { probe->OnTransitionTimer(); },
                [&] { probe->OnTransitionTimer(); },
                [&] { probe->SetVisible(false); },
                [&] { probe->SetVisible(true); },
                [&] { probe->SetDisabled(true); },
                [&] { Pump(); },
            };
            for (const auto& step : steps) {
                if (probe) step();
            }
            EXPECT_EQ(probe, nullptr);
            Pump();
            free(probe);
            free(owner);
        }
    }
}
