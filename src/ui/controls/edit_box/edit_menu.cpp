#include "ui/controls/edit_box/edit_menu.h"

#include "ui/controls/popup_menu.h"

namespace {

enum ItemIndex { kCutItem = 1, kCopyItem = 2, kPasteItem = 3, kSelectAllItem = 5 };

void Enable(ItemIndex item, bool enabled) {
    Qv_EditMenu().SetItemState(item, enabled ? Qv_MenuItemState::Normal : Qv_MenuItemState::Disabled);
}

}  // namespace

Qv_Menu& Qv_EditMenu() {
    static Qv_Menu menu;
    return menu;
}

void Qv_FillEditMenu(std::span<const Qv_EditMenuEntry> entries) {
    for (const Qv_EditMenuEntry& entry : entries) {
        Qv_MenuItemOptions item;
        item.type = entry.text.empty() ? Qv_MenuItemType::Separator : Qv_MenuItemType::Command;
        item.notify = !entry.text.empty();
        item.commandId = entry.command;
        Qv_EditMenu().AddItem(entry.text, item);
    }
}

void Qv_PopupEditMenu(HWND owner, const Qv_EditMenuChoices& enabled) {
    Enable(kCutItem, enabled.cut);
    Enable(kCopyItem, enabled.copy);
    Enable(kPasteItem, enabled.paste);
    Enable(kSelectAllItem, enabled.selectAll);
    Qv_EditMenu().Popup(owner);
}
