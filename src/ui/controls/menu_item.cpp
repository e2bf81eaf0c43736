#include "ui/controls/menu_item.h"

#include <utility>

#include "ui/controls/button.h"
#include "ui/controls/control_helpers.h"
#include "ui/controls/menu_window.h"
#include "ui/controls/popup_hook.h"
#include "ui/controls/skins.h"
#include "ui/core/drawing.h"
#include "ui/core/host.h"
#include "ui/core/image.h"
#include "ui/core/library.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr Qv_Argb kSeparatorColor = Qv_ArgbFromRgb(RGB(183, 195, 204));
constexpr int kThemeHighlightAlpha = 225;

constexpr Qv_RectF kIconBox = {2, 1, 20, 20};
constexpr int kTextLeft = 30;
constexpr int kArrowRoom = 12;

Qv_Argb Faded(Qv_Argb color, double factor) {
    return Qv_SetAlpha(color, static_cast<int>(Qv_SplitArgb(color).alpha * factor));
}

Qv_Argb TextColorOn(Qv_Argb fill) {
    return Qv_IsDarkColor(fill) ? Qv_ArgbFromRgb(kWhite) : Qv_ArgbFromRgb(kBlack, 230);
}

void DrawArrow(const Qv_PaintContext& paint, bool highlighted) {
    const float right = paint.Rect().width;
    const float middle = paint.Rect().height / 2 - 1;
    const Qv_PointF corners[] = {{right - 8, middle - 3.5f}, {right - 5, middle}, {right - 8, middle + 3.5f}};
    const Qv_Argb color = highlighted ? Qv_ArgbFromRgb(kWhite, 230) : Qv_ArgbFromRgb(kBlack, 120);
    Qv_FillPolygon(paint.Graphics(), corners, color);
    Qv_DrawPolygon(paint.Graphics(), corners, Faded(color, 0.8));
}

bool IsUnderCursor(HWND window) {
    POINT cursor = {};
    return GetCursorPos(&cursor) && WindowFromPoint(cursor) == window;
}

BOOL CALLBACK FindSubmenu(HWND window, LPARAM search) {
    auto& [parent, found] = *reinterpret_cast<std::pair<HWND, bool>*>(search);
    found = GetWindow(window, GW_OWNER) == parent && Qv_GetPopupKind(window) == Qv_PopupKind::Menu;
    return !found;
}

// Also one that is closing, which is no longer the open one.
bool HasSubmenuWindow(HWND menuWindow) {
    std::pair<HWND, bool> search(menuWindow, false);
    EnumThreadWindows(GetCurrentThreadId(), FindSubmenu, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

}  // namespace

Qv_ControlHandle Qv_MenuItem::Create(HWND menuWindow, int x, int y, int width, int height, Qv_MenuItemData item,
                                     bool visible) {
    if (IsCreated()) return GetHandle();
    item_ = std::move(item);
    format_ = Qv_StringFormat(Gdiplus::StringFormatFlagsNoWrap);
    format_.SetAlignment(Gdiplus::StringAlignmentNear);
    format_.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    format_.SetHotkeyPrefix(Gdiplus::HotkeyPrefixShow);
    return Qv_Control::Create(menuWindow, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::MenuItem,
                              {.visible = visible});
}

LRESULT Qv_MenuItem::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
        case WM_CREATE:
            Qv_RegisterMnemonic(*this, Qv_WideToAnsi(item_.text));
            Paint(false);
            break;
        case WM_DESTROY:
            item_ = {};
            format_.Delete();
            break;
        case WM_TIMER:
            StopTimer();
            UpdateSubmenu(false);
            break;
        case QVE_MOUSE_ENTER: OnMouseEnter(); break;
        case QVE_MOUSE_LEAVE: Paint(false); break;
        case QVE_CLICK: OnClick(); break;
    }
    return QV_NOT_HANDLED;
}

void Qv_MenuItem::OnMouseEnter() {
    // The row of an open submenu is highlighted for as long as it has the focus.
    if (Qv_Control* focused = Host()->Focused()) {
        Host()->MarkFocused(nullptr);
        Qv_DispatchEvent(focused, QVE_MOUSE_LEAVE);
    }
    Paint(true);
    StartTimer(QV_SUBMENU_OPEN_MS);
}

void Qv_MenuItem::OnClick() {
    if (item_.type == Qv_MenuItemType::Command) {
        RunCommand();
    } else if (IsSubmenuRow()) {
        Host()->MarkHovered(this);
        UpdateSubmenu(true);
    }
}

