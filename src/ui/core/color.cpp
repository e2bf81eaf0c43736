#include "ui/core/color.h"

#include <array>

Qv_Argb Qv_GetPixel(Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color color;
    return bitmap.GetPixel(x, y, &color) == Gdiplus::Ok ? color.GetValue() : 0;
}

bool Qv_IsAreaDark(Gdiplus::Bitmap& bitmap, const Qv_RectF& area) {
    constexpr std::array kSampleFractions = {0.2, 0.5, 0.8};
    constexpr int kMajority = 5;

    int darkSamples = 0;
    for (const double across : kSampleFractions) {
        for (const double down : kSampleFractions) {
            const auto x = static_cast<int>(area.x + across * area.width);
            const auto y = static_cast<int>(area.y + down * area.height);
            darkSamples += Qv_IsDarkColor(Qv_GetPixel(bitmap, x, y)) ? 1 : 0;
        }
    }
    return darkSamples >= kMajority;
}
