// Start-up of the UI library, the values that all its windows share, and fonts. Sizes are in pixels.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"

class Qv_Control;

enum class Qv_CaptionKind {
    Close = 4,
    Maximize = 8,
    Minimize = 16,
    Menu = 32,
    Skin = 64,
    Feedback = 128,
    Settings = 256,
};

// An entry of the context menu that all edit boxes share. An empty text makes a separator.
struct Qv_EditMenuEntry {
    std::string_view text;
    int command = 0;  // the letter of the matching Ctrl shortcut
};

// What this layer needs of the control classes, which it does not know. The creators return a control that they
// have created on `window`; a host goes without whatever is not supplied.
struct Qv_ControlSupply {
    std::function<std::unique_ptr<Qv_Control>(HWND window, const Qv_RectF& rect, HICON icon)> createCaptionIcon;
    std::function<std::unique_ptr<Qv_Control>(HWND window, const Qv_RectF& rect, const std::string& text)>
        createCaptionTitle;
    // `title` is one that createCaptionTitle made.
    std::function<void(Qv_Control& title, std::wstring_view text)> setCaptionTitle;
    std::function<std::unique_ptr<Qv_Control>(HWND window, const Qv_RectF& rect, Qv_CaptionKind kind)>
        createCaptionButton;
    // Called once in the life of the process.
    std::function<void(std::span<const Qv_EditMenuEntry> entries)> fillEditMenu;
};

// Starts GDI+ and makes the shared values below, which are never released. A later call only replaces the supply.
void Qv_InitLibrary(Qv_ControlSupply supply = {});

const Qv_ControlSupply& Qv_SuppliedControls();
int Qv_OsMajorVersion();
// Null when the system has no usable font.
Gdiplus::Font* Qv_DefaultFont();
HCURSOR Qv_DefaultCursor();
Gdiplus::Bitmap* Qv_CaptionSkin();

void Qv_LoadDefaultCursor(HCURSOR cursor);
// Takes a system cursor id such as IDC_ARROW.
void Qv_LoadDefaultCursor(LPCWSTR cursorId);

enum class Qv_SystemFont { Menu = 1, Caption = 2, Message = 3 };

std::string Qv_GetSystemFontFace(Qv_SystemFont which = Qv_SystemFont::Caption);
Qv_FontPtr Qv_CreateDefaultFont();
// An unknown family gives way to the default font's. `style` holds Gdiplus::FontStyle bits.
Qv_FontPtr Qv_CreateFont(std::string_view family, float size, int style = Gdiplus::FontStyleRegular);
std::string Qv_GetFontFamilyName(const Gdiplus::Font* font);

inline constexpr std::string_view kLibraryWindowClass = "Qv_Window";

struct Qv_WindowClassOptions {
    std::string_view name = kLibraryWindowClass;
    UINT style = CS_DBLCLKS;
    HICON icon = nullptr;      // by default the program's icon resource 129
    HCURSOR cursor = nullptr;  // by default Qv_DefaultCursor
    WNDPROC procedure = DefWindowProcW;
};

void Qv_RegisterWindowClass(const Qv_WindowClassOptions& options = {});
