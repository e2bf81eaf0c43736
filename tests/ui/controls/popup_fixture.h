// Drives pop-ups, whose message loops block whoever opens them, with the system's own pointer and keyboard.
#pragma once

#include <functional>
#include <vector>

#include "support/ui/host_fixture.h"
#include "ui/controls/popup_hook.h"

// The host's window is showing and active.
class PopupTest : public HostTest {
protected:
    struct Step {
        template <typename Action>
        Step(Action act) : action(std::move(act)) {}

        std::function<void()> action;
        std::function<bool()> ready = [] { return true; };
    };

    PopupTest();
    ~PopupTest() override;

    // Takes each step when the messages of the one before have been handled, in whichever loop runs by then. So a step
    // may open a pop-up and stay in its loop while the next ones use it.
    static void Play(std::vector<Step> steps);
    static Step Until(std::function<bool()> condition);
    static Step After(DWORD milliseconds);
    // Until exactly that many pop-ups exist and none is in an animation.
    static Step UntilOpen(size_t count);

    // The oldest first.
    static std::vector<HWND> Popups();
    static Qv_Host& PopupHost(size_t index = 0);
    static Qv_RectF ScreenRect(HWND window);

    // These only queue the input. Points are in the window's coordinates.
    static void PointAt(HWND window, int x, int y);
    static void PointAt(const Qv_Control& control);
    static void TapButton();
    static void TapOn(const Qv_Control& control);
    static void TapKey(BYTE key);
};
