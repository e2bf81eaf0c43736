/*
 * Drives a real window and its host with messages from the test's own thread. The constructor
 * starts the library once per process, then opens a window; the destructor destroys it and empties
 * the message queue for the next test. Input helpers send messages straight to the window
 * procedure, while queued work such as timers gets its turn in Pump, PumpFor and PumpUntil. Pixels
 * come from the back buffer, a control's canvas or the window's device context.
 */
#include "support/ui/host_fixture.h"

#include <array>
#include <cstdlib>

#include "ui/core/library.h"
#include "ui/core/popup_window.h"

namespace {

// The real pointer is not where the tests say it is, so the system would report at once that it has left the window.
LRESULT CALLBACK DropMouseLeave(int code, WPARAM wParam, LPARAM lParam) {
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    // A hook cannot take a message out of the queue, so it is turned into a harmless WM_NULL.
    // MouseLeave still works, because sent messages do not pass through a WH_GETMESSAGE hook.
    if (code == HC_ACTION && message.message == WM_MOUSELEAVE) message.message = WM_NULL;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void StartOnce() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    Qv_InitLibrary(Qv_SuppliedControls());
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, 0);
    SetWindowsHookExW(WH_GETMESSAGE, DropMouseLeave, nullptr, GetCurrentThreadId());
}

}  // namespace

HostTest::HostTest() {
    StartOnce();
    OpenWindow({.backgroundColor = kBackground, .captionFlags = Qv_CaptionFlags::None, .draggable = false});
}

HostTest::~HostTest() {
    DestroyWindow(window);
    // Also swallows a WM_QUIT, which would end the next test's loops.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void HostTest::OpenWindow(const Qv_AttachOptions& options, SIZE size) {
    if (window) DestroyWindow(window);
    window = Qv_CreatePopupWindow({.title = "测试", .x = 50, .y = 50, .width = size.cx, .height = size.cy});
    EXPECT_TRUE(host.Attach(window, options));
}

LRESULT HostTest::SendMouse(UINT message, int x, int y, WPARAM wParam) const {
    return SendMessageW(window, message, wParam, MAKELPARAM(x, y));
}

void HostTest::Click(int x, int y) const {
    MouseMove(x, y);
    MouseDown(x, y);
    MouseUp(x, y);
}

void HostTest::Click(const Qv_Control& control) const {
    // A control at (20, 20) of 70 x 26 is hit at (55, 33).
    Click(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
}

void HostTest::DoubleClick(int x, int y) const {
    Click(x, y);
    // Windows sends WM_LBUTTONDBLCLK in place of the second button-down, so the sequence is down,
    // up, double-click, up.
    SendMouse(WM_LBUTTONDBLCLK, x, y, MK_LBUTTON);
    MouseUp(x, y);
}

void HostTest::RightClick(int x, int y) const {
    MouseMove(x, y);
    SendMouse(WM_RBUTTONDOWN, x, y, MK_RBUTTON);
    SendMouse(WM_RBUTTONUP, x, y);
}

void HostTest::Wheel(int notches) const {
    // The high word holds the signed distance: one notch is 120, and -2 gives -240.
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), 0);
}

void HostTest::SetKeyDown(int virtualKey, bool down) {
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    // The high bit marks a key as down; the other 255 entries keep the state just read.
    keys[virtualKey] = down ? 0x80 : 0;
    SetKeyboardState(keys.data());
}

void HostTest::PressKey(int virtualKey, int held) const {
    if (held) SetKeyDown(held, true);
    SendMessageW(window, WM_KEYDOWN, virtualKey, 0);
    SendMessageW(window, WM_KEYUP, virtualKey, 0);
    if (held) SetKeyDown(held, false);
}

void HostTest::TypeText(std::wstring_view text) const {
    for (const wchar_t character : text) SendMessageW(window, WM_CHAR, character, 0);
}

Qv_Argb HostTest::ScreenPixel(int x, int y) const {
    return Qv_ArgbFromRgb(GetPixel(host.WindowDC(), x, y));
}

void HostTest::Pump() {
    Qv_PumpMessages();
}

void HostTest::PumpFor(int milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

bool HostTest::PumpUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (Pump(); !condition(); Pump()) {
        // Tested after the condition, so a condition that holds by then succeeds even past the
        // deadline.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Sleeps until a message arrives, but at most 5 ms, so that conditions that no message
        // announces are seen too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

bool HostTest::TakesInput(HWND window) {
    const Qv_Host* host = Qv_HostFromWindow(window);
    return IsWindowVisible(window) && !(host && host->IsSuspended());
}

Qv_Argb HostTest::PixelOf(const Qv_MemoryDib& buffer, int x, int y) {
    const SIZE size = buffer.Size();
    return x >= 0 && y >= 0 && x < size.cx && y < size.cy ? buffer.Pixels()[y * size.cx + x] : 0;
}

Qv_Argb HostTest::CanvasPixel(const Qv_Control& control, int x, int y) {
    return Qv_GetPixel(control.Canvas(), x, y);
}

void HostTest::SavePngOf(const Qv_MemoryDib& buffer, const std::filesystem::path& path) {
    constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const SIZE size = buffer.Size();
    Gdiplus::Bitmap pixels(size.cx, size.cy, size.cx * sizeof(Qv_Argb), PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(buffer.Pixels().data()));
    // The first bitmap only wraps the buffer's premultiplied pixels; the clone converts them to
    // straight alpha for the file.
    const Qv_BitmapPtr straight(pixels.Clone(0, 0, static_cast<INT>(size.cx), size.cy, PixelFormat32bppARGB));
    EXPECT_EQ(straight->Save(path.c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
}

testing::AssertionResult IsNearColor(Qv_Argb actual, Qv_Argb expected, int tolerance) {
    for (const int shift : {0, 8, 16, 24}) {
        // Made int so that the difference can be negative: 0x10 against 0x13 is -3 and passes at a
        // tolerance of 3.
        const auto channel = [shift](Qv_Argb color) { return static_cast<int>(color >> shift & 0xFF); };
        if (std::abs(channel(actual) - channel(expected)) > tolerance) {
            return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
        }
    }
    return testing::AssertionSuccess();
}
