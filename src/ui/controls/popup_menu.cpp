#include "ui/controls/popup_menu.h"

#include "ui/controls/menu_window.h"

void Qv_Menu::Popup(HWND owner, int x, int y) const {
    Qv_ShowMenuWindow(owner, {x, y}, content_);
}

void Qv_Menu::PopupSubmenu(HWND parentMenu) const {
    Qv_ShowSubmenuWindow(parentMenu, content_);
}

void Qv_Menu::AddItem(std::string_view text, Qv_MenuItemOptions options) {
    content_.items.push_back({std::move(options), Qv_AnsiToWide(text)});
}

bool Qv_Menu::DeleteItem(int index) {
    if (!IsValidIndex(index)) return false;
    content_.items.erase(content_.items.begin() + (index - 1));
    return true;
}

bool Qv_Menu::IsValidIndex(int index) const {
    return index >= 1 && index <= std::ssize(content_.items);
}

void Qv_Menu::SetItemState(int index, Qv_MenuItemState state) {
    if (IsValidIndex(index)) content_.items[index - 1].state = state;
}

Qv_MenuItemState Qv_Menu::ItemState(int index) const {
    return IsValidIndex(index) ? content_.items[index - 1].state : Qv_MenuItemState::Normal;
}

void Qv_Menu::SetItemText(int index, std::string_view text) {
    SetItemTextBytes(index, Qv_AnsiToWide(text));
}

std::string Qv_Menu::ItemText(int index) const {
    return Qv_WideToAnsi(ItemTextBytes(index));
}

void Qv_Menu::SetItemTextBytes(int index, std::wstring text) {
    if (IsValidIndex(index)) content_.items[index - 1].text = std::move(text);
}

std::wstring Qv_Menu::ItemTextBytes(int index) const {
    return IsValidIndex(index) ? content_.items[index - 1].text : std::wstring();
}

void Qv_Menu::SetItemIcon(int index, Qv_ImageBytes icon) {
    if (IsValidIndex(index)) content_.items[index - 1].icon = icon;
}

std::string Qv_Menu::ItemIcon(int index) const {
    return IsValidIndex(index) ? content_.items[index - 1].icon : std::string();
}

void Qv_Menu::SetHoverColor(Qv_Argb color) {
    content_.hoverColor = color;
    for (Qv_MenuItemData& item : content_.items) {
        if (item.hoverColor == 0) item.hoverColor = color;
    }
}
