#include "ui/core/tooltip.h"

#include <commctrl.h>

#include "base/gbk.h"

namespace {

constexpr LPARAM kMaxTipWidth = 1024;

}  // namespace

Qv_Tooltip::Qv_Tooltip(HWND owner) : owner_(owner) {
    InitCommonControls();
    window_.reset(CreateWindowExW(0, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr));
    SetWindowPos(Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SendMessageW(Window(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void Qv_Tooltip::Set(const RECT& area, std::string_view text) {
    std::wstring wide = GbkToWide(text);
    // The one size that every version of the common controls accepts.
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = owner_, .rect = area, .lpszText = wide.data()};
    SendMessageW(Window(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty()) SendMessageW(Window(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Qv_Tooltip::Relay(UINT message, WPARAM wParam, LPARAM lParam) const {
    MSG relayed{owner_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime())};
    GetCursorPos(&relayed.pt);
    SendMessageW(Window(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}
