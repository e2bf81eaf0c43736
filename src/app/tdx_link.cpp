#include "app/tdx_link.h"

#include <windows.h>

#include <array>

namespace {

// The exchange digit 6, then the code 999999.
constexpr WPARAM kStockNumber = 6'999'999;
constexpr int kNameCapacity = 256;

// Always goes on, so that the last of several matching windows is the one found.
BOOL CALLBACK MatchTdxWindow(HWND window, LPARAM found) {
    wchar_t title[kNameCapacity] = {};
    wchar_t className[kNameCapacity] = {};
    GetWindowTextW(window, title, kNameCapacity);
    GetClassNameW(window, className, kNameCapacity);
    if (wcsstr(title, L"通达信") && wcsstr(className, L"TdxW_MainFrame_Class"))
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

// Returns TDX's main window; null when there is none.
HWND PostStockMessage(WPARAM number) {
    HWND tdxMainWindow = nullptr;
    EnumWindows(MatchTdxWindow, reinterpret_cast<LPARAM>(&tdxMainWindow));
    if (tdxMainWindow) PostMessageW(tdxMainWindow, RegisterWindowMessageW(L"Stock"), number, 0);
    return tdxMainWindow;
}

INPUT KeyEvent(WORD key, DWORD flags) {
    const auto scanCode = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    return {.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = scanCode, .dwFlags = flags}};
}

void PressTogether(WORD modifier, WORD key) {
    std::array events = {KeyEvent(modifier, 0), KeyEvent(key, 0), KeyEvent(key, KEYEVENTF_KEYUP),
                         KeyEvent(modifier, KEYEVENTF_KEYUP)};
    SendInput(events.size(), events.data(), sizeof(INPUT));
}

}  // namespace

bool ImportFormula(FormulaKeys keys) {
    const HWND tdxMainWindow = PostStockMessage(kStockNumber);
    if (!tdxMainWindow) return false;

    SetWindowPos(tdxMainWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The keys go to the foreground window, and raising another program's window does not always make it that.
    SetForegroundWindow(tdxMainWindow);
    if (keys == FormulaKeys::AltS) {
        PressTogether(VK_MENU, 'S');
    } else {
        PressTogether(VK_CONTROL, 'F');
    }
    return true;
}
