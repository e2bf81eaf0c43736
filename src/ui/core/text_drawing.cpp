#include "ui/core/text_drawing.h"

#include <array>
#include <cmath>

#include "ui/core/drawing.h"
#include "ui/core/image.h"
#include "ui/core/memory_dib.h"

namespace {

constexpr Qv_Argb kLightEffectColor = 0x55FFFFFF;
constexpr Qv_Argb kDarkEffectColor = 0x4B000000;

// The halo's bitmap starts this far before the text, and is this much larger.
constexpr int kHaloMargin = 4;
constexpr int kHaloGrowth = 7;

template <typename Char>
std::basic_string_view<Char> UpToNul(std::basic_string_view<Char> text) {
    return text.substr(0, text.find(Char{}));
}

// GDI+ refuses a null pointer even for no characters.
const wchar_t* Characters(std::wstring_view text) {
    return text.empty() ? L"" : text.data();
}

int Length(std::wstring_view text) {
    return static_cast<int>(UpToNul(text).size());
}

// Whether the rectangle's width does nothing to the text but cut it off.
bool WidthOnlyClips(const Qv_RectF& rect, const Gdiplus::StringFormat* format) {
    constexpr int kLayoutFlags = Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip |
                                 Gdiplus::StringFormatFlagsDirectionRightToLeft |
                                 Gdiplus::StringFormatFlagsDirectionVertical;
    return rect.width > 0 && rect.height > 0 && format &&
           (format->GetFormatFlags() & kLayoutFlags) == Gdiplus::StringFormatFlagsNoWrap &&
           format->GetTrimming() == Gdiplus::StringTrimmingNone &&
           format->GetAlignment() == Gdiplus::StringAlignmentNear;
}

void DrawPlainText(Gdiplus::Graphics& graphics, Qv_RectF rect, std::wstring_view text, const Gdiplus::Font* font,
                   const Gdiplus::StringFormat* format, Qv_Argb color) {
    // Wine leaves out a character that reaches into the right margin, where Windows draws and clips it. A wider
    // layout under our own clip looks the same on both.
    std::optional<Qv_ClipScope> clip;
    if (font && WidthOnlyClips(rect, format)) {
        clip.emplace(graphics, rect);
        rect.width += 2 * font->GetSize();
    }
    const Gdiplus::SolidBrush brush(color);
    graphics.DrawString(Characters(text), Length(text), font, Qv_ToGdiplus(rect), format, &brush);
}

// The text in its place and one pixel to each side of it.
void DrawThickenedText(Gdiplus::Bitmap& target, const Qv_RectF& rect, std::wstring_view text, const Gdiplus::Font* font,
                       const Gdiplus::StringFormat* format, Qv_Argb color) {
    constexpr std::array<POINT, 5> kShifts = {{{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}}};

    Gdiplus::Graphics graphics(&target);
    Qv_EnableAntiAliasing(graphics);
    const Qv_RectF place{kHaloMargin, kHaloMargin, rect.width, rect.height};
    for (const POINT& shift : kShifts) {
        DrawPlainText(graphics, Qv_AdjustedRect(place, shift.x, shift.y), text, font, format, color);
    }
}

Qv_BitmapPtr Shrink(Gdiplus::Bitmap& source, float factor) {
    const auto shrunk = [factor](UINT side) { return static_cast<int>(static_cast<float>(side) / factor); };
    const int width = shrunk(source.GetWidth());
    const int height = shrunk(source.GetHeight());
    Qv_BitmapPtr result = Qv_CreateBitmap(width, height);
    if (result) {
        Gdiplus::Graphics graphics(result.get());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
        Qv_DrawImageStretched(graphics, &source, Qv_MakeRectF(0, 0, width, height));
    }
    return result;
}

}  // namespace

std::wstring Qv_AnsiToWide(std::string_view text, UINT codePage) {
    return DecodeText(codePage, UpToNul(text));
}

std::string Qv_WideToAnsi(std::wstring_view text, UINT codePage) {
    return EncodeText(codePage, UpToNul(text));
}

