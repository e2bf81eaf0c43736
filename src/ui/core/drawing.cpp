#include "ui/core/drawing.h"

#include "base/handle.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr Qv_Argb kFlatBorderColor = 0xFE646464;
constexpr Qv_Argb kDashedBorderColor = 0x78000000;
constexpr Qv_Argb kBevelLight = 0xF5FFFFFF;
constexpr Qv_Argb kSunkenShade = 0xA0000000;
constexpr Qv_Argb kRaisedShade = 0xA8000000;

// Runs from the rectangle's first pixel to its last.
Gdiplus::RectF PixelSpan(const Qv_RectF& rect) {
    return Qv_ToGdiplus(Qv_AdjustedRect(rect, 0, 0, -1, -1));
}

void DrawOutline(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_Argb color, float penWidth,
                 Gdiplus::DashStyle dashStyle = Gdiplus::DashStyleSolid) {
    Gdiplus::Pen pen(color, penWidth);
    pen.SetDashStyle(dashStyle);
    graphics.DrawRectangle(&pen, PixelSpan(rect));
}

void DrawSunkenBorder(Gdiplus::Graphics& graphics, const Qv_RectF& rect, float penWidth) {
    const float right = rect.Right() - 1;
    const float bottom = rect.Bottom() - 1;
    Qv_DrawLine(graphics, kSunkenShade, rect.x, rect.y, right, rect.y, penWidth);
    Qv_DrawLine(graphics, kSunkenShade, rect.x, rect.y, rect.x, bottom, penWidth);
    Qv_DrawLine(graphics, kBevelLight, rect.x, bottom, right, bottom, penWidth / 2);
    Qv_DrawLine(graphics, kBevelLight, right, rect.y, right, bottom, penWidth / 2);
}

void DrawRaisedBorder(Gdiplus::Graphics& graphics, const Qv_RectF& rect, float penWidth) {
    const float right = rect.Right() - 1;
    const float bottom = rect.Bottom() - 1;
    Qv_DrawLine(graphics, kBevelLight, rect.x, rect.y, right - 1, rect.y, penWidth / 2);
    Qv_DrawLine(graphics, kBevelLight, rect.x, rect.y, rect.x, bottom - 1, penWidth / 2);
    Qv_DrawLine(graphics, kRaisedShade, rect.x, bottom, right, bottom, penWidth);
    Qv_DrawLine(graphics, kRaisedShade, right, rect.y, right, bottom - 1, penWidth);
}

std::vector<Gdiplus::PointF> ToGdiplusPoints(std::span<const Qv_PointF> points) {
    std::vector<Gdiplus::PointF> result;
    result.reserve(points.size());
    for (const Qv_PointF& point : points) {
        result.emplace_back(point.x, point.y);
    }
    return result;
}

}  // namespace

Qv_BrushPtr Qv_CreateSolidBrush(Qv_Argb color) {
    return std::make_unique<Gdiplus::SolidBrush>(color);
}

Qv_PenPtr Qv_CreatePen(Qv_Argb color, float width) {
    return std::make_unique<Gdiplus::Pen>(color, width);
}

void Qv_FillRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_Argb color) {
    const Gdiplus::SolidBrush brush(color);
    graphics.FillRectangle(&brush, PixelSpan(rect));
}

void Qv_FillGradientRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_Argb start, Qv_Argb end,
                         Gdiplus::LinearGradientMode mode) {
    Gdiplus::LinearGradientBrush brush(Qv_ToGdiplus(rect), start, end, mode);
    brush.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.FillRectangle(&brush, PixelSpan(rect));
}

void Qv_DrawBorder(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Qv_BorderStyle style,
                   std::optional<Qv_Argb> color, float penWidth) {
    switch (style) {
        case Qv_BorderStyle::None: break;
        case Qv_BorderStyle::Sunken: DrawSunkenBorder(graphics, rect, penWidth); break;
        case Qv_BorderStyle::Raised: DrawRaisedBorder(graphics, rect, penWidth); break;
        case Qv_BorderStyle::Flat: DrawOutline(graphics, rect, color.value_or(kFlatBorderColor), penWidth); break;
        case Qv_BorderStyle::Dashed:
            DrawOutline(graphics, rect, color.value_or(kDashedBorderColor), penWidth, Gdiplus::DashStyleDash);
            break;
        default: DrawOutline(graphics, rect, static_cast<Qv_Argb>(style), penWidth);
    }
}

Qv_PathPtr Qv_CreateRoundRectPath(const Qv_RectF& rect, int diameter, Gdiplus::FillMode fillMode) {
    Qv_PathPtr path = Qv_CreatePath(fillMode);
    if (diameter <= 0) {
        // GDI+ refuses arcs of no size, which would leave the path empty.
        path->AddRectangle(PixelSpan(rect));
        return path;
    }
    const auto size = static_cast<float>(diameter);
    const float rightArcX = rect.Right() - size - 1;
    const float bottomArcY = rect.Bottom() - size - 1;
    path->AddArc(rect.x, rect.y, size, size, 180, 90);
    path->AddArc(rightArcX, rect.y, size, size, 270, 90);
    path->AddArc(rightArcX, bottomArcY, size, size, 0, 90);
    path->AddArc(rect.x, bottomArcY, size, size, 90, 90);
    path->CloseFigure();
    return path;
}

