#include "ui/core/image.h"

#include <objbase.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "base/handle.h"
#include "ui/core/color.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

Qv_BitmapPtr UnlessFailed(Qv_BitmapPtr bitmap) {
    return bitmap && bitmap->GetLastStatus() == Gdiplus::Ok ? std::move(bitmap) : nullptr;
}

bool Append(IStream& stream, std::string_view bytes) {
    return SUCCEEDED(stream.Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr));
}

// Unlike a clone, the copy shares nothing with the source: neither its stream nor its pixel memory.
Qv_BitmapPtr CopyToArgb(Gdiplus::Image* source) {
    Qv_BitmapPtr copy = Qv_CreateBitmap(Qv_ImageWidth(source), Qv_ImageHeight(source));
    if (copy) {
        Gdiplus::Graphics graphics(copy.get());
        Qv_DrawImageNatural(graphics, source, {});
    }
    return copy;
}

HBITMAP CopyToTopDownDib(HBITMAP bitmap) {
    constexpr WORD kLeastDirectColorBits = 24;

    BITMAP description{};
    if (!GetObjectW(bitmap, sizeof description, &description)) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = description.bmWidth;
    info.bmiHeader.biHeight = -description.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = std::max(description.bmBitsPixel, kLeastDirectColorBits);

    const UniqueMemoryDc screen(CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const HBITMAP dib = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib) GetDIBits(screen.get(), bitmap, 0, description.bmHeight, bits, &info, DIB_RGB_COLORS);
    return dib;
}

class AlphaAttributes : public Gdiplus::ImageAttributes {
public:
    explicit AlphaAttributes(int alpha) {
        const float factor = static_cast<float>(alpha) / kFullAlpha;
        const Gdiplus::ColorMatrix matrix = {
            {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, factor, 0}, {0, 0, 0, 0, 1}}};
        SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault, Gdiplus::ColorAdjustTypeBitmap);
    }
};

// One of the three columns or rows of a nine-cell grid.
struct GridBand {
    float sourceStart;
    float sourceLength;
    float targetStart;
    float targetLength;
};

std::array<GridBand, 3> SplitIntoBands(int imageLength, float centerStart, float centerLength, float targetStart,
                                       float targetLength) {
    const float before = centerStart;
    const float after = static_cast<float>(imageLength) - centerStart - centerLength;
    return {{{0, before, targetStart, before},
             {before, centerLength, targetStart + before, targetLength - before - after},
             {before + centerLength, after, targetStart + targetLength - after, after}}};
}

}  // namespace

Qv_BitmapPtr Qv_CreateBitmap(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return UnlessFailed(std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppARGB));
}

Qv_BitmapPtr Qv_LoadImageFromBytes(Qv_ImageBytes bytes, bool addPngSignature) {
    return CopyToArgb(Qv_LoadImageWithFrames(bytes, addPngSignature).get());
}

Qv_BitmapPtr Qv_LoadImageWithFrames(Qv_ImageBytes bytes, bool addPngSignature) {
    // The stream owns its memory, and GDI+ holds a reference to the stream for as long as it needs it.
    IStream* created = nullptr;
    if (bytes.empty() || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created))) return nullptr;
    const UniqueCom<IStream> stream(created);
    if ((addPngSignature && !Append(*stream, kPngSignature)) || !Append(*stream, bytes)) return nullptr;
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return UnlessFailed(std::make_unique<Gdiplus::Bitmap>(stream.get()));
}

int Qv_ImageWidth(Gdiplus::Image* image) {
    return image ? static_cast<int>(image->GetWidth()) : 0;
}

int Qv_ImageHeight(Gdiplus::Image* image) {
    return image ? static_cast<int>(image->GetHeight()) : 0;
}

Qv_BitmapPtr Qv_CloneBitmapArea(Gdiplus::Bitmap* bitmap, const Qv_RectF& area) {
    return Qv_BitmapPtr(bitmap ? bitmap->Clone(Qv_ToGdiplus(area), bitmap->GetPixelFormat()) : nullptr);
}

Qv_BitmapPtr Qv_BitmapFromIcon(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return nullptr;
    const UniqueBitmap colors(info.hbmColor);
    const UniqueBitmap mask(info.hbmMask);

    // GDI+ takes an icon's transparency from the mask alone, so an alpha channel has to be read directly.
    // The copy makes sure of the row order, which a DIB section's description does not tell.
    const UniqueBitmap dib(CopyToTopDownDib(colors.get()));
    if (!Qv_DibHasAlpha(dib.get())) {
        Gdiplus::Bitmap masked(icon);
        return CopyToArgb(&masked);
    }
    BITMAP pixels{};
    GetObjectW(dib.get(), sizeof pixels, &pixels);
    Gdiplus::Bitmap view(pixels.bmWidth, pixels.bmHeight, pixels.bmWidthBytes, PixelFormat32bppARGB,
                         static_cast<BYTE*>(pixels.bmBits));
    return CopyToArgb(&view);
}