Qv_StringFormat::Qv_StringFormat(int flags, LANGID language)
    : format_(std::make_unique<Gdiplus::StringFormat>(flags, language)) {
    if (format_->GetLastStatus() != Gdiplus::Ok) Delete();
}

bool Qv_StringFormat::Create(int flags, LANGID language) {
    *this = Qv_StringFormat(flags, language);
    return format_ != nullptr;
}

void Qv_StringFormat::SetAlignment(Gdiplus::StringAlignment alignment) {
    if (format_) format_->SetAlignment(alignment);
}

Gdiplus::StringAlignment Qv_StringFormat::Alignment() const {
    return format_ ? format_->GetAlignment() : Gdiplus::StringAlignmentNear;
}

void Qv_StringFormat::SetTrimming(Gdiplus::StringTrimming trimming) {
    if (format_) format_->SetTrimming(trimming);
}

Gdiplus::StringTrimming Qv_StringFormat::Trimming() const {
    return format_ ? format_->GetTrimming() : Gdiplus::StringTrimmingNone;
}

void Qv_StringFormat::SetHotkeyPrefix(Gdiplus::HotkeyPrefix mode) {
    if (format_) format_->SetHotkeyPrefix(mode);
}

Gdiplus::HotkeyPrefix Qv_StringFormat::HotkeyPrefix() const {
    return format_ ? format_->GetHotkeyPrefix() : Gdiplus::HotkeyPrefixNone;
}

void Qv_StringFormat::SetFlags(int flags) {
    if (format_) format_->SetFormatFlags(flags);
}

int Qv_StringFormat::Flags() const {
    return format_ ? format_->GetFormatFlags() : 0;
}

std::optional<Qv_RectF> Qv_MeasureString(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::Font* font,
                                         const Gdiplus::StringFormat* format, const Qv_RectF& layout) {
    Gdiplus::RectF bounds;
    if (graphics.MeasureString(Characters(text), Length(text), font, Qv_ToGdiplus(layout), format, &bounds) !=
        Gdiplus::Ok) {
        return std::nullopt;
    }
    return Qv_FromGdiplus(bounds);
}

std::optional<Qv_RectF> Qv_MeasureCharRange(Gdiplus::Graphics& graphics, std::wstring_view text,
                                            const Gdiplus::Font* font, Gdiplus::StringFormat* format, int first,
                                            int length, const Qv_RectF& layout, Gdiplus::Region* region) {
    std::optional<Gdiplus::StringFormat> plainFormat;
    if (!format) format = &plainFormat.emplace();
    std::optional<Gdiplus::Region> ownRegion;
    if (!region) region = &ownRegion.emplace();

    const Gdiplus::CharacterRange range(first, length);
    format->SetMeasurableCharacterRanges(1, &range);
    if (graphics.MeasureCharacterRanges(Characters(text), Length(text), font, Qv_ToGdiplus(layout), format, 1,
                                        region) != Gdiplus::Ok) {
        return std::nullopt;
    }
    // Of no text GDI+ may leave the region as it was, and a new region is infinite.
    if (Length(text) == 0) region->MakeEmpty();
    Gdiplus::RectF bounds;
    region->GetBounds(&bounds, &graphics);
    return Qv_FromGdiplus(bounds);
}

void Qv_DrawTextEffect(Gdiplus::Graphics& graphics, Qv_RectF& rect, std::wstring_view text, const Gdiplus::Font* font,
                       Qv_Argb color, const Gdiplus::StringFormat* format, Qv_TextEffect effect, Qv_Argb effectColor) {
    if (effectColor == 0) effectColor = Qv_IsDarkColor(color) ? kLightEffectColor : kDarkEffectColor;
    rect = Qv_TruncateRect(rect);
    if (effect == Qv_TextEffect::Halo) {
        Qv_DrawTextHalo(graphics, rect, text, font, format, effectColor);
    } else if (effect == Qv_TextEffect::Outline) {
        Qv_DrawTextHalo(graphics, rect, text, font, format, effectColor, 1);
    }
    DrawPlainText(graphics, rect, text, font, format, color);
}

