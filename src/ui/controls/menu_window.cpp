#include "ui/controls/menu_window.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "base/scope_exit.h"
#include "ui/controls/menu_item.h"
#include "ui/controls/popup_hook.h"
#include "ui/core/drawing.h"
#include "ui/core/host.h"

namespace {

constexpr int kShadowWidth = 6;
constexpr int kMargin = 8;  // from the window's edge to the rows
constexpr int kRowHeight = 22;
constexpr int kSeparatorHeight = 3;
constexpr int kSeparatorLeft = 33;
constexpr int kSeparatorRightMargin = 7;
constexpr int kIconStripWidth = 24;

constexpr int kMinWidth = 50;
constexpr int kRoomAroundText = 50;
constexpr int kRoomForArrow = 15;

constexpr int kShadowOverhang = 5;  // how much of the shadow may leave the work area
constexpr int kSubmenuOverlap = 10;
constexpr int kSubmenuLift = 7;  // brings a submenu's first row beside the row that opened it
constexpr int kSubmenuWipeMs = 100;

constexpr int kBackgroundAlpha = 240;

bool IsShown(const Qv_MenuItemData& item) {
    return item.state != Qv_MenuItemState::Hidden;
}

int RowHeight(const Qv_MenuItemData& item) {
    return item.type == Qv_MenuItemType::Separator ? kSeparatorHeight : kRowHeight;
}

// The system font sets the width, unless the text is drawn wider than that.
int TextWidth(HDC screen, const std::wstring& text) {
    SIZE extent = {};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    Gdiplus::Graphics graphics(screen);
    const float drawn = Qv_MeasureString(graphics, text, Qv_DefaultFont()).value_or(Qv_RectF{}).width;
    return std::max<int>(extent.cx, static_cast<int>(std::ceil(drawn)));
}

int WidthThatFits(const std::vector<Qv_MenuItemData>& items) {
    const HDC screen = GetDC(nullptr);
    const ScopeExit release([screen] { ReleaseDC(nullptr, screen); });
    int width = 0;
    bool hasSubmenu = false;
    for (const Qv_MenuItemData& item : items) {
        if (!IsShown(item) || item.type == Qv_MenuItemType::Separator) continue;
        width = std::max(width, TextWidth(screen, item.text) + kRoomAroundText);
        hasSubmenu |= item.type == Qv_MenuItemType::Submenu;
    }
    return width + (hasSubmenu ? kRoomForArrow : 0);
}

POINT CursorPosition() {
    POINT cursor = {};
    GetCursorPos(&cursor);
    return cursor;
}

// The host and the rows of one open menu. They outlast the window, which a command may close under its own row.
class MenuWindow {
public:
    explicit MenuWindow(Qv_MenuContent content) : content_(std::move(content)), size_(Qv_MeasureMenu(content_)) {}

    void RunAsRoot(HWND owner, POINT position) {
        if (position.x == 0 && position.y == 0) {
            position = Qv_PlaceMenuAtCursor(CursorPosition(), size_, Qv_GetWorkArea());
        }
        if (!Open(owner, position)) return;
        SetPropW(window_, kMenuRootProperty, window_);
        if (owner) {
            // The owner's host hands WM_COMMAND to its focused control.
            const Qv_ControlHandle target = Qv_HandleOf(Qv_ControlFromPoint(owner));
            Qv_SetWindowNumber(window_, kMenuTargetProperty, target);
            SendMessageW(owner, QVM_SET_FOCUS, 0, static_cast<LPARAM>(target));
        }
        Run(Qv_ShowAnimation::None);
    }

    void RunAsSubmenu(HWND parent, const Qv_Control& row) {
        RECT parentRect = {};
        GetWindowRect(parent, &parentRect);
        const auto [position, flipped] =
            Qv_PlaceSubmenu(parentRect, Qv_RectFToRect(row.Rect()), size_, Qv_GetWorkArea());
        if (!Open(parent, position)) return;
        SetPropW(window_, kMenuRootProperty, Qv_GetMenuRoot(parent));
        SetPropW(parent, kOpenSubmenuProperty, window_);
        host_.SetCloseAnimation(flipped ? Qv_CloseAnimation::WipeFromLeft : Qv_CloseAnimation::WipeFromRight);
        Run(flipped ? Qv_ShowAnimation::WipeFromRight : Qv_ShowAnimation::WipeFromLeft);
    }

private:
    bool Open(HWND owner, POINT position) {
        window_ = Qv_CreateTransientWindow(Qv_PopupKind::Menu, owner, "Qv_Window_Menu", position, size_);
        if (window_) Qv_SetWindowNumber(window_, kMenuColorProperty, content_.hoverColor);
        return window_ != nullptr;
    }

    void Run(Qv_ShowAnimation animation) {
        host_.SetBackgroundPainter(content_.painter ? content_.painter : Qv_PaintMenuBackground);
        Qv_AttachTransientHost(host_, window_, kBackgroundAlpha, Qv_RgbFromArgb(content_.hoverColor));
        CreateRows();
        if (content_.openCallback) content_.openCallback(window_, Qv_GetMenuRoot(window_) == window_);
        host_.Show(animation, kSubmenuWipeMs);
        SetForegroundWindow(window_);
        Qv_RunUntilClosed(host_);
    }

