#include "ui/controls/control_helpers.h"

#include <algorithm>

#include "base/gbk.h"
#include "base/scope_exit.h"
#include "ui/core/host.h"
#include "ui/core/text_drawing.h"

namespace {

// A point slightly off the row still counts as on its characters.
constexpr int kReachAbove = 6;
constexpr int kReachBelow = 5;

}  // namespace

bool Qv_HasRoundedFrame(HWND window) {
    const Qv_Host* host = Qv_HostFromWindow(window);
    return host && host->FrameStyle() != Qv_FrameStyle::Square;
}

float Qv_GetFontHeight(const Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
    return font ? font->GetHeight(&graphics) : 0;
}

float Qv_GetFontSize(const Gdiplus::Font* font) {
    return font ? font->GetSize() : 0;
}

int Qv_GetFontStyle(const Gdiplus::Font* font) {
    return font ? font->GetStyle() : 0;
}

bool Qv_IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}

HIMC Qv_DetachImeContext(HWND window) {
    const HIMC context = ImmGetContext(window);
    if (context) {
        ImmAssociateContext(window, nullptr);
        ImmReleaseContext(window, context);
    }
    return context;
}

void Qv_RestoreImeContext(HWND window, HIMC context) {
    ImmAssociateContext(window, context);
}

std::string Qv_GetImeResultText(HWND window, Qv_ImeReader read) {
    const HIMC context = ImmGetContext(window);
    if (!context) return {};
    const ScopeExit release([&] { ImmReleaseContext(window, context); });

    // A negative size is an error code.
    const LONG bytes = read(context, GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0) return {};
    std::wstring wide(bytes / sizeof(wchar_t), L'\0');
    if (read(context, GCS_RESULTSTR, wide.data(), bytes) <= 0) return {};

    std::string text = WideToGbk(wide);
    return Qv_HasHighByte(text) ? text : std::string();
}

bool Qv_HasHighByte(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte > 0x80; });
}

int Qv_WideLength(std::string_view text) {
    int columns = 0;
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) ++columns;
    return columns;
}

int Qv_ColumnToByteCount(std::string_view text, int columns) {
    size_t bytes = 0;
    for (; columns > 0 && bytes < text.size(); --columns) bytes += CharLength(text, bytes);
    return static_cast<int>(bytes);
}

std::optional<Qv_RectF> Qv_MeasureCharBox(Gdiplus::Graphics& graphics, std::wstring_view text,
                                          const Gdiplus::Font* font, Gdiplus::StringFormat* format, int column,
                                          const Qv_RectF& layout) {
    for (int measured = column; measured >= 0; --measured) {
        const std::optional<Qv_RectF> box = Qv_MeasureCharRange(graphics, text, font, format, measured, 1, layout);
        if (!box) return std::nullopt;
        if (box->height > 0) return measured == column ? *box : Qv_RectF{box->Right(), box->y, 0, box->height};
    }
    return Qv_RectF{layout.x, layout.y, 0, 0};
}

Qv_CharHit Qv_FindCharAtX(Gdiplus::Graphics& graphics, std::string_view text, const Gdiplus::Font* font,
                          Gdiplus::StringFormat* format, const Qv_RectF& layout, int x, int y) {
    const std::wstring wide = GbkToWide(text);
    const int length = static_cast<int>(wide.size());
    const Qv_PointF point = {static_cast<float>(x), static_cast<float>(y)};
    int column = 0;
    for (int low = 0, high = length; low <= high;) {
        column = (low + high) / 2;
        if (column == length) break;
        const std::optional<Qv_RectF> measured = Qv_MeasureCharBox(graphics, wide, font, format, column, layout);
        if (!measured) break;

        const Qv_RectF box = Qv_AdjustedRect(*measured, 0, -kReachAbove, 0, kReachAbove + kReachBelow);
        if (Qv_PointInRect(box, x, y)) return {point.x > box.x + box.width / 2 ? column + 1 : column, true};
        if (point.y < box.y || (point.y <= box.Bottom() && point.x < box.x)) {
            high = column - 1;
        } else {
            low = column + 1;
        }
    }
    return {column, false};
}
