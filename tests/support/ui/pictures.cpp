/*
 * Makes small pictures for the UI tests and measures what was drawn: a canvas of one colour, the
 * bounds of the visible pixels, and a tiny animated GIF assembled byte by byte.
 */
#include "support/ui/pictures.h"

#include <optional>

#include "ui/core/image.h"

using namespace std::string_literals;

TestCanvas::TestCanvas(int width, int height, Qv_Argb color) {
    static ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    if (!token) Gdiplus::GdiplusStartup(&token, &input, nullptr);

    bitmap_ = Qv_CreateBitmap(width, height);
    graphics_ = std::make_unique<Gdiplus::Graphics>(bitmap_.get());
    graphics_->Clear(color);
}

Qv_RectF InkBounds(Gdiplus::Bitmap& bitmap) {
    std::optional<Qv_RectF> bounds;
    for (int y = 0; y < Qv_ImageHeight(&bitmap); ++y) {
        for (int x = 0; x < Qv_ImageWidth(&bitmap); ++x) {
            if (Qv_SplitArgb(Qv_GetPixel(bitmap, x, y)).alpha == 0) continue;
            const Qv_RectF pixel = Qv_MakeRectF(x, y, 1, 1);
            // The first visible pixel is united with itself; pixels (2, 3) and (5, 3) alone give 4
            // x 1 at (2, 3).
            bounds = Qv_UniteRects(bounds.value_or(pixel), pixel);
        }
    }
    return bounds.value_or(Qv_RectF{});
}

std::string RedGreenBlueGif(const std::array<char, 3>& delays) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    std::string gif = "GIF89a\1\0\1\0\x81\0\0"s + "\xFF\0\0\0\xFF\0\0\0\xFF\0\0\0"s;
    for (size_t frame = 0; frame < delays.size(); ++frame) {
        gif += "\x21\xF9\4\0"s + delays[frame] + "\0\0\0"s;
        gif += "\x2C\0\0\0\0\1\0\1\0\0"s;
        // Three 3-bit codes: clear, the palette index, end.
        gif += "\2\2"s + static_cast<char>(0x44 | frame << 3) + "\1\0"s;
    }
    return gif + ';';
}

void PrintTo(const Qv_RectF& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}
