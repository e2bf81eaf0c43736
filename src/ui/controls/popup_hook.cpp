#include "ui/controls/popup_hook.h"

#include <optional>

#include "ui/core/host.h"
#include "ui/core/popup_window.h"

namespace {

constexpr wchar_t kPopupKindProperty[] = L"Qv_Wnd_Flags";

// Most key codes are not the character of their key: F9 has the code of "x".
std::optional<WPARAM> MnemonicOfKey(WPARAM key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return key - VK_NUMPAD0 + '0';
    return std::nullopt;
}

void PostClose(HWND window) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
}

void OnDeactivated(HWND window, HWND activated) {
    const Qv_PopupKind kind = Qv_GetPopupKind(window);
    if (kind == Qv_PopupKind::DropDown) PostClose(window);
    if (kind == Qv_PopupKind::Menu && Qv_GetMenuRoot(activated) != Qv_GetMenuRoot(window)) {
        PostClose(Qv_GetMenuRoot(window));
    }
}

void OnKeyDown(HWND window, WPARAM key, LPARAM keyData) {
    if (key == VK_ESCAPE) {
        PostClose(window);
    } else if (Qv_GetPopupKind(window) == Qv_PopupKind::Menu) {
        if (const auto mnemonic = MnemonicOfKey(key)) SendMessageW(window, WM_SYSCHAR, *mnemonic, keyData);
    }
}

void RemoveProperties(HWND window) {
    for (const wchar_t* property : {kMenuRootProperty, kOpenSubmenuProperty, kOpenRowProperty, kMenuTargetProperty,
                                    kMenuColorProperty, kMessageBoxIconProperty, kPopupKindProperty}) {
        RemovePropW(window, property);
    }
}

}  // namespace

UINT_PTR Qv_GetWindowNumber(HWND window, const wchar_t* property) {
    return reinterpret_cast<UINT_PTR>(GetPropW(window, property));
}

void Qv_SetWindowNumber(HWND window, const wchar_t* property, UINT_PTR value) {
    SetPropW(window, property, reinterpret_cast<HANDLE>(value));
}

Qv_PopupKind Qv_GetPopupKind(HWND window) {
    return static_cast<Qv_PopupKind>(Qv_GetWindowNumber(window, kPopupKindProperty));
}

void Qv_SetPopupKind(HWND window, Qv_PopupKind kind) {
    Qv_SetWindowNumber(window, kPopupKindProperty, static_cast<UINT_PTR>(kind));
}

HWND Qv_GetMenuRoot(HWND window) {
    return static_cast<HWND>(GetPropW(window, kMenuRootProperty));
}

HWND Qv_GetMenuOwner(HWND window) {
    return GetWindow(Qv_GetMenuRoot(window), GW_OWNER);
}

LRESULT Qv_PopupEventHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) OnDeactivated(window, reinterpret_cast<HWND>(lParam));
            break;
        case WM_KEYDOWN: OnKeyDown(window, wParam, lParam); break;
        case WM_DESTROY: RemoveProperties(window); break;
    }
    return QV_NOT_HANDLED;
}

HWND Qv_CreateTransientWindow(Qv_PopupKind kind, HWND owner, std::string_view title, POINT position, SIZE size) {
    const HWND window = Qv_CreatePopupWindow({.owner = owner,
                                              .title = title,
                                              .x = position.x,
                                              .y = position.y,
                                              .width = size.cx,
                                              .height = size.cy,
                                              .style = WS_POPUP,
                                              .extendedStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
    if (window) Qv_SetPopupKind(window, kind);
    return window;
}

void Qv_AttachTransientHost(Qv_Host& host, HWND window, int alpha, COLORREF backgroundColor) {
    host.SetMessageHook(Qv_PopupEventHook);
    host.Attach(window, {.backgroundColor = backgroundColor,
                         .captionFlags = Qv_CaptionFlags::None,
                         .layeredAlpha = alpha,
                         .frameStyle = Qv_FrameStyle::None,
                         .fadeIn = false,
                         .sizable = false,
                         .draggable = false});
}

void Qv_RunUntilClosed(const Qv_Host& host) {
    Qv_RunPopupLoop(host.Window());
    if (host.Window()) DestroyWindow(host.Window());
}
