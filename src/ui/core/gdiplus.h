// The one place that includes GDI+, and the owners of its objects.
#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <memory>

using Qv_ImagePtr = std::unique_ptr<Gdiplus::Image>;
using Qv_BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;
using Qv_GraphicsPtr = std::unique_ptr<Gdiplus::Graphics>;
using Qv_FontPtr = std::unique_ptr<Gdiplus::Font>;
using Qv_BrushPtr = std::unique_ptr<Gdiplus::SolidBrush>;
using Qv_PenPtr = std::unique_ptr<Gdiplus::Pen>;
using Qv_PathPtr = std::unique_ptr<Gdiplus::GraphicsPath>;
using Qv_RegionPtr = std::unique_ptr<Gdiplus::Region>;
