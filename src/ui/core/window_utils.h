// Small services on any window. Rectangles are in window coordinates.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/core/host_options.h"

// Each works on the window's style, or on its extended style.
bool Qv_HasWindowStyleBit(HWND window, DWORD bit, bool extended = false);
void Qv_SetWindowStyleBit(HWND window, DWORD bit, bool extended = false);
void Qv_ClearWindowStyleBit(HWND window, DWORD bits, bool extended = false);

// Gives the procedure that the window had.
WNDPROC Qv_ReplaceWindowProc(HWND window, WNDPROC procedure);

SIZE Qv_GetWindowSize(HWND window);
// In GBK.
std::string Qv_GetWindowTextAnsi(HWND window);
void Qv_FocusHostWindow(HWND window);
bool Qv_TrackMouseLeave(HWND window, DWORD flags = TME_LEAVE);

// Gives a layered window all the pixels of `source`, with their alpha.
void Qv_UpdateLayered(HWND window, HDC source, SIZE size);

inline constexpr int kBlurOsVersion = 6;

// Blurs what lies behind a rounded area of a layered window with a frame; an empty area blurs nothing. Only Windows 6.x
// with desktop composition can, so elsewhere the result is false.
bool Qv_EnableBlurBehind(HWND window, const RECT& area, int cornerDiameter, Qv_FrameStyle frameStyle, bool layered);
