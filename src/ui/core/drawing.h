// Stateless shapes, paths and clipping, in the coordinates of the graphics drawn into.
// A rectangle's fill and outline span x to x + width - 1 and y to y + height - 1. Failures draw nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/core/color.h"
#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"

// Any value but these five is the colour of a plain border; see Qv_PlainBorder.
enum class Qv_BorderStyle : Qv_Argb { None = 0, Sunken = 1, Raised = 2, Flat = 3, Dashed = 4 };

constexpr Qv_BorderStyle Qv_PlainBorder(Qv_Argb color) {
    return static_cast<Qv_BorderStyle>(color);
}

Qv_BrushPtr Qv_CreateSolidBrush(Qv_Argb color);
Qv_PenPtr Qv_CreatePen(Qv_Argb color, float width = 1);

void Qv_FillRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_Argb color);
void Qv_FillGradientRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_Argb start, Qv_Argb end,
                         Gdiplus::LinearGradientMode mode = Gdiplus::LinearGradientModeVertical);

// `color` replaces the usual colour of the flat and dashed styles; the others ignore it.
void Qv_DrawBorder(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_BorderStyle style,
                   std::optional<Qv_Argb> color = std::nullopt, float penWidth = 1);

// `diameter` is that of the corner arcs.
Qv_PathPtr Qv_CreateRoundRectPath(const Qv_RectF& rect, int diameter,
                                  Gdiplus::FillMode fillMode = Gdiplus::FillModeAlternate);
void Qv_DrawRoundRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, int diameter, Qv_Argb color,
                      Gdiplus::DashStyle dashStyle = Gdiplus::DashStyleSolid, float penWidth = 1);
void Qv_FillRoundRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, float diameter, Qv_Argb color);

void Qv_DrawLine(Gdiplus::Graphics& graphics, Qv_Argb color, float x1, float y1, float x2, float y2,
                 float penWidth = 1);
void Qv_FillPolygon(Gdiplus::Graphics& graphics, std::span<const Qv_PointF> points, Qv_Argb color);
void Qv_DrawPolygon(Gdiplus::Graphics& graphics, std::span<const Qv_PointF> points, Qv_Argb color, float penWidth = 1);

// A round white light, 36 pixels across, that fades toward its rim.
void Qv_DrawGlowSpot(Gdiplus::Graphics& graphics, Qv_PointF center);

Qv_PathPtr Qv_CreatePath(Gdiplus::FillMode fillMode = Gdiplus::FillModeAlternate);
[[nodiscard]] bool Qv_AddPathEllipse(Gdiplus::GraphicsPath& path, const Qv_RectF& bounds);
void Qv_FillPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Qv_Argb color);
void Qv_DrawPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Qv_Argb color, float penWidth = 1);

// The GDI region stays the caller's.
Qv_RegionPtr Qv_RegionFromHrgn(HRGN region);
// Has GDI's hard-edged corners, and like GDI's region ends one pixel short of the right and bottom edges.
Qv_RegionPtr Qv_RoundedRegion(const Qv_RectF& rect, int diameter);
std::vector<Qv_RectF> Qv_GetRegionRects(const Gdiplus::Region& region);

void Qv_SetClipRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect,
                    Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void Qv_SetClipRegion(Gdiplus::Graphics& graphics, const Gdiplus::Region& region,
                      Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void Qv_SetClipPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path,
                    Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void Qv_ResetClip(Gdiplus::Graphics& graphics);
Qv_RectF Qv_GetVisibleClipBounds(const Gdiplus::Graphics& graphics);

// Puts the clip back, in its exact shape, when the scope ends.
class Qv_ClipScope {
public:
    explicit Qv_ClipScope(Gdiplus::Graphics& graphics);
    // Also narrows the clip to `rect`.
    Qv_ClipScope(Gdiplus::Graphics& graphics, const Qv_RectF& rect);
    ~Qv_ClipScope();

    Qv_ClipScope(const Qv_ClipScope&) = delete;
    Qv_ClipScope& operator=(const Qv_ClipScope&) = delete;

private:
    Gdiplus::Graphics& graphics_;
    Gdiplus::Region saved_;
};
