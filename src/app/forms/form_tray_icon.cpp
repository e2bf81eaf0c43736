#include "app/forms/form_tray_icon.h"

#include <shellapi.h>

#include <utility>

#include "base/gbk.h"

namespace {

// Apart from the id of a Qv_TrayIcon on the same window.
constexpr UINT kIconId = 0x100;

NOTIFYICONDATAW IconOf(HWND window) {
    return {.cbSize = sizeof(NOTIFYICONDATAW), .hWnd = window, .uID = kIconId};
}

}  // namespace

void FormTrayIcon::Add(HWND window, Qv_ImageBytes picture, std::string_view tip) {
    if (window_) return;
    window_ = window;
    HICON icon = nullptr;
    if (const auto bitmap = Qv_LoadImageFromBytes(picture)) bitmap->GetHICON(&icon);
    icon_.reset(icon);

    NOTIFYICONDATAW data = IconOf(window);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kMessage;
    data.hIcon = icon;
    GbkToWide(tip).copy(data.szTip, std::size(data.szTip) - 1);
    Shell_NotifyIconW(NIM_ADD, &data);
}

void FormTrayIcon::Remove() {
    if (!window_) return;
    NOTIFYICONDATAW data = IconOf(std::exchange(window_, nullptr));
    Shell_NotifyIconW(NIM_DELETE, &data);
    icon_.reset();
}
