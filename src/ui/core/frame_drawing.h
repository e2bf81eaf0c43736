// The parts of a host window's frame and background, in window coordinates. The frame lies 6 pixels inside the window,
// which leaves room for a shadow.
#pragma once

#include "base/handle.h"
#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"
#include "ui/core/host_options.h"

// The mean colour, with transparency counting as black; black too for no image.
COLORREF Qv_AverageImageColor(Gdiplus::Bitmap* image);

struct Qv_FadedEdges {
    bool top = false;
    bool left = false;
    bool bottom = false;
    bool right = false;
    int band = 100;
    int inset = 6;  // shifts the bottom and right bands down and right
};

// Lays gradients over the edges of an image at `rect`, so that it runs out into `color`.
void Qv_FadeImageEdges(Gdiplus::Graphics& graphics, const Qv_RectF& rect, COLORREF color, const Qv_FadedEdges& edges);

// Leaves `inset` pixels free on every side.
UniqueRegion Qv_CreateRoundRectRegion(SIZE size, int inset, int corner, bool rounded);

// Cuts a window that cannot show a shadow to the shape of its frame.
void Qv_SetRoundWindowRegion(HWND window, SIZE size, bool rounded);

void Qv_DrawFrameBorders(Gdiplus::Graphics& graphics, SIZE size, bool rounded);

// Four rings, from `rect` outward.
void Qv_DrawFrameShadow(Gdiplus::Graphics& graphics, Qv_RectF rect, bool rounded, COLORREF color);

inline constexpr int kBlurCorner = 6;

// What lies inside the frame, as blur-behind wants it.
constexpr RECT Qv_FrameBlurArea(SIZE size) {
    return {6, 6, size.cx - 5, size.cy - 5};
}

constexpr Qv_RectF Qv_InsetWindowRect(SIZE size, int inset) {
    return Qv_MakeRectF(inset, inset, size.cx - 2 * inset, size.cy - 2 * inset);
}
