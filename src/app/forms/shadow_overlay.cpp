#include "app/forms/shadow_overlay.h"

#include <algorithm>
#include <list>

#include "ui/core/memory_dib.h"
#include "ui/core/window_utils.h"

namespace {

constexpr wchar_t kMaskClass[] = L"BrevorMask";
constexpr wchar_t kMaskProperty[] = L"BrevorMask_hWnd";

struct Mask {
    Mask(HWND target, SIZE size) : target(target), snapshot(size.cx, size.cy) {}

    HWND target;
    Qv_MemoryDib snapshot;
    HWND window = nullptr;
    WNDPROC targetProc = nullptr;
};

std::list<Mask> BrevorMaskList;

Mask* FindMask(HWND Mask::*role, HWND window) {
    const auto found = std::ranges::find(BrevorMaskList, window, role);
    return found == BrevorMaskList.end() ? nullptr : &*found;
}

// Windows shows no child of a layered window, so the mask of one is a layered pop-up that it owns.
bool IsLayered(HWND window) {
    return Qv_HasWindowStyleBit(window, WS_EX_LAYERED, true);
}

void BrevorMask_Layout(const Mask& mask) {
    RECT area;
    GetClientRect(mask.target, &area);
    POINT origin = {};
    if (IsLayered(mask.target)) ClientToScreen(mask.target, &origin);
    MoveWindow(mask.window, origin.x, origin.y, area.right, area.bottom, TRUE);
}

void BrevorMask_Snapshot(Mask& mask, int alpha) {
    const bool layered = IsLayered(mask.target);
    if (layered) {
        SendMessageW(mask.target, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mask.snapshot.Dc()), PRF_CLIENT);
    } else {
        PrintWindow(mask.target, mask.snapshot.Dc(), PW_CLIENTONLY);
    }

    const auto darken = [kept = 255u - alpha](std::uint32_t pixel, int shift) {
        return (pixel >> shift & 0xFF) * kept / 255 << shift;
    };
    for (std::uint32_t& pixel : mask.snapshot.Pixels()) {
        // The target's own shadow shows already, and would show twice.
        const bool shadow = layered && pixel >> 24 < 128;
        pixel = shadow ? 0 : (pixel & 0xFF000000) | darken(pixel, 16) | darken(pixel, 8) | darken(pixel, 0);
    }
    if (layered) Qv_UpdateLayered(mask.window, mask.snapshot.Dc(), mask.snapshot.Size());
}

void BrevorMask_Destroy(Mask& mask) {
    RemovePropW(mask.target, kMaskProperty);
    Qv_ReplaceWindowProc(mask.target, mask.targetProc);
    DestroyWindow(mask.window);
    BrevorMaskList.remove_if([&](const Mask& other) { return &other == &mask; });
}

LRESULT CALLBACK BrevorMask_OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Mask* mask = FindMask(&Mask::target, window);
    if (!mask) return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = mask->targetProc;
    if (message == WM_MOVE) BrevorMask_Layout(*mask);
    if (message == WM_DESTROY) BrevorMask_Destroy(*mask);
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

LRESULT CALLBACK BrevorMask_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    const Mask* mask = FindMask(&Mask::window, window);
    if (message != WM_PAINT || !mask || IsLayered(window)) return DefWindowProcW(window, message, wParam, lParam);

    PAINTSTRUCT paint;
    Qv_CopyArea(BeginPaint(window, &paint), mask->snapshot.Dc(),
                {0, 0, mask->snapshot.Size().cx, mask->snapshot.Size().cy});
    EndPaint(window, &paint);
    return 0;
}

HWND CreateMaskWindow(HWND target) {
    const WNDCLASSW windowClass = {
        .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
        .lpfnWndProc = BrevorMask_WindowProc,
        .hInstance = GetModuleHandleW(nullptr),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
        .lpszClassName = kMaskClass,
    };
    RegisterClassW(&windowClass);  // fails harmlessly from the second time on

    const bool layered = IsLayered(target);
    return CreateWindowExW(layered ? WS_EX_LAYERED | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW : 0, kMaskClass, L"",
                           layered ? WS_POPUP : WS_CHILD, 0, 0, 0, 0, target, nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

HWND BrevorMask_Show(HWND target, int alpha) {
    RECT area;
    if (!GetClientRect(target, &area)) return nullptr;
    if (Mask* old = FindMask(&Mask::target, target)) BrevorMask_Destroy(*old);
    const HWND window = CreateMaskWindow(target);
    if (!window) return nullptr;

    Mask& mask = BrevorMaskList.emplace_back(target, SIZE{area.right, area.bottom});
    mask.window = window;
    SetPropW(target, kMaskProperty, window);
    mask.targetProc = Qv_ReplaceWindowProc(target, BrevorMask_OwnerProc);
    BrevorMask_Layout(mask);
    BrevorMask_Snapshot(mask, std::clamp(alpha, 0, 255));
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return window;
}

void BrevorMask_Remove() {
    while (!BrevorMaskList.empty()) BrevorMask_Destroy(BrevorMaskList.front());
}
