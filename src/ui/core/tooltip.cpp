#include "ui/core/tooltip.h"

#include <commctrl.h>

#include "base/gbk.h"

namespace {

constexpr LPARAM kMaxTipWidth = 1024;

TOOLINFOW ToolOf(HWND owner) {
    // The one size that every version of the common controls accepts.
    return {.cbSize = TTTOOLINFOW_V2_SIZE, .uFlags = TTF_SUBCLASS, .hwnd = owner};
}

}  // namespace

Qv_Tooltip::Qv_Tooltip(HWND owner) : owner_(owner) {
    InitCommonControls();
    window_.reset(CreateWindowExW(0, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr));
    SetWindowPos(Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SendMessageW(Window(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void Qv_Tooltip::Set(const RECT& area, std::string_view text) {
    Remove();
    if (text.empty()) return;
    std::wstring wide = GbkToWide(text);
    TOOLINFOW tool = ToolOf(owner_);
    tool.rect = area;
    tool.lpszText = wide.data();
    SendMessageW(Window(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Qv_Tooltip::Remove() {
    TOOLINFOW tool = ToolOf(owner_);
    SendMessageW(Window(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
