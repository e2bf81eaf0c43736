// The embedded pictures that controls share. Each is loaded on first use and kept until the program ends.
#pragma once

#include "ui/core/gdiplus.h"

// Four cells of 17 x 17: empty, empty and highlighted, ticked, ticked and highlighted.
Gdiplus::Bitmap* Qv_CheckGlyph();

// Four cells of 13 x 28, one pixel apart: normal, hovered or focused, pressed, light.
Gdiplus::Bitmap* Qv_GlowButtonSkin();

// Two cells of 20 x 26: normal, highlighted.
Gdiplus::Bitmap* Qv_ComboSkin();

// Two cells of 15 x 12: pointing down, pointing up.
Gdiplus::Bitmap* Qv_ComboArrow();

// One tick of 20 x 20.
Gdiplus::Bitmap* Qv_MenuCheckImage();

// A translucent white column of 2 x 160.
Gdiplus::Bitmap* Qv_MessageBoxSkin();

// Five badges of 40 x 40: error, warning, question, information, success.
Gdiplus::Bitmap* Qv_MessageBoxIcons();
