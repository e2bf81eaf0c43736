#include "ui/core/frame_drawing.h"

#include <array>
#include <cstdint>
#include <span>

#include "ui/core/color.h"
#include "ui/core/drawing.h"

namespace {

constexpr int kWindowRegionInset = 6;
constexpr int kWindowRegionCorner = 5;

struct BorderLine {
    int inset;
    int corner;
    Qv_Argb color;
};

constexpr std::array<BorderLine, 2> kBorderLines = {{
    {6, 7, Qv_ArgbFromRgb(RGB(0x60, 0x60, 0x60), 204)},
    {7, 6, Qv_ArgbFromRgb(RGB(0xFF, 0xFF, 0xFF), 102)},
}};

struct ShadowRing {
    int roundedCorner;
    int squareCorner;
    int alpha;
};

constexpr std::array<ShadowRing, 4> kShadowRings = {{{10, 1, 45}, {12, 4, 25}, {15, 7, 10}, {18, 11, 5}}};

}  // namespace

COLORREF Qv_AverageImageColor(Gdiplus::Bitmap* image) {
    const Gdiplus::Rect whole(0, 0, Qv_ImageWidth(image), Qv_ImageHeight(image));
    Gdiplus::BitmapData data{};
    if (whole.IsEmptyArea() ||
        image->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
        return 0;
    }
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    for (int y = 0; y < whole.Height; ++y) {
        const auto* row = reinterpret_cast<const Qv_Argb*>(static_cast<const char*>(data.Scan0) + y * data.Stride);
        for (const Qv_Argb pixel : std::span(row, whole.Width)) {
            const Qv_ArgbChannels channels = Qv_SplitArgb(pixel);
            red += channels.red;
            green += channels.green;
            blue += channels.blue;
        }
    }
    image->UnlockBits(&data);
    const std::int64_t count = std::int64_t{whole.Width} * whole.Height;
    return RGB(red / count, green / count, blue / count);
}

void Qv_FadeImageEdges(Gdiplus::Graphics& graphics, const Qv_RectF& rect, COLORREF color, const Qv_FadedEdges& edges) {
    const auto bandOf = [&](float side) {
        return side > static_cast<float>(edges.band) ? static_cast<float>(edges.band) : std::trunc(side / 2);
    };
    const float bandWidth = bandOf(rect.width);
    const float bandHeight = bandOf(rect.height);
    const Qv_RectF shifted = Qv_AdjustedRect(rect, edges.inset, edges.inset);
    const Qv_Argb solid = Qv_ArgbFromRgb(color);
    const Qv_Argb clear = Qv_ArgbFromRgb(color, 0);
    const auto fill = [&](const Qv_RectF& band, Qv_Argb start, Qv_Argb end, Gdiplus::LinearGradientMode mode) {
        Qv_FillGradientRect(graphics, Qv_TruncateRect(band), start, end, mode);
    };
    constexpr auto kDown = Gdiplus::LinearGradientModeVertical;
    constexpr auto kAcross = Gdiplus::LinearGradientModeHorizontal;

    // A fill stops one pixel short, which would leave a speck of the image in the corners that the shifted bands miss.
    if (edges.top) fill({rect.x, rect.y, rect.width + 1, bandHeight}, solid, clear, kDown);
    if (edges.left) fill({rect.x, rect.y, bandWidth, rect.height + 1}, solid, clear, kAcross);
    if (edges.bottom) fill({shifted.x, shifted.Bottom() - bandHeight, rect.width, bandHeight + 1}, clear, solid, kDown);
    if (edges.right) fill({shifted.Right() - bandWidth, shifted.y, bandWidth + 1, rect.height}, clear, solid, kAcross);
}

UniqueRegion Qv_CreateRoundRectRegion(SIZE size, int inset, int corner, bool rounded) {
    const int diameter = rounded ? corner : 0;
    return UniqueRegion(CreateRoundRectRgn(inset, inset, size.cx - inset + 1, size.cy - inset + 1, diameter, diameter));
}

void Qv_SetRoundWindowRegion(HWND window, SIZE size, bool rounded) {
    const int inset = kWindowRegionInset - (IsZoomed(window) ? 1 : 0);
    UniqueRegion region = Qv_CreateRoundRectRegion(size, inset, kWindowRegionCorner, rounded);
    // The window owns the region from here on.
    if (SetWindowRgn(window, region.get(), TRUE)) static_cast<void>(region.release());
}

void Qv_DrawFrameBorders(Gdiplus::Graphics& graphics, SIZE size, bool rounded) {
    for (const BorderLine& line : kBorderLines) {
        const Qv_RectF rect = Qv_InsetWindowRect(size, line.inset);
        if (rounded) {
            Qv_DrawRoundRect(graphics, rect, line.corner, line.color);
        } else {
            Qv_DrawBorder(graphics, rect, Qv_BorderStyle::Flat, line.color);
        }
    }
}

void Qv_DrawFrameShadow(Gdiplus::Graphics& graphics, Qv_RectF rect, bool rounded, COLORREF color) {
    for (const ShadowRing& ring : kShadowRings) {
        Qv_DrawRoundRect(graphics, rect, rounded ? ring.roundedCorner : ring.squareCorner,
                         Qv_ArgbFromRgb(color, ring.alpha));
        Qv_AdjustRect(rect, -1, -1, 2, 2);
    }
}
