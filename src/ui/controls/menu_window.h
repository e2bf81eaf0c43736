// The window of a pop-up menu: its size, its place on the screen, its background and its message loop.
// Positions are in screen coordinates unless said otherwise.
#pragma once

#include <optional>

#include "ui/controls/popup_menu.h"
#include "ui/core/popup_window.h"

// Both return when the window is gone, and work on a copy of the content, which a command may change or delete.
void Qv_ShowMenuWindow(HWND owner, POINT position, Qv_MenuContent content);
// Shows nothing unless a row of the parent has the focus.
void Qv_ShowSubmenuWindow(HWND parentMenu, Qv_MenuContent content);

// With the shadow around the panel.
SIZE Qv_MeasureMenu(const Qv_MenuContent& content);

POINT Qv_PlaceMenuAtCursor(POINT cursor, SIZE size, const Qv_WorkArea& workArea);

struct Qv_SubmenuPlace {
    POINT position;
    bool flipped;  // to the left of its parent
};

// `row` is in the parent window's coordinates.
Qv_SubmenuPlace Qv_PlaceSubmenu(const RECT& parent, const RECT& row, SIZE size, const Qv_WorkArea& workArea);

// The window's control under a point, by default under the cursor; null for none.
Qv_Control* Qv_ControlFromPoint(HWND window, std::optional<POINT> point = std::nullopt);

// The background colour of the window that owns the menu's chain; black when that has no host.
COLORREF Qv_GetMenuThemeColor(HWND menuWindow);

// A white panel with a soft shadow and a tinted strip for the icons.
void Qv_PaintMenuBackground(HWND window, Gdiplus::Graphics& graphics, int width, int height);
