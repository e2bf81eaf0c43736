// Small routines that the controls share: font metrics, the input method, and the way from a point to a column and
// from a column to a byte. A column counts characters from 0, which for GBK text are also its UTF-16 code units.
#pragma once

#include <windows.h>
// Needs the types of windows.h.
#include <imm.h>

#include <optional>
#include <string>
#include <string_view>

#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"

// Whether the controls on this window have rounded corners by default. False for a window without a host.
bool Qv_HasRoundedFrame(HWND window);

// Line height and em size in pixels, and Gdiplus::FontStyle bits. All give 0 for a null font.
float Qv_GetFontHeight(const Gdiplus::Graphics& graphics, const Gdiplus::Font* font);
float Qv_GetFontSize(const Gdiplus::Font* font);
int Qv_GetFontStyle(const Gdiplus::Font* font);

// As of the message that is being handled.
bool Qv_IsKeyDown(int key);

// Switches the input method off for the window. The result, null when it was off already, switches it on again.
[[nodiscard]] HIMC Qv_DetachImeContext(HWND window);
void Qv_RestoreImeContext(HWND window, HIMC context);

using Qv_ImeReader = decltype(&ImmGetCompositionStringW);
// What the input method has just committed. Empty on failure, and for plain ASCII, which also arrives as WM_CHAR.
std::string Qv_GetImeResultText(HWND window, Qv_ImeReader read = ImmGetCompositionStringW);

// Whether some byte is above 0x80.
bool Qv_HasHighByte(std::string_view text);

// The number of columns.
int Qv_WideLength(std::string_view text);

// The bytes that the first `columns` characters take, at most those of the whole text.
int Qv_ColumnToByteCount(std::string_view text, int columns);

// The box of one character, or nothing on failure. A character that has none, such as the blank at which a row wraps,
// gets a box of no width after the character before it.
std::optional<Qv_RectF> Qv_MeasureCharBox(Gdiplus::Graphics& graphics, std::wstring_view text,
                                          const Gdiplus::Font* font, Gdiplus::StringFormat* format, int column,
                                          const Qv_RectF& layout);

struct Qv_CharHit {
    int column = 0;      // where a caret belongs: after the character when the point is on its right half
    bool found = false;  // whether the point is on a character at all

    bool operator==(const Qv_CharHit&) const = default;
};

// The point is in the coordinates of `layout`, the rectangle that the text is drawn in.
Qv_CharHit Qv_FindCharAtX(Gdiplus::Graphics& graphics, std::string_view text, const Gdiplus::Font* font,
                          Gdiplus::StringFormat* format, const Qv_RectF& layout, int x, int y);
