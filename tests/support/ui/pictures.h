// Small pictures to draw from and into.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "ui/core/color.h"
#include "ui/core/gdiplus.h"

inline constexpr Qv_Argb kRed = 0xFFFF0000;
inline constexpr Qv_Argb kGreen = 0xFF00FF00;
inline constexpr Qv_Argb kBlue = 0xFF0000FF;

// A bitmap of one colour with a graphics on it. Starts GDI+ if need be.
class TestCanvas {
public:
    TestCanvas(int width, int height, Qv_Argb color = 0);

    Gdiplus::Bitmap* Bitmap() const { return bitmap_.get(); }
    Gdiplus::Graphics& Graphics() const { return *graphics_; }
    Qv_Argb At(int x, int y) const { return Qv_GetPixel(*bitmap_, x, y); }

private:
    Qv_BitmapPtr bitmap_;
    Qv_GraphicsPtr graphics_;
};

// The smallest rectangle around the pixels that are not transparent; all zero when there are none.
Qv_RectF InkBounds(Gdiplus::Bitmap& bitmap);

// A GIF of one pixel that is red, then green, then blue. The delays are in hundredths of a second.
std::string RedGreenBlueGif(const std::array<char, 3>& delays = {10, 20, 30});

void PrintTo(const Qv_RectF& rect, std::ostream* out);
