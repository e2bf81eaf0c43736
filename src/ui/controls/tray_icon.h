// One icon in the notification area, on behalf of a window.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string_view>

// Sent by the shell to the icon's window. wParam: the icon's id, 1; lParam: the mouse message on the icon.
inline constexpr UINT QVM_TRAY_NOTIFY = WM_USER + 1234;

using Qv_TrayIconData = NOTIFYICONDATAW;

// Owns no handle: the icon stays in the notification area until Remove.
class Qv_TrayIcon {
public:
    // Without an icon, shows the window's small one. The tip is cut to the whole characters within 127 bytes.
    // Both return whether the shell agreed.
    bool Add(HWND window, std::string_view tip, HICON icon = nullptr);
    bool Remove();

    // What the last Add told the shell.
    const Qv_TrayIconData& Data() const { return data_; }

private:
    Qv_TrayIconData data_ = {};
};