HBITMAP Qv_ToDibSection(HBITMAP bitmap) {
    BITMAP description{};
    const bool isDibSection = GetObjectW(bitmap, sizeof description, &description) && description.bmBits;
    return isDibSection ? bitmap : CopyToTopDownDib(bitmap);
}

bool Qv_DibHasAlpha(HBITMAP dibSection) {
    DIBSECTION section{};
    if (GetObjectW(dibSection, sizeof section, &section) != sizeof section || section.dsBm.bmBitsPixel != 32) {
        return false;
    }
    const std::span pixels(static_cast<const RGBQUAD*>(section.dsBm.bmBits),
                           static_cast<size_t>(section.dsBm.bmWidth) * std::abs(section.dsBm.bmHeight));
    return std::ranges::any_of(pixels, [](const RGBQUAD& pixel) { return pixel.rgbReserved != 0; });
}

void Qv_DrawImagePart(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination,
                      const std::optional<Qv_RectF>& source, const Gdiplus::ImageAttributes* attributes) {
    if (!image) return;
    const Qv_RectF part = source ? *source : Qv_MakeRectF(0, 0, Qv_ImageWidth(image), Qv_ImageHeight(image));
    // For some stretch factors Wine's rounding maps the first row or column to just outside the source and leaves it
    // out, which shows as a seam. Starting a hair earlier keeps it inside.
    constexpr float kHair = 1.0f / 256;
    Gdiplus::RectF target = Qv_ToGdiplus(destination);
    target.Offset(destination.width > part.width ? -kHair : 0, destination.height > part.height ? -kHair : 0);
    graphics.DrawImage(image, target, part.x, part.y, part.width, part.height, Gdiplus::UnitPixel, attributes);
}

void Qv_DrawImageStretched(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination) {
    Qv_DrawImagePart(graphics, image, destination);
}

void Qv_DrawImageAlpha(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination, int alpha) {
    if (alpha == kFullAlpha) {
        Qv_DrawImageStretched(graphics, image, destination);
        return;
    }
    const AlphaAttributes attributes(alpha);
    Qv_DrawImagePart(graphics, image, destination, Qv_RectF{0, 0, destination.width, destination.height}, &attributes);
}

void Qv_DrawImageNatural(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& rect, bool centered) {
    // The size is given in pixels, or GDI+ would scale the image by its resolution.
    Qv_RectF place = Qv_MakeRectF(0, 0, Qv_ImageWidth(image), Qv_ImageHeight(image));
    place.x = centered ? std::round(rect.x - (place.width - rect.width) / 2) : std::trunc(rect.x);
    place.y = centered ? std::round(rect.y - (place.height - rect.height) / 2) : std::trunc(rect.y);
    Qv_DrawImageStretched(graphics, image, place);
}

void Qv_DrawImageWithin(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& origin,
                        const Qv_RectF& area) {
    const Qv_RectF whole = Qv_MakeRectF(0, 0, Qv_ImageWidth(image), Qv_ImageHeight(image));
    const Qv_RectF part = Qv_IntersectRects(Qv_ShiftRectOrigin(whole, origin, 0, 0), area);
    if (part.width <= 0) return;
    Qv_DrawImagePart(graphics, image, part, Qv_RectF{part.x - origin.x, part.y - origin.y, part.width, part.height});
}

void Qv_DrawImageNineGrid(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination,
                          const Qv_RectF& center, int alpha) {
    std::optional<AlphaAttributes> attributes;
    if (alpha >= 0 && alpha < kFullAlpha) attributes.emplace(alpha);
    const auto columns = SplitIntoBands(Qv_ImageWidth(image), center.x, center.width, destination.x, destination.width);
    const auto rows = SplitIntoBands(Qv_ImageHeight(image), center.y, center.height, destination.y, destination.height);
    for (const GridBand& row : rows) {
        for (const GridBand& column : columns) {
            const Qv_RectF source{column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength};
            const Qv_RectF target{column.targetStart, row.targetStart, column.targetLength, row.targetLength};
            const bool isCenter = &row == &rows[1] && &column == &columns[1];
            Qv_DrawImagePart(graphics, image, Qv_TruncateRect(target), isCenter ? source : Qv_TruncateRect(source),
                             attributes ? &*attributes : nullptr);
        }
    }
}
