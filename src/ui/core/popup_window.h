// The library's own top-level windows, and the message loops that it nests. Positions are in screen coordinates.
// Every loop here ends on WM_QUIT and posts it again, so that the loops around it end too.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "ui/core/library.h"

// The primary monitor without the taskbar.
struct Qv_WorkArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

Qv_WorkArea Qv_GetWorkArea();

struct Qv_PopupOptions {
    HWND owner = nullptr;
    std::string_view title;
    std::optional<int> x;  // by default centred in the work area
    std::optional<int> y;
    int width = 380;
    int height = 250;
    std::string_view windowClass = kLibraryWindowClass;
    DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    DWORD extendedStyle = 0;
    bool show = false;
};

// Null on failure.
HWND Qv_CreatePopupWindow(const Qv_PopupOptions& options);

// The window's own icon, or else that of its class.
HICON Qv_GetWindowIcon(HWND window, bool big = false);
bool Qv_MakeTopmost(HWND window);

// Dispatches messages until the window is gone, dropping keyboard and mouse input aimed at other windows.
void Qv_RunModalLoop(HWND window);
// The same without dropping anything.
void Qv_RunPopupLoop(HWND window);

// Dispatches the messages that are pending now. False when the program has been asked to quit.
bool Qv_PumpMessages();
