// Points and rectangles in pixels; x grows to the right and y downwards.
#pragma once

#include <cmath>

#include "ui/core/gdiplus.h"

struct Qv_PointF {
    float x = 0;
    float y = 0;

    bool operator==(const Qv_PointF&) const = default;
};

struct Qv_RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }

    bool operator==(const Qv_RectF&) const = default;
};

// Two coordinates that differ by no more than this count as equal.
inline constexpr double kCoordinateTolerance = 1e-7;

constexpr Qv_RectF Qv_MakeRectF(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

constexpr Qv_RectF Qv_RectToRectF(const RECT& rect) {
    return Qv_MakeRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Each edge is truncated toward zero.
constexpr RECT Qv_RectFToRect(const Qv_RectF& rect) {
    return {static_cast<LONG>(rect.x), static_cast<LONG>(rect.y), static_cast<LONG>(rect.Right()),
            static_cast<LONG>(rect.Bottom())};
}

inline Gdiplus::RectF Qv_ToGdiplus(const Qv_RectF& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Qv_RectF Qv_FromGdiplus(const Gdiplus::RectF& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

// Position and size are each truncated toward zero.
inline Qv_RectF Qv_TruncateRect(const Qv_RectF& rect) {
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

constexpr Qv_RectF Qv_AdjustedRect(const Qv_RectF& rect, int dx, int dy, int dw = 0, int dh = 0) {
    const Qv_RectF delta = Qv_MakeRectF(dx, dy, dw, dh);
    return {rect.x + delta.x, rect.y + delta.y, rect.width + delta.width, rect.height + delta.height};
}

constexpr void Qv_AdjustRect(Qv_RectF& rect, int dx, int dy, int dw = 0, int dh = 0) {
    rect = Qv_AdjustedRect(rect, dx, dy, dw, dh);
}

// The size of `rect` at the position of `origin`, with the top-left corner then moved in by (dx, dy).
constexpr Qv_RectF Qv_ShiftRectOrigin(const Qv_RectF& rect, const Qv_RectF& origin, int dx, int dy) {
    return Qv_AdjustedRect({origin.x, origin.y, rect.width, rect.height}, dx, dy, -dx, -dy);
}

// Rectangles that only touch do not overlap.
bool Qv_RectsOverlap(const Qv_RectF& a, const Qv_RectF& b);

// The left and top edges are inside, the right and bottom edges outside.
bool Qv_PointInRect(const Qv_RectF& rect, int x, int y);

// The area that both cover; all zero when they do not overlap.
Qv_RectF Qv_IntersectRects(const Qv_RectF& a, const Qv_RectF& b);

// The smallest rectangle that holds both.
Qv_RectF Qv_UniteRects(const Qv_RectF& a, const Qv_RectF& b);
