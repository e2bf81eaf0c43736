// The library's colours (0xAARRGGBB) and their relation to Windows RGB values (COLORREF, 0x00BBGGRR).
#pragma once

#include <cstdint>

#include "ui/core/geometry.h"

using Qv_Argb = std::uint32_t;

struct Qv_ArgbChannels {
    int alpha = 0;
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Qv_ArgbChannels&) const = default;
};

inline constexpr int kFullAlpha = 255;

// One short of 255: GDI+ copies fully opaque colours through GDI, which would drop a layered window's alpha.
inline constexpr int kOpaqueAlpha = 254;

constexpr Qv_ArgbChannels Qv_SplitArgb(Qv_Argb color) {
    const auto channel = [color](int shift) { return static_cast<int>((color >> shift) & 0xFF); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Stores the alpha as it is, 255 included.
constexpr Qv_Argb Qv_SetAlpha(Qv_Argb color, int alpha) {
    return (color & 0x00FFFFFF) | static_cast<Qv_Argb>(alpha) << 24;
}

// An alpha of 255 is stored as kOpaqueAlpha.
constexpr Qv_Argb Qv_ArgbFromRgb(COLORREF rgb, int alpha = kOpaqueAlpha) {
    const auto swapped = static_cast<Qv_Argb>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
    return Qv_SetAlpha(swapped, alpha == kFullAlpha ? kOpaqueAlpha : alpha);
}

inline constexpr Qv_Argb kDefaultTextColor = Qv_ArgbFromRgb(RGB(0, 0, 0), 210);

// Drops the alpha; Qv_SplitArgb reads it.
constexpr COLORREF Qv_RgbFromArgb(Qv_Argb color) {
    const Qv_ArgbChannels channels = Qv_SplitArgb(color);
    return RGB(channels.red, channels.green, channels.blue);
}

// Whether the luminance is below 192; the alpha plays no part.
constexpr bool Qv_IsDarkColor(Qv_Argb color) {
    const Qv_ArgbChannels channels = Qv_SplitArgb(color);
    return 299 * channels.red + 587 * channels.green + 114 * channels.blue < 192 * 1000;
}

// 0 for a point outside the bitmap.
Qv_Argb Qv_GetPixel(Gdiplus::Bitmap& bitmap, int x, int y);

// Whether most of nine samples of the area are dark. Samples outside the bitmap count as dark.
bool Qv_IsAreaDark(Gdiplus::Bitmap& bitmap, const Qv_RectF& area);
