#include "ui/core/window_utils.h"

#include <dwmapi.h>

#include "base/gbk.h"
#include "base/handle.h"
#include "ui/core/color.h"
#include "ui/core/library.h"

namespace {

int StyleIndex(bool extended) {
    return extended ? GWL_EXSTYLE : GWL_STYLE;
}

void ChangeStyle(HWND window, bool extended, DWORD set, DWORD clear) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, StyleIndex(extended)));
    const DWORD changed = (style | set) & ~clear;
    if (changed != style) SetWindowLongW(window, StyleIndex(extended), static_cast<LONG>(changed));
}

}  // namespace

bool Qv_HasWindowStyleBit(HWND window, DWORD bit, bool extended) {
    return (static_cast<DWORD>(GetWindowLongW(window, StyleIndex(extended))) & bit) != 0;
}

void Qv_SetWindowStyleBit(HWND window, DWORD bit, bool extended) {
    ChangeStyle(window, extended, bit, 0);
}

void Qv_ClearWindowStyleBit(HWND window, DWORD bits, bool extended) {
    ChangeStyle(window, extended, 0, bits);
}

WNDPROC Qv_ReplaceWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

SIZE Qv_GetWindowSize(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

std::string Qv_GetWindowTextAnsi(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return WideToGbk(text);
}

void Qv_FocusHostWindow(HWND window) {
    const HWND focus = GetFocus();
    if (focus == window) return;
    if (focus) SendMessageW(focus, WM_KILLFOCUS, 0, 0);
    SetFocus(window);
}

bool Qv_TrackMouseLeave(HWND window, DWORD flags) {
    TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = flags, .hwndTrack = window};
    return TrackMouseEvent(&tracking);
}

void Qv_UpdateLayered(HWND window, HDC source, SIZE size) {
    POINT origin{};
    BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = kFullAlpha, .AlphaFormat = AC_SRC_ALPHA};
    UpdateLayeredWindow(window, nullptr, nullptr, &size, source, &origin, 0, &blend, ULW_ALPHA);
}

bool Qv_EnableBlurBehind(HWND window, const RECT& area, int cornerDiameter, Qv_FrameStyle frameStyle, bool layered) {
    if (Qv_OsMajorVersion() != kBlurOsVersion || frameStyle == Qv_FrameStyle::None || !layered) return false;
    BOOL composing = FALSE;
    if (FAILED(DwmIsCompositionEnabled(&composing)) || !composing) return false;
    const UniqueRegion region(
        CreateRoundRectRgn(area.left, area.top, area.right, area.bottom, cornerDiameter, cornerDiameter));
    const DWM_BLURBEHIND blur{.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION, .fEnable = TRUE, .hRgnBlur = region.get()};
    DwmEnableBlurBehindWindow(window, &blur);
    return true;
}