void Qv_MenuItem::RunCommand() {
    // A command that pumps messages closes the menu, and so destroys this row, while it runs.
    const Qv_MenuItemData item = item_;
    const HWND window = GetHostWindow();
    const HWND root = Qv_GetMenuRoot(window);
    const HWND owner = Qv_GetMenuOwner(window);
    const Qv_ControlHandle target = Qv_GetWindowNumber(root, kMenuTargetProperty);

    ShowWindow(window, SW_HIDE);
    if (owner) SetForegroundWindow(owner);
    if (root) PostMessageW(root, WM_CLOSE, 0, 0);
    if (item.notify) {
        if (owner) SendMessageW(owner, WM_COMMAND, item.commandId, static_cast<LPARAM>(target));
    } else if (item.action) {
        item.action();
    }
}

void Qv_MenuItem::UpdateSubmenu(bool force) {
    if (!IsCreated()) return;
    const HWND window = GetHostWindow();
    const auto submenu = static_cast<HWND>(GetPropW(window, kOpenSubmenuProperty));
    if (!IsWindow(submenu)) {
        // A closing submenu pumps messages between the frames of its animation, and one that opened in there would
        // hold it half-wiped on the screen for as long as it stays open itself.
        if (!force && HasSubmenuWindow(window)) {
            StartTimer(QV_SUBMENU_RECHECK_MS);
        } else {
            OpenSubmenu();
        }
        return;
    }

    Qv_Control* openRow = Qv_ControlFromHandle(Qv_GetWindowNumber(window, kOpenRowProperty));
    if (IsUnderCursor(submenu)) {
        // The pointer only crossed this row on its way into the submenu.
        if (!openRow) return;
        Host()->MarkFocused(openRow);
        Qv_DispatchEvent(openRow, QVE_MOUSE_LEAVE);
    } else if (Qv_ControlFromPoint(window) != openRow) {
        SetForegroundWindow(window);
        RemovePropW(window, kOpenSubmenuProperty);
        PostMessageW(submenu, WM_CLOSE, 0, 0);
        if (force) {
            OpenSubmenu();
        } else {
            StartTimer(QV_SUBMENU_RECHECK_MS);
        }
    }
}

void Qv_MenuItem::OpenSubmenu() {
    if (!IsSubmenuRow() || Host()->Hovered() != this) return;
    Host()->MarkFocused(this);
    Paint(false);
    Qv_SetWindowNumber(GetHostWindow(), kOpenRowProperty, GetHandle());
    if (item_.submenu) item_.submenu->PopupSubmenu(GetHostWindow());
}

void Qv_MenuItem::Paint(bool hovered) {
    const bool highlighted = hovered || (IsSubmenuRow() && HasFocus());
    const Qv_PaintContext paint(*this);
    if (!paint) return;
    Gdiplus::Graphics& graphics = paint.Graphics();
    if (item_.type == Qv_MenuItemType::Separator) {
        Qv_DrawLine(graphics, kSeparatorColor, 0, 1, paint.Rect().width - 3, 1);
        return;
    }

    Qv_Argb textColor = item_.textColor;
    if (highlighted) {
        const Qv_Argb fill = HighlightColor();
        Qv_FillRect(graphics, paint.Rect(), fill);
        Qv_DrawBorder(graphics, paint.Rect(), Qv_PlainBorder(Faded(fill, 0.82)));
        textColor = TextColorOn(fill);
    }
    DrawLabel(paint, textColor);
    if (IsSubmenuRow()) DrawArrow(paint, highlighted);
    DrawIcon(graphics);
}

Qv_Argb Qv_MenuItem::HighlightColor() const {
    if (item_.hoverColor != 0) return item_.hoverColor;
    return Qv_ArgbFromRgb(Qv_GetMenuThemeColor(GetHostWindow()), kThemeHighlightAlpha);
}

void Qv_MenuItem::DrawLabel(const Qv_PaintContext& paint, Qv_Argb color) const {
    const float fontHeight = Qv_GetFontHeight(paint.Graphics(), Qv_DefaultFont());
    const int top = static_cast<int>((paint.Rect().height - fontHeight) / 2 + 1);
    const int margins = kTextLeft + (IsSubmenuRow() ? kArrowRoom : 0);
    Qv_DrawTextEffect(paint.Graphics(), Qv_AdjustedRect(paint.Rect(), kTextLeft, top, -margins, -top), item_.text,
                      Qv_DefaultFont(), color, format_.GetHandle(), item_.textEffect, item_.effectColor);
}

void Qv_MenuItem::DrawIcon(Gdiplus::Graphics& graphics) const {
    const bool ticked = item_.state == Qv_MenuItemState::Ticked;
    const Qv_BitmapPtr ownIcon = ticked ? nullptr : Qv_LoadImageFromBytes(item_.icon);
    const Qv_ClipScope clip(graphics, kIconBox);
    Qv_DrawImageNatural(graphics, ticked ? Qv_MenuCheckImage() : ownIcon.get(), kIconBox, true);
}
