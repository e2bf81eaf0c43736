// What the library's pop-up windows share: the window properties that mark them, and the hook that closes them.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/core/host_options.h"

enum class Qv_PopupKind { None = 0, Menu = 1, DropDown = 2, MessageBox = 3 };

// The properties of a menu window.
inline constexpr wchar_t kMenuRootProperty[] = L"Qv_Window_Host";     // the first window of its chain
inline constexpr wchar_t kOpenSubmenuProperty[] = L"Qv_Window_Sub";   // the window of its open submenu
inline constexpr wchar_t kOpenRowProperty[] = L"Qv_Window_Act";       // the row that opened that submenu
inline constexpr wchar_t kMenuTargetProperty[] = L"Qv_Window_Event";  // on the root: the control it was opened on
inline constexpr wchar_t kMenuColorProperty[] = L"Qv_Window_pWnd";    // the menu's hover colour

inline constexpr wchar_t kMessageBoxIconProperty[] = L"Qv_Window_MsgBox";

// For a property that holds a number; 0 when it is not set.
UINT_PTR Qv_GetWindowNumber(HWND window, const wchar_t* property);
void Qv_SetWindowNumber(HWND window, const wchar_t* property, UINT_PTR value);

// None for any other window.
Qv_PopupKind Qv_GetPopupKind(HWND window);
void Qv_SetPopupKind(HWND window, Qv_PopupKind kind);

// Both are null for a window that is no menu.
HWND Qv_GetMenuRoot(HWND window);
HWND Qv_GetMenuOwner(HWND window);

// The message hook of every pop-up. Esc closes the window; a menu or a drop-down list also closes when another window
// is activated, and a menu takes letters and digits as mnemonics. Removes the properties above on WM_DESTROY, and
// always lets the host go on.
LRESULT Qv_PopupEventHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window of a menu or a drop-down list: topmost, off the taskbar and not shown yet. Null on failure.
HWND Qv_CreateTransientWindow(Qv_PopupKind kind, HWND owner, std::string_view title, POINT position, SIZE size);
// Attaches such a window's host, layered and without frame or caption, and gives it the hook.
void Qv_AttachTransientHost(Qv_Host& host, HWND window, int alpha, COLORREF backgroundColor = QV_NO_COLOR);

// Serves every window of the thread until the host's own is gone. If the program quits first, destroys that window.
void Qv_RunUntilClosed(const Qv_Host& host);
