#include "ui/core/popup_window.h"

#include "base/gbk.h"

namespace {

bool IsInput(UINT message) {
    return (message >= WM_INPUT && message <= WM_SYSDEADCHAR) ||
           (message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK);
}

// False for WM_QUIT, which is left for the next loop out.
bool Dispatch(const MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void RunWhileWindowLives(HWND window, bool modal) {
    MSG message{};
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) != -1) {
        if (modal && message.hwnd != window && IsInput(message.message)) continue;
        if (!Dispatch(message)) return;
    }
}

}  // namespace

Qv_WorkArea Qv_GetWorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

HWND Qv_CreatePopupWindow(const Qv_PopupOptions& options) {
    const Qv_WorkArea area = Qv_GetWorkArea();
    const int x = options.x.value_or(area.left + (area.width - options.width) / 2);
    const int y = options.y.value_or(area.top + (area.height - options.height) / 2);
    const HWND window = CreateWindowExW(options.extendedStyle, GbkToWide(options.windowClass).c_str(),
                                        GbkToWide(options.title).c_str(), options.style, x, y, options.width,
                                        options.height, options.owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) return nullptr;
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Qv_GetWindowIcon(window, false)));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Qv_GetWindowIcon(window, true)));
    if (options.show) ShowWindow(window, SW_SHOWNORMAL);
    return window;
}

HICON Qv_GetWindowIcon(HWND window, bool big) {
    if (const LRESULT own = SendMessageW(window, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0)) {
        return reinterpret_cast<HICON>(own);
    }
    return reinterpret_cast<HICON>(GetClassLongPtrW(window, big ? GCLP_HICON : GCLP_HICONSM));
}

bool Qv_MakeTopmost(HWND window) {
    return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Qv_RunModalLoop(HWND window) {
    RunWhileWindowLives(window, true);
}

void Qv_RunPopupLoop(HWND window) {
    RunWhileWindowLives(window, false);
}

bool Qv_PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!Dispatch(message)) return false;
    }
    return true;
}