    void CreateRows() {
        const Qv_GatherScope oneFrame(host_);
        int top = kMargin;
        for (const Qv_MenuItemData& item : content_.items) {
            if (!IsShown(item)) continue;
            const bool separator = item.type == Qv_MenuItemType::Separator;
            const int left = separator ? kSeparatorLeft : kMargin;
            const int right = size_.cx - (separator ? kSeparatorRightMargin : kMargin);
            Qv_MenuItem& row = rows_.emplace_back();
            row.Create(window_, left, top, right - left, RowHeight(item), item);
            row.SetDisabled(item.state == Qv_MenuItemState::Disabled);
            top += RowHeight(item);
        }
    }

    const Qv_MenuContent content_;
    const SIZE size_;
    HWND window_ = nullptr;
    Qv_Host host_;
    std::deque<Qv_MenuItem> rows_;
};

}  // namespace

void Qv_ShowMenuWindow(HWND owner, POINT position, Qv_MenuContent content) {
    MenuWindow(std::move(content)).RunAsRoot(owner, position);
}

void Qv_ShowSubmenuWindow(HWND parentMenu, Qv_MenuContent content) {
    const Qv_Host* parentHost = Qv_HostFromWindow(parentMenu);
    if (!parentHost || !parentHost->Focused()) return;
    MenuWindow(std::move(content)).RunAsSubmenu(parentMenu, *parentHost->Focused());
}

SIZE Qv_MeasureMenu(const Qv_MenuContent& content) {
    int height = 2 * kMargin;
    for (const Qv_MenuItemData& item : content.items) {
        if (IsShown(item)) height += RowHeight(item);
    }
    return {content.width > 0 ? std::max(content.width, kMinWidth) : WidthThatFits(content.items), height};
}

POINT Qv_PlaceMenuAtCursor(POINT cursor, SIZE size, const Qv_WorkArea& workArea) {
    POINT position = cursor;
    if (position.x + size.cx - kShadowOverhang > workArea.Right()) position.x -= size.cx;
    if (position.y + size.cy > workArea.Bottom()) position.y -= size.cy - kShadowOverhang;
    return position;
}

Qv_SubmenuPlace Qv_PlaceSubmenu(const RECT& parent, const RECT& row, SIZE size, const Qv_WorkArea& workArea) {
    POINT position = {parent.right - kSubmenuOverlap, parent.top + row.top - kSubmenuLift};
    const bool flipped = position.x + size.cx - kShadowOverhang > workArea.Right();
    if (flipped) position.x = parent.left - size.cx + kSubmenuOverlap;
    if (position.y + size.cy > workArea.Bottom()) position.y = parent.top + row.bottom - size.cy + kSubmenuLift;
    return {position, flipped};
}

Qv_Control* Qv_ControlFromPoint(HWND window, std::optional<POINT> point) {
    const Qv_Host* host = Qv_HostFromWindow(window);
    RECT rect = {};
    if (!host || !GetWindowRect(window, &rect)) return nullptr;
    const auto [x, y] = point ? *point : CursorPosition();
    return Qv_HitTest(host->TopLevelControls(), x - rect.left, y - rect.top);
}

COLORREF Qv_GetMenuThemeColor(HWND menuWindow) {
    const Qv_Host* ownerHost = Qv_HostFromWindow(Qv_GetMenuOwner(menuWindow));
    return ownerHost ? ownerHost->BackgroundColor() : RGB(0, 0, 0);
}

void Qv_PaintMenuBackground(HWND window, Gdiplus::Graphics& graphics, int width, int height) {
    struct ShadowRing {
        int diameter;
        int alpha;
    };
    constexpr ShadowRing kRings[] = {{4, 125}, {7, 35}, {10, 15}, {13, 5}};
    constexpr COLORREF kWhite = RGB(255, 255, 255);

    graphics.Clear(Qv_ArgbFromRgb(kWhite, 0));
    Qv_RectF outline = Qv_MakeRectF(kShadowWidth, kShadowWidth, width - 2 * kShadowWidth, height - 2 * kShadowWidth);
    Qv_FillRoundRect(graphics, outline, kRings[0].diameter, Qv_ArgbFromRgb(kWhite, 234));
    for (const auto [diameter, alpha] : kRings) {
        Qv_DrawRoundRect(graphics, outline, diameter, Qv_ArgbFromRgb(RGB(0, 0, 0), alpha));
        Qv_AdjustRect(outline, -1, -1, 2, 2);
    }

    const auto menuColor = static_cast<Qv_Argb>(Qv_GetWindowNumber(window, kMenuColorProperty));
    const COLORREF tint = menuColor != 0 ? Qv_RgbFromArgb(menuColor) : Qv_GetMenuThemeColor(window);
    const Qv_PathPtr strip =
        Qv_CreateRoundRectPath(Qv_MakeRectF(kMargin, kMargin, kIconStripWidth, height - 2 * kMargin), 3);
    Qv_FillPath(graphics, *strip, Qv_ArgbFromRgb(tint, 102));
    Qv_DrawPath(graphics, *strip, Qv_ArgbFromRgb(tint, 51));
}
