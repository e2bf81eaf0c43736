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
    Qv_TrayIcon() = default;
    // For a second icon of the same window.
    Qv_TrayIcon(UINT id, UINT message) : id_(id), message_(message) {}

    // Without an icon, shows the window's small one. The tip is cut to the whole characters within 127 bytes.
    // Both return whether the shell agreed.
    bool Add(HWND window, std::string_view tip, HICON icon = nullptr);
    bool Remove();

    // What the last Add told the shell.
    const Qv_TrayIconData& Data() const { return data_; }

private:
    UINT id_ = 1;
    UINT message_ = QVM_TRAY_NOTIFY;
    Qv_TrayIconData data_ = {};
};
