// A pop-up menu: a list of items, shown in a window of its own. Indices are 1-based, and a bad one changes nothing and
// reads as 0 or empty. Positions are in screen coordinates.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/core/color.h"
#include "ui/core/host_options.h"
#include "ui/core/text_drawing.h"

class Qv_Menu;

// Any other value is normal.
enum class Qv_MenuItemState { Disabled = -1, Normal = 0, Ticked = 4, Hidden = 5 };

enum class Qv_MenuItemType { Command = 0, Separator = 1, Submenu = 2 };

struct Qv_MenuItemOptions {
    std::string icon;  // the bytes of an image file
    Qv_MenuItemState state = Qv_MenuItemState::Normal;
    Qv_MenuItemType type = Qv_MenuItemType::Command;
    bool notify = false;  // sends `commandId` to the owner window as WM_COMMAND in place of running `action`
    int commandId = 0;
    std::function<void()> action;
    const Qv_Menu* submenu = nullptr;  // not owned
    Qv_Argb textColor = kDefaultTextColor;
    Qv_TextEffect textEffect = Qv_TextEffect::None;
    Qv_Argb effectColor = 0;  // by default one that suits the text colour
    Qv_Argb hoverColor = 0;   // by default the owner window's background colour
};

struct Qv_MenuItemData : Qv_MenuItemOptions {
    std::wstring text;  // "&" marks the mnemonic
};

using Qv_MenuOpenCallback = std::function<void(HWND menuWindow, bool topLevel)>;

// All that a menu window is built from.
struct Qv_MenuContent {
    std::vector<Qv_MenuItemData> items;
    int width = 0;
    Qv_MenuOpenCallback openCallback;
    Qv_BackgroundPainter painter;
    Qv_Argb hoverColor = 0;
};

class Qv_Menu {
public:
    // Returns when the menu has closed and the chosen command has run. At (0, 0) it opens at the cursor, turned to fit
    // the work area. Changes made meanwhile show the next time. The owner may be null.
    void Popup(HWND owner, int x = 0, int y = 0) const;
    // Opens beside the focused row of another menu's window.
    void PopupSubmenu(HWND parentMenu) const;

    void AddItem(std::string_view text, Qv_MenuItemOptions options = {});
    bool DeleteItem(int index);
    void Clear() { content_.items.clear(); }
    bool IsValidIndex(int index) const;

    void SetItemState(int index, Qv_MenuItemState state);
    Qv_MenuItemState ItemState(int index) const;
    void SetItemText(int index, std::string_view text);
    std::string ItemText(int index) const;
    void SetItemTextBytes(int index, std::wstring text);
    std::wstring ItemTextBytes(int index) const;
    void SetItemIcon(int index, Qv_ImageBytes icon);
    std::string ItemIcon(int index) const;

    // Colours the icon strip, and the highlight of those items present now that have no hover colour.
    void SetHoverColor(Qv_Argb color);
    // 0 fits the texts.
    void SetWidth(int width) { content_.width = width; }
    // Runs when the rows are built, before the window shows.
    void SetOpenCallback(Qv_MenuOpenCallback callback) { content_.openCallback = std::move(callback); }
    // Replaces Qv_PaintMenuBackground.
    void SetPaintCallback(Qv_BackgroundPainter painter) { content_.painter = std::move(painter); }

private:
    Qv_MenuContent content_;
};
