// Loading, cutting and drawing GDI+ images. Sources are in image pixels, destinations in the coordinates of the
// graphics drawn into. A null image is no image: it has no size and draws nothing.
#pragma once

#include <optional>
#include <string_view>

#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"

// A whole PNG, JPEG, GIF or BMP file; empty for no image.
using Qv_ImageBytes = std::string_view;

// A transparent 32-bit ARGB bitmap; null when either side is not positive.
Qv_BitmapPtr Qv_CreateBitmap(int width, int height);

// A 32-bit ARGB copy of the first frame; null for empty or unreadable bytes.
// `addPngSignature` is for a PNG stored without its first eight bytes.
Qv_BitmapPtr Qv_LoadImageFromBytes(Qv_ImageBytes bytes, bool addPngSignature = false);

// The image as GDI+ decoded it, with all its frames. It keeps the stream that it reads from alive by itself.
Qv_BitmapPtr Qv_LoadImageWithFrames(Qv_ImageBytes bytes, bool addPngSignature = false);

int Qv_ImageWidth(Gdiplus::Image* image);
int Qv_ImageHeight(Gdiplus::Image* image);

// A copy of the area in the source's pixel format; null when the area is not inside the bitmap.
Qv_BitmapPtr Qv_CloneBitmapArea(Gdiplus::Bitmap* bitmap, const Qv_RectF& area);

// A 32-bit ARGB bitmap that keeps the icon's per-pixel transparency; null for no icon.
Qv_BitmapPtr Qv_BitmapFromIcon(HICON icon);

// The same handle when it already is a DIB section, else a top-down copy that the caller deletes; null on failure.
HBITMAP Qv_ToDibSection(HBITMAP bitmap);
bool Qv_DibHasAlpha(HBITMAP dibSection);

// Stretches `source` (by default the whole image) into `destination`. A negative source height mirrors it.
void Qv_DrawImagePart(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination,
                      const std::optional<Qv_RectF>& source = std::nullopt,
                      const Gdiplus::ImageAttributes* attributes = nullptr);

void Qv_DrawImageStretched(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination);

// Stretches at alpha 255; at any other alpha draws as much of the image, unscaled, as `destination` holds.
void Qv_DrawImageAlpha(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination, int alpha);

// Draws the image unscaled, at the rectangle's top-left corner or centred on it.
void Qv_DrawImageNatural(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& rect,
                         bool centered = false);

// Stretches the `center` cell and the edges beside it, and keeps the corners at their size.
// An alpha outside 0 to 254 draws plainly.
void Qv_DrawImageNineGrid(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& destination,
                          const Qv_RectF& center, int alpha = 255);

// Of an image that lies unscaled at `origin`, draws what is within `area`. A clip would not spare GDI+ reading it all.
void Qv_DrawImageWithin(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const Qv_RectF& origin,
                        const Qv_RectF& area);
