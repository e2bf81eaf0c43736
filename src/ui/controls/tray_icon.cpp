#include "ui/controls/tray_icon.h"

#include <iterator>

#include "base/gbk.h"
#include "ui/core/popup_window.h"

bool Qv_TrayIcon::Add(HWND window, std::string_view tip, HICON icon) {
    data_ = {};
    data_.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data_.hWnd = window;
    data_.uID = id_;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = message_;
    data_.hIcon = icon ? icon : Qv_GetWindowIcon(window);
    const size_t maxTipLength = std::size(data_.szTip) - 1;
    GbkToWide(CutToBytes(tip, maxTipLength)).copy(data_.szTip, maxTipLength);
    return Shell_NotifyIconW(NIM_ADD, &data_);
}

bool Qv_TrayIcon::Remove() {
    return Shell_NotifyIconW(NIM_DELETE, &data_);
}
