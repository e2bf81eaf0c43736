#include "ui/core/library.h"

#include <array>
#include <utility>

#include "base/gbk.h"
#include "base/resources.h"
#include "ui/core/image.h"

namespace {

constexpr std::string_view kPreferredFace = "宋体";
constexpr float kDefaultFontSize = 12;
constexpr WORD kProgramIconId = 129;

constexpr std::array<Qv_EditMenuEntry, 5> kEditMenu = {{
    {"剪切(&T)", 'X'},
    {"复制(&C)", 'C'},
    {"粘贴(&P)", 'V'},
    {},
    {"全部选择(&A)", 'A'},
}};

struct Shared {
    bool started = false;
    bool editMenuFilled = false;
    int osMajorVersion = 0;
    Qv_FontPtr defaultFont;
    HCURSOR defaultCursor = nullptr;
    Qv_BitmapPtr captionSkin;
    Qv_ControlSupply supply;
};

// Never freed: controls with static storage may still need it while the process ends.
Shared& TheShared() {
    static Shared& shared = *new Shared;
    return shared;
}

// GetVersionEx would answer by the program's manifest.
int ReadOsMajorVersion() {
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion"));
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    if (address) reinterpret_cast<RtlGetVersion>(address)(&version);
    return static_cast<int>(version.dwMajorVersion);
}

Qv_FontPtr CreateFontOfFamily(std::string_view name, float size, int style) {
    const Gdiplus::FontFamily family(GbkToWide(name).c_str());
    if (family.GetLastStatus() != Gdiplus::Ok) return nullptr;
    auto font = std::make_unique<Gdiplus::Font>(&family, size, style, Gdiplus::UnitPixel);
    return font->GetLastStatus() == Gdiplus::Ok ? std::move(font) : nullptr;
}

}  // namespace

void Qv_InitLibrary(Qv_ControlSupply supply) {
    Shared& shared = TheShared();
    if (!std::exchange(shared.started, true)) {
        ULONG_PTR token = 0;
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
        shared.osMajorVersion = ReadOsMajorVersion();
        shared.defaultFont = Qv_CreateDefaultFont();
        Qv_LoadDefaultCursor(IDC_ARROW);
        shared.captionSkin = Qv_LoadImageFromBytes(Resource("images/caption_skin.pngbody"), true);
        Qv_RegisterWindowClass();
    }
    shared.supply = std::move(supply);
    if (shared.supply.fillEditMenu && !std::exchange(shared.editMenuFilled, true)) {
        shared.supply.fillEditMenu(kEditMenu);
    }
}

const Qv_ControlSupply& Qv_SuppliedControls() {
    return TheShared().supply;
}

int Qv_OsMajorVersion() {
    return TheShared().osMajorVersion;
}

Gdiplus::Font* Qv_DefaultFont() {
    return TheShared().defaultFont.get();
}

HCURSOR Qv_DefaultCursor() {
    return TheShared().defaultCursor;
}

Gdiplus::Bitmap* Qv_CaptionSkin() {
    return TheShared().captionSkin.get();
}

void Qv_LoadDefaultCursor(HCURSOR cursor) {
    TheShared().defaultCursor = cursor;
}

void Qv_LoadDefaultCursor(LPCWSTR cursorId) {
    Qv_LoadDefaultCursor(LoadCursorW(nullptr, cursorId));
}

std::string Qv_GetSystemFontFace(Qv_SystemFont which) {
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        const LOGFONTW& font = which == Qv_SystemFont::Menu      ? metrics.lfMenuFont
                               : which == Qv_SystemFont::Message ? metrics.lfMessageFont
                                                                 : metrics.lfCaptionFont;
        std::string face = WideToGbk(font.lfFaceName);
        // Tahoma has no Chinese characters.
        if (face != "Tahoma" && Qv_CreateFont(face, kDefaultFontSize)) return face;
    }
    return std::string(kPreferredFace);
}

Qv_FontPtr Qv_CreateDefaultFont() {
    Qv_FontPtr font = CreateFontOfFamily(kPreferredFace, kDefaultFontSize, Gdiplus::FontStyleRegular);
    if (font) return font;
    return CreateFontOfFamily(Qv_GetSystemFontFace(), kDefaultFontSize, Gdiplus::FontStyleRegular);
}

Qv_FontPtr Qv_CreateFont(std::string_view family, float size, int style) {
    Qv_FontPtr font = CreateFontOfFamily(family, size, style);
    if (font || !Qv_DefaultFont()) return font;
    return CreateFontOfFamily(Qv_GetFontFamilyName(Qv_DefaultFont()), size, style);
}

std::string Qv_GetFontFamilyName(const Gdiplus::Font* font) {
    Gdiplus::FontFamily family;
    wchar_t name[LF_FACESIZE] = {};
    if (font && font->GetFamily(&family) == Gdiplus::Ok) family.GetFamilyName(name);
    return WideToGbk(name);
}

void Qv_RegisterWindowClass(const Qv_WindowClassOptions& options) {
    const HINSTANCE module = GetModuleHandleW(nullptr);
    const std::wstring name = GbkToWide(options.name);
    const WNDCLASSEXW windowClass{
        .cbSize = sizeof windowClass,
        .style = options.style,
        .lpfnWndProc = options.procedure,
        .hInstance = module,
        .hIcon = options.icon ? options.icon : LoadIconW(module, MAKEINTRESOURCEW(kProgramIconId)),
        .hCursor = options.cursor ? options.cursor : Qv_DefaultCursor(),
        .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
        .lpszClassName = name.c_str(),
    };
    RegisterClassExW(&windowClass);
}
