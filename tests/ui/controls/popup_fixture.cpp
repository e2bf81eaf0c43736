/*
 * Plays a list of steps against pop-ups that block their opener, and finds, measures and operates
 * the pop-ups of the current thread. Play polls from a thread timer, so steps go on inside
 * whichever message loop is running, including that of a pop-up opened by an earlier step. The
 * input helpers use the real pointer and keyboard, so the constructor first shows the window and
 * brings it to the front.
 */
#include "ui/controls/popup_fixture.h"

#include <algorithm>

#include "ui/controls/controls.h"

namespace {

constexpr UINT kStepMs = 30;
constexpr ULONGLONG kStepTimeoutMs = 10'000;

// SetTimer takes a plain function pointer, so the callback reaches the running Play through this
// global. Hence only one Play can run at a time.
std::function<void()> onTick;

BOOL CALLBACK CollectPopup(HWND window, LPARAM popups) {
    // Windows without a host are left out, so users of Popups can dereference Qv_HostFromWindow.
    if (Qv_GetPopupKind(window) != Qv_PopupKind::None && Qv_HostFromWindow(window)) {
        reinterpret_cast<std::vector<HWND>*>(popups)->push_back(window);
    }
    return TRUE;
}

}  // namespace

PopupTest::PopupTest() {
    const Qv_Controls controls;
    host.Show();
    SetForegroundWindow(window);
    PointAt(window, kWindowSize.cx - 20, kWindowSize.cy - 20);
    PumpFor(kStepMs);
}

PopupTest::~PopupTest() {
    EXPECT_TRUE(Popups().empty());
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, 0);
}

void PopupTest::Play(std::vector<Step> steps) {
    size_t next = 0;
    ULONGLONG deadline = GetTickCount64() + kStepTimeoutMs;
    onTick = [&] {
        if (GetTickCount64() > deadline) {
            ADD_FAILURE() << "Stuck before step " << next + 1;
            next = steps.size();
            // An unfinished step may be blocked in a pop-up's loop. The quit message ends that
            // loop so that Play can return.
            PostQuitMessage(0);
        }
        if (next == steps.size() || !steps[next].ready()) return;
        deadline = GetTickCount64() + kStepTimeoutMs;
        // `next` moves on before the action runs, because an action that opens a pop-up does not
        // return yet and further ticks enter here meanwhile.
        steps[next++].action();
    };
    // Windows produces WM_TIMER only when the queue holds no other messages, so a tick comes after
    // the previous step's input.
    const UINT_PTR timer = SetTimer(nullptr, 0, kStepMs, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK { onTick(); });
    while (next < steps.size()) PumpFor(kStepMs);
    // onTick refers to locals of this call, so no tick may follow it.
    KillTimer(nullptr, timer);
}

PopupTest::Step PopupTest::Until(std::function<bool()> condition) {
    Step step([] {});
    step.ready = std::move(condition);
    return step;
}

PopupTest::Step PopupTest::After(DWORD milliseconds) {
    return Until([milliseconds, start = ULONGLONG{0}]() mutable {
        // Time counts from the first poll, when the step's turn has come, and not from the
        // building of the list.
        if (start == 0) start = GetTickCount64();
        return GetTickCount64() - start >= milliseconds;
    });
}

PopupTest::Step PopupTest::UntilOpen(size_t count) {
    return Until([count] { return Popups().size() == count && std::ranges::all_of(Popups(), TakesInput); });
}

std::vector<HWND> PopupTest::Popups() {
    std::vector<HWND> popups;
    EnumThreadWindows(GetCurrentThreadId(), CollectPopup, reinterpret_cast<LPARAM>(&popups));
    // Windows does not enumerate by age, so the order comes from the host handles.
    std::ranges::sort(popups, {}, [](HWND popup) { return Qv_HostFromWindow(popup)->GetHandle(); });
    return popups;
}

Qv_Host& PopupTest::PopupHost(size_t index) {
    return *Qv_HostFromWindow(Popups().at(index));
}

Qv_RectF PopupTest::ScreenRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return Qv_RectToRectF(rect);
}

void PopupTest::PointAt(HWND window, int x, int y) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
}

void PopupTest::PointAt(const Qv_Control& control) {
    PointAt(control.GetHostWindow(), control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
}

void PopupTest::TapButton() {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void PopupTest::TapOn(const Qv_Control& control) {
    PointAt(control);
    TapButton();
}

void PopupTest::TapKey(BYTE key) {
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}
