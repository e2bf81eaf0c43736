// The context menu that all edit boxes share.
#pragma once

#include <span>

#include "ui/core/library.h"

class Qv_Menu;

Qv_Menu& Qv_EditMenu();

// For Qv_ControlSupply::fillEditMenu.
void Qv_FillEditMenu(std::span<const Qv_EditMenuEntry> entries);

struct Qv_EditMenuChoices {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
};

// Opens at the cursor and returns when the menu has closed. The command reaches `owner` as WM_COMMAND.
void Qv_PopupEditMenu(HWND owner, const Qv_EditMenuChoices& enabled);