void Qv_DrawTextEffect(Gdiplus::Graphics& graphics, const Qv_RectF& rect, std::wstring_view text,
                       const Gdiplus::Font* font, Qv_Argb color, const Gdiplus::StringFormat* format,
                       Qv_TextEffect effect, Qv_Argb effectColor) {
    Qv_RectF copy = rect;
    Qv_DrawTextEffect(graphics, copy, text, font, color, format, effect, effectColor);
}

void Qv_DrawTextHalo(Gdiplus::Graphics& graphics, const Qv_RectF& rect, std::wstring_view text,
                     const Gdiplus::Font* font, const Gdiplus::StringFormat* format, Qv_Argb color,
                     float shrinkFactor) {
    const Qv_RectF area = Qv_AdjustedRect(rect, -kHaloMargin, -kHaloMargin, kHaloGrowth, kHaloGrowth);
    const Qv_BitmapPtr thickened = Qv_CreateBitmap(static_cast<int>(area.width), static_cast<int>(area.height));
    if (!thickened || shrinkFactor <= 0) return;
    DrawThickenedText(*thickened, rect, text, font, format, color);
    // Shrinking and stretching back is a cheap blur.
    Qv_DrawImageStretched(graphics, Shrink(*thickened, shrinkFactor).get(), area);
}

Qv_IconTextRects Qv_LayoutIconText(Gdiplus::Image* icon, Qv_IconTextLayout layout, const Qv_RectF& box,
                                   const Qv_RectF& textSize, const Qv_IconTextSpacing& spacing) {
    // Slack keeps GDI+ from wrapping or trimming a text in a rectangle of just its measured size.
    constexpr float kTextSlack = 2;
    constexpr float kWideTextSlack = 5;

    const auto iconWidth = static_cast<float>(Qv_ImageWidth(icon));
    const auto iconHeight = static_cast<float>(Qv_ImageHeight(icon));
    const auto gap = static_cast<float>(spacing.gap);
    const Qv_RectF shifted = Qv_AdjustedRect(box, spacing.offsetX, spacing.offsetY);
    const auto centeredX = [&](float width) { return std::trunc(shifted.x + (box.width - width) / 2); };
    const auto centeredY = [&](float height) { return std::trunc(shifted.y + (box.height - height) / 2); };
    const float pairX = centeredX(iconWidth + gap + textSize.width);
    const float widthBesideIcon = std::trunc(box.width - iconWidth - gap - static_cast<float>(spacing.offsetX));

    Qv_RectF iconRect{centeredX(iconWidth), centeredY(iconHeight), iconWidth, iconHeight};
    Qv_RectF textRect{centeredX(textSize.width), centeredY(textSize.height), textSize.width + kTextSlack,
                      textSize.height + kTextSlack};
    switch (layout) {
        case Qv_IconTextLayout::IconLeft:
            iconRect.x = pairX;
            textRect.x = iconRect.Right() + gap;
            break;
        case Qv_IconTextLayout::IconRight:
            textRect.x = pairX;
            iconRect.x = textRect.x + textSize.width + gap;
            break;
        case Qv_IconTextLayout::IconAbove:
            iconRect.y = centeredY(iconHeight + gap + textSize.height);
            textRect.y = iconRect.Bottom() + gap;
            break;
        case Qv_IconTextLayout::TextOverIcon: break;
        case Qv_IconTextLayout::IconAtLeftEdge:
            iconRect.x = std::trunc(shifted.x);
            textRect.x = iconRect.Right() + gap;
            textRect.width = widthBesideIcon;
            break;
        case Qv_IconTextLayout::TextAtLeftEdge:
            textRect.x = std::trunc(shifted.x);
            textRect.width = widthBesideIcon;
            iconRect.x = textRect.Right() + gap;
            break;
        case Qv_IconTextLayout::IconAtTopEdge:
            iconRect.y = std::trunc(shifted.y);
            textRect.y = iconRect.Bottom() + gap;
            textRect.width = textSize.width + kWideTextSlack;
            break;
        default: return {};
    }
    return {Qv_TruncateRect(textRect), Qv_TruncateRect(iconRect)};
}
