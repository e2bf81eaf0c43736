#include "app/forms/form_tray_icon.h"

#include <utility>

void FormTrayIcon::Add(HWND window, Qv_ImageBytes picture, std::string_view tip) {
    if (std::exchange(shown_, true)) return;
    HICON icon = nullptr;
    if (const auto bitmap = Qv_LoadImageFromBytes(picture)) bitmap->GetHICON(&icon);
    icon_.reset(icon);
    tray_.Add(window, tip, icon);
}

void FormTrayIcon::Remove() {
    if (std::exchange(shown_, false)) tray_.Remove();
    icon_.reset();
}
