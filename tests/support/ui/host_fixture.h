// A fixture with a real window and a host, driven by real messages. Points are in the window's client coordinates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "ui/core/color.h"
#include "ui/core/host.h"

// Every test starts with the library running and a hidden, plain window with a host but no caption.
class HostTest : public testing::Test {
protected:
    static constexpr SIZE kWindowSize{400, 300};
    static constexpr COLORREF kBackground = RGB(0x60, 0x60, 0x60);

    HostTest();
    ~HostTest() override;

    // Replaces the window with a new one. Tests of captions supply the caption's controls first.
    void OpenWindow(const Qv_AttachOptions& options, SIZE size = kWindowSize);

    // Mouse and keyboard messages are sent, so they have been handled when these return.
    LRESULT SendMouse(UINT message, int x, int y, WPARAM wParam = 0) const;
    void MouseMove(int x, int y) const { SendMouse(WM_MOUSEMOVE, x, y); }
    void MouseDown(int x, int y) const { SendMouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON); }
    void MouseUp(int x, int y) const { SendMouse(WM_LBUTTONUP, x, y); }
    void MouseLeave() const { SendMessageW(window, WM_MOUSELEAVE, 0, 0); }
    // These move there first.
    void Click(int x, int y) const;
    void Click(const Qv_Control& control) const;
    void DoubleClick(int x, int y) const;
    void RightClick(int x, int y) const;
    // Positive notches turn away from the user.
    void Wheel(int notches) const;
    // Changes only what GetKeyState reports.
    static void SetKeyDown(int virtualKey, bool down);
    // Down and up, without a character. `held` is a key such as VK_SHIFT that counts as pressed meanwhile.
    void PressKey(int virtualKey, int held = 0) const;
    void TypeText(std::wstring_view text) const;
    LRESULT PressAlt(wchar_t character) const { return SendMessageW(window, WM_SYSCHAR, character, 0); }

    // A pixel of the back buffer, with its alpha premultiplied.
    Qv_Argb Pixel(int x, int y) const { return PixelOf(host.BackBuffer(), x, y); }
    // What a plain window that is showing has on the screen, as an opaque colour.
    Qv_Argb ScreenPixel(int x, int y) const;
    // Saves the back buffer. Wine sees the Linux files under Z:, as in "Z:/tmp/shot.png".
    void SavePng(const std::filesystem::path& path) const { SavePngOf(host.BackBuffer(), path); }

public:
    static void Pump();
    static void PumpFor(int milliseconds);
    // False when the condition has not come true in time. The default only bounds a failure on a busy machine.
    static bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 20'000);
    // Whether the window shows and its host, if it has one, routes the mouse, which it does not during an animation.
    static bool TakesInput(HWND window);

    static Qv_Argb PixelOf(const Qv_MemoryDib& buffer, int x, int y);
    // A pixel of the control's own canvas, in canvas coordinates and not premultiplied.
    static Qv_Argb CanvasPixel(const Qv_Control& control, int x, int y);
    static void SavePngOf(const Qv_MemoryDib& buffer, const std::filesystem::path& path);

protected:
    Qv_Host host;
    HWND window = nullptr;
};

// Whether no channel of two colours, alpha included, differs by more than `tolerance`.
testing::AssertionResult IsNearColor(Qv_Argb actual, Qv_Argb expected, int tolerance = 3);