void Qv_DrawRoundRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, int diameter, Qv_Argb color,
                      Gdiplus::DashStyle dashStyle, float penWidth) {
    Gdiplus::Pen pen(color, penWidth);
    pen.SetDashStyle(dashStyle);
    graphics.DrawPath(&pen, Qv_CreateRoundRectPath(rect, diameter).get());
}

void Qv_FillRoundRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, float diameter, Qv_Argb color) {
    Qv_FillPath(graphics, *Qv_CreateRoundRectPath(rect, static_cast<int>(diameter)), color);
}

void Qv_DrawLine(Gdiplus::Graphics& graphics, Qv_Argb color, float x1, float y1, float x2, float y2, float penWidth) {
    const Gdiplus::Pen pen(color, penWidth);
    graphics.DrawLine(&pen, x1, y1, x2, y2);
}

void Qv_FillPolygon(Gdiplus::Graphics& graphics, std::span<const Qv_PointF> points, Qv_Argb color) {
    const Gdiplus::SolidBrush brush(color);
    graphics.FillPolygon(&brush, ToGdiplusPoints(points).data(), static_cast<int>(points.size()),
                         Gdiplus::FillModeAlternate);
}

void Qv_DrawPolygon(Gdiplus::Graphics& graphics, std::span<const Qv_PointF> points, Qv_Argb color, float penWidth) {
    const Gdiplus::Pen pen(color, penWidth);
    graphics.DrawPolygon(&pen, ToGdiplusPoints(points).data(), static_cast<int>(points.size()));
}

void Qv_DrawGlowSpot(Gdiplus::Graphics& graphics, Qv_PointF center) {
    constexpr float kRadius = 18;
    constexpr Qv_Argb kCenterColor = 0xFEFFFFFF;
    constexpr Qv_Argb kRimColor = 0x32FFFFFF;

    const Qv_RectF bounds{center.x - kRadius, center.y - kRadius, 2 * kRadius, 2 * kRadius};
    Gdiplus::GraphicsPath rim;
    if (!Qv_AddPathEllipse(rim, bounds)) return;
    Gdiplus::PathGradientBrush brush(&rim);
    brush.SetCenterColor(kCenterColor);
    const Gdiplus::Color rimColor(kRimColor);
    int rimColorCount = 1;
    brush.SetSurroundColors(&rimColor, &rimColorCount);
    graphics.FillRectangle(&brush, Qv_ToGdiplus(bounds));
}

Qv_PathPtr Qv_CreatePath(Gdiplus::FillMode fillMode) {
    return std::make_unique<Gdiplus::GraphicsPath>(fillMode);
}

bool Qv_AddPathEllipse(Gdiplus::GraphicsPath& path, const Qv_RectF& bounds) {
    return path.AddEllipse(Qv_ToGdiplus(bounds)) == Gdiplus::Ok;
}

void Qv_FillPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Qv_Argb color) {
    const Gdiplus::SolidBrush brush(color);
    graphics.FillPath(&brush, &path);
}

void Qv_DrawPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Qv_Argb color, float penWidth) {
    const Gdiplus::Pen pen(color, penWidth);
    graphics.DrawPath(&pen, &path);
}

Qv_RegionPtr Qv_RegionFromHrgn(HRGN region) {
    return std::make_unique<Gdiplus::Region>(region);
}

Qv_RegionPtr Qv_RoundedRegion(const Qv_RectF& rect, int diameter) {
    const RECT edges = Qv_RectFToRect(rect);
    const UniqueRegion region(CreateRoundRectRgn(edges.left, edges.top, edges.right, edges.bottom, diameter, diameter));
    return Qv_RegionFromHrgn(region.get());
}

std::vector<Qv_RectF> Qv_GetRegionRects(const Gdiplus::Region& region) {
    const Gdiplus::Matrix identity;
    std::vector<Gdiplus::RectF> scans(region.GetRegionScansCount(&identity));
    int count = 0;
    if (scans.empty() || region.GetRegionScans(&identity, scans.data(), &count) != Gdiplus::Ok) return {};
    std::vector<Qv_RectF> rects;
    std::ranges::transform(scans, std::back_inserter(rects), Qv_FromGdiplus);
    return rects;
}

void Qv_SetClipRect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, Gdiplus::CombineMode mode) {
    graphics.SetClip(Qv_ToGdiplus(rect), mode);
}

void Qv_SetClipRegion(Gdiplus::Graphics& graphics, const Gdiplus::Region& region, Gdiplus::CombineMode mode) {
    graphics.SetClip(&region, mode);
}

void Qv_SetClipPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Gdiplus::CombineMode mode) {
    graphics.SetClip(&path, mode);
}

void Qv_ResetClip(Gdiplus::Graphics& graphics) {
    graphics.ResetClip();
}

Qv_RectF Qv_GetVisibleClipBounds(const Gdiplus::Graphics& graphics) {
    Gdiplus::RectF bounds;
    graphics.GetVisibleClipBounds(&bounds);
    return Qv_FromGdiplus(bounds);
}

Qv_ClipScope::Qv_ClipScope(Gdiplus::Graphics& graphics) : graphics_(graphics) {
    graphics_.GetClip(&saved_);
}

Qv_ClipScope::Qv_ClipScope(Gdiplus::Graphics& graphics, const Qv_RectF& rect) : Qv_ClipScope(graphics) {
    Qv_SetClipRect(graphics_, rect, Gdiplus::CombineModeIntersect);
}

Qv_ClipScope::~Qv_ClipScope() {
    Qv_SetClipRegion(graphics_, saved_);
}
