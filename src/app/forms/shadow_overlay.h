// Dims a window while a dialog asks something: a mask covers its client area with a frozen, darkened copy.
#pragma once

#include <windows.h>

// Gives the mask, or null when `target` is no window. A window has one mask at most, which goes when it goes.
// `alpha` is the weight of black, from 0 to 255. A layered target must answer WM_PRINTCLIENT with its pixels.
HWND BrevorMask_Show(HWND target, int alpha = 150);

// Destroys every mask.
void BrevorMask_Remove();
