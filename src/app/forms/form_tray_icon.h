// The icon that stands in the notification area for a form while it is minimised.
#pragma once

#include <string_view>

#include "base/handle.h"
#include "ui/controls/tray_icon.h"
#include "ui/core/image.h"

class FormTrayIcon {
public:
    // What the window is sent, with the mouse message in lParam.
    static constexpr UINT kMessage = WM_APP + 1;

    ~FormTrayIcon() { Remove(); }

    // Does nothing while the icon is there.
    void Add(HWND window, Qv_ImageBytes picture, std::string_view tip);
    void Remove();

private:
    static constexpr UINT kIconId = 0x100;

    Qv_TrayIcon tray_{kIconId, kMessage};
    bool shown_ = false;
    UniqueIcon icon_;
};
