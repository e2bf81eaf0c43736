// One row of a menu window. It draws its item, opens its submenu when the pointer rests on it, and carries out a click.
// Rectangles are in the menu window's coordinates.
#pragma once

#include "ui/controls/popup_menu.h"
#include "ui/core/control.h"
#include "ui/core/text_drawing.h"

// How long the pointer rests on a row before submenus follow it, and the pause between closing one and opening the
// next.
inline constexpr UINT QV_SUBMENU_OPEN_MS = 500;
inline constexpr UINT QV_SUBMENU_RECHECK_MS = 300;

class Qv_MenuItem : public Qv_Control {
public:
    Qv_ControlHandle Create(HWND menuWindow, int x, int y, int width, int height, Qv_MenuItemData item,
                            bool visible = true);

    // Does not repaint.
    void SetItem(Qv_MenuItemData item) { item_ = std::move(item); }
    const Qv_MenuItemData& Item() const { return item_; }

    // Closes the submenu of a row that the pointer has left, or else opens this row's and returns when that has closed.
    // With `force`, opening follows closing without a pause.
    void UpdateSubmenu(bool force);

    void Paint(bool hovered);
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsSubmenuRow() const { return item_.type == Qv_MenuItemType::Submenu; }
    void OnMouseEnter();
    void OnClick();
    void RunCommand();
    void OpenSubmenu();

    Qv_Argb HighlightColor() const;
    void DrawLabel(const Qv_PaintContext& paint, Qv_Argb color) const;
    void DrawIcon(Gdiplus::Graphics& graphics) const;

    Qv_MenuItemData item_;
    Qv_StringFormat format_;
};
