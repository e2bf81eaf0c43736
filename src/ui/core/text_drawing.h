// Measuring and drawing text, in the coordinates of the graphics drawn into, and placing an icon beside it.
// A null font measures and draws nothing; a null format is the plain default.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "ui/core/color.h"
#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"

// Both stop at the first NUL.
std::wstring Qv_AnsiToWide(std::string_view text, UINT codePage = kGbkCodePage);
std::string Qv_WideToAnsi(std::wstring_view text, UINT codePage = kGbkCodePage);

// Owns one GDI+ string format. While it holds none, setters do nothing and getters give 0.
class Qv_StringFormat {
public:
    Qv_StringFormat() = default;
    // `flags` are Gdiplus::StringFormatFlags.
    explicit Qv_StringFormat(int flags, LANGID language = LANG_NEUTRAL);

    // Replaces the format held so far.
    [[nodiscard]] bool Create(int flags, LANGID language = LANG_NEUTRAL);
    void Delete() { format_.reset(); }
    Gdiplus::StringFormat* GetHandle() const { return format_.get(); }

    void SetAlignment(Gdiplus::StringAlignment alignment);
    Gdiplus::StringAlignment Alignment() const;
    void SetTrimming(Gdiplus::StringTrimming trimming);
    Gdiplus::StringTrimming Trimming() const;
    void SetHotkeyPrefix(Gdiplus::HotkeyPrefix mode);
    Gdiplus::HotkeyPrefix HotkeyPrefix() const;
    void SetFlags(int flags);
    int Flags() const;

private:
    std::unique_ptr<Gdiplus::StringFormat> format_;
};

// The bounds of the laid-out text, or nothing on failure. A layout width or height of 0 is unbounded.
std::optional<Qv_RectF> Qv_MeasureString(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::Font* font,
                                         const Gdiplus::StringFormat* format = nullptr, const Qv_RectF& layout = {});

// The bounds of `length` characters from the 0-based `first`, or nothing on failure. The format keeps the range.
// `region`, when given, receives the exact shape.
std::optional<Qv_RectF> Qv_MeasureCharRange(Gdiplus::Graphics& graphics, std::wstring_view text,
                                            const Gdiplus::Font* font, Gdiplus::StringFormat* format, int first,
                                            int length, const Qv_RectF& layout, Gdiplus::Region* region = nullptr);

// Any other value draws the text alone.
enum class Qv_TextEffect { None = 0, Halo = 3, Outline = 4 };

// Draws the effect and then the text, after truncating `rect` to whole pixels in place.
// An effect colour of 0 picks a light effect for a dark text and a dark one for a light text.
void Qv_DrawTextEffect(Gdiplus::Graphics& graphics, Qv_RectF& rect, std::wstring_view text, const Gdiplus::Font* font,
                       Qv_Argb color, const Gdiplus::StringFormat* format, Qv_TextEffect effect = Qv_TextEffect::None,
                       Qv_Argb effectColor = 0);

// The same for a caller that has no use for the truncated rectangle.
void Qv_DrawTextEffect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, std::wstring_view text,
                       const Gdiplus::Font* font, Qv_Argb color, const Gdiplus::StringFormat* format,
                       Qv_TextEffect effect = Qv_TextEffect::None, Qv_Argb effectColor = 0);

// The effect layer alone: a one-pixel outline at a shrink factor of 1, and the softer the larger the factor.
void Qv_DrawTextHalo(Gdiplus::Graphics& graphics, const Qv_RectF& rect, std::wstring_view text,
                     const Gdiplus::Font* font, const Gdiplus::StringFormat* format, Qv_Argb color,
                     float shrinkFactor = 3);

enum class Qv_IconTextLayout {
    IconLeft = 0,      // the pair centred
    IconRight = 1,     // the pair centred
    IconAbove = 2,     // the pair centred
    TextOverIcon = 3,  // each centred
    IconAtLeftEdge = 4,
    TextAtLeftEdge = 5,
    IconAtTopEdge = 6,
};

struct Qv_IconTextSpacing {
    int offsetX = 0;
    int offsetY = 0;
    int gap = 0;
};

struct Qv_IconTextRects {
    Qv_RectF text;
    Qv_RectF icon;

    bool operator==(const Qv_IconTextRects&) const = default;
};

// Places an icon (null for none) and a text of `textSize`'s width and height in `box`, on whole pixels.
// An unknown layout gives two empty rectangles.
Qv_IconTextRects Qv_LayoutIconText(Gdiplus::Image* icon, Qv_IconTextLayout layout, const Qv_RectF& box,
                                   const Qv_RectF& textSize, const Qv_IconTextSpacing& spacing = {});
