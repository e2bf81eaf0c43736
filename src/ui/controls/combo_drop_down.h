// The window that a combo box drops down. `box` is the combo box's rectangle in its window's coordinates.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/core/geometry.h"
#include "ui/core/popup_window.h"

// Shows the texts under the box, with the first that equals `currentText` selected, until the window closes.
// Gives the 1-based row that was clicked, or 0.
int Qv_RunComboDropDown(HWND owner, const Qv_RectF& box, std::span<const std::string> texts,
                        std::string_view currentText);

// In screen coordinates: under the box, or above it when the work area ends too soon.
RECT Qv_PlaceComboDropDown(POINT ownerOrigin, const Qv_RectF& box, int itemCount, const Qv_WorkArea& workArea);

// The frame that the box and its list share.
void Qv_DrawComboFrame(Gdiplus::Graphics& graphics, const Qv_RectF& rect, bool highlighted, int alpha = 255);

void Qv_PaintComboDropDown(HWND window, Gdiplus::Graphics& graphics, int width, int height);
