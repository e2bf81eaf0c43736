#include "ui/core/geometry.h"

#include <algorithm>

namespace {

bool IsBefore(double a, double b) {
    return b - a > kCoordinateTolerance;
}

Qv_RectF FromEdges(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

bool Qv_RectsOverlap(const Qv_RectF& a, const Qv_RectF& b) {
    return IsBefore(std::max(a.x, b.x), std::min(a.Right(), b.Right())) &&
           IsBefore(std::max(a.y, b.y), std::min(a.Bottom(), b.Bottom()));
}

bool Qv_PointInRect(const Qv_RectF& rect, int x, int y) {
    return !IsBefore(x, rect.x) && !IsBefore(y, rect.y) && IsBefore(x, rect.Right()) && IsBefore(y, rect.Bottom());
}

Qv_RectF Qv_IntersectRects(const Qv_RectF& a, const Qv_RectF& b) {
    if (!Qv_RectsOverlap(a, b)) return {};
    return FromEdges(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.Right(), b.Right()),
                     std::min(a.Bottom(), b.Bottom()));
}

Qv_RectF Qv_UniteRects(const Qv_RectF& a, const Qv_RectF& b) {
    return FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.Right(), b.Right()),
                     std::max(a.Bottom(), b.Bottom()));
}
