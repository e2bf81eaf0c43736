#include "ui/controls/button.h"

#include <utility>

#include "ui/controls/control_helpers.h"
#include "ui/core/drawing.h"
#include "ui/core/host.h"

namespace {

constexpr int kFadeIntervalMs = 60;
constexpr int kFadeFrames = 4;
constexpr int kCornerDiameter = 3;

constexpr Qv_Argb Black(int alpha) {
    return Qv_ArgbFromRgb(RGB(0, 0, 0), alpha);
}

constexpr Qv_Argb White(int alpha) {
    return Qv_ArgbFromRgb(RGB(255, 255, 255), alpha);
}

struct FrameColors {
    Qv_Argb fill;
    int tintTopAlpha;  // the tint is the host's background colour
    int tintBottomAlpha;
    Qv_Argb outerBorder;
    Qv_Argb innerBorder;
    Qv_Argb bottomLine;
};

FrameColors FrameColorsOf(Qv_ButtonState state) {
    constexpr Qv_Argb kFace = Qv_ArgbFromRgb(0xECECEC, 204);
    switch (state) {
        case Qv_ButtonState::Hover: return {kFace, 21, 153, Black(70), White(51), Black(30)};
        case Qv_ButtonState::Pressed: return {kFace, 153, 21, Black(70), White(51), Black(10)};
        case Qv_ButtonState::Focused: return {kFace, 51, 153, Black(80), White(61), Black(25)};
        case Qv_ButtonState::Disabled: return {White(51), 51, 51, Black(35), White(30), Black(0)};
        default: return {kFace, 0, 102, Black(80), White(51), Black(25)};
    }
}

}  // namespace

bool Qv_RegisterMnemonic(Qv_Control& control, std::string_view text) {
    const size_t marker = text.find('&');
    const bool hasMnemonic = marker != std::string_view::npos && marker + 1 < text.size();
    return control.SetMnemonic(hasMnemonic ? static_cast<unsigned char>(text[marker + 1]) : 0);
}

Qv_ControlHandle Qv_Button::Create(Qv_Parent parent, int x, int y, int width, int height, std::string_view caption,
                                   const Qv_ButtonOptions& options) {
    if (IsCreated()) return GetHandle();
    format_ = Qv_StringFormat(Gdiplus::StringFormatFlagsNoWrap);
    format_.SetAlignment(Gdiplus::StringAlignmentNear);
    format_.SetTrimming(Gdiplus::StringTrimmingNone);
    format_.SetHotkeyPrefix(Gdiplus::HotkeyPrefixShow);
    font_ = Qv_ControlFont(options.fontName, options.fontSize, options.fontStyle);
    look_ = Qv_ButtonState::Normal;
    caption_ = Qv_AnsiToWide(caption);
    textColor_ = options.textColor;
    textEffect_ = options.textEffect;
    effectColor_ = options.effectColor;
    rounded_ = options.rounded.value_or(Qv_HasRoundedFrame(parent.window));
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::Button,
                              {.visible = options.visible, .transitionInterval = kFadeIntervalMs});
}

LRESULT Qv_Button::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    const Qv_Observer<Qv_Button> alive(this);
    const LRESULT answer = MessageHook(code, wParam, lParam);
    if (answer != QV_NOT_HANDLED || !alive) return answer;

    switch (code) {
        case WM_CREATE: Qv_RegisterMnemonic(*this, Caption()); break;
        case WM_DESTROY:
            format_.Delete();
            DeleteFont();
            break;
        case WM_PAINT: PaintState(look_); break;
        case WM_LBUTTONDOWN:
            if (Focusable()) PaintState(Qv_ButtonState::Pressed);
            break;
        case WM_LBUTTONUP:
            if (Focusable()) PaintState(Qv_ButtonState::Hover);
            break;
        case QVE_FOCUS_GAINED: PaintState(Qv_ButtonState::Focused); break;
        case QVE_FOCUS_LOST:
        case QVE_MOUSE_LEAVE: FadeTo(Qv_ButtonState::Normal); break;
        case QVE_MOUSE_ENTER: FadeTo(Qv_ButtonState::Hover); break;
        case QVE_BACKGROUND_REDRAWN:
            // Only the plain button is tinted with the background.
            if (Kind() == Qv_ControlKind::Button) PaintState(look_);
            break;
        case QVE_TRANSITION_FINISHED: SetTransitionFrames(0); break;
    }
    return QV_NOT_HANDLED;
}

void Qv_Button::SetCaptionBytes(std::wstring_view caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Qv_RegisterMnemonic(*this, Caption());
    Redraw();
}

void Qv_Button::SetFontName(std::string_view name) {
    font_.SetName(name);
    Redraw();
}

void Qv_Button::SetFontStyle(int style) {
    font_.SetStyle(style);
    Redraw();
}

void Qv_Button::SetFontSize(int size) {
    font_.SetSize(size);
    Redraw();
}

void Qv_Button::SetFont(Qv_FontPtr font) {
    font_.Reset(std::move(font));
    Redraw();
}

void Qv_Button::SetStringFormat(Qv_StringFormat format) {
    format_ = std::move(format);
    Redraw();
}

void Qv_Button::SetImage(Qv_ImageBytes bytes) {
    imageBytes_ = bytes;
    image_ = Qv_LoadImageFromBytes(imageBytes_);
    Redraw();
}

void Qv_Button::FadeTo(Qv_ButtonState state) {
    SetTransitionFrames(kFadeFrames);
    PaintState(state);
}

void Qv_Button::PaintState(Qv_ButtonState state, bool clear) {
    look_ = state;
    const Qv_PaintContext paint(*this, clear);
    if (!paint) return;
    if (!PaintBackground(paint, look_)) DrawFrame(paint);
    const bool leaveCueOut = DrawContent(paint);
    if (!leaveCueOut && HasFocusCue()) {
        Qv_DrawBorder(paint.Graphics(), Qv_AdjustedRect(paint.Rect(), 2, 2, -4, -5), Qv_BorderStyle::Dashed);
    }
}

void Qv_Button::DrawFrame(const Qv_PaintContext& paint) const {
    Gdiplus::Graphics& graphics = paint.Graphics();
    const FrameColors colors = FrameColorsOf(look_);
    // The last row is left to the line that stands for the button's shadow.
    const Qv_RectF outer = Qv_AdjustedRect(paint.Rect(), 0, 0, 0, -1);
    const Qv_RectF inner = Qv_AdjustedRect(outer, 1, 1, -2, -2);
    {
        const Qv_ClipScope clip(graphics);
        if (rounded_) Qv_SetClipPath(graphics, *Qv_CreateRoundRectPath(paint.Rect(), kCornerDiameter + 1));
        const COLORREF tint = paint.Host().BackgroundColor();
        Qv_FillRoundRect(graphics, outer, kCornerDiameter, colors.fill);
        Qv_FillGradientRect(graphics, outer, Qv_ArgbFromRgb(tint, colors.tintTopAlpha),
                            Qv_ArgbFromRgb(tint, colors.tintBottomAlpha));
    }
    for (const auto& [rect, color] : {std::pair{outer, colors.outerBorder}, {inner, colors.innerBorder}}) {
        if (rounded_) {
            Qv_DrawRoundRect(graphics, rect, kCornerDiameter, color);
        } else {
            Qv_DrawBorder(graphics, rect, Qv_PlainBorder(color));
        }
    }
    Qv_DrawLine(graphics, colors.bottomLine, inner.x, outer.height, inner.width, outer.height);
}

// Returns what PaintContent answered.
bool Qv_Button::DrawContent(const Qv_PaintContext& paint) {
    Gdiplus::Graphics& graphics = paint.Graphics();
    const Qv_RectF inside = Qv_AdjustedRect(paint.Rect(), 1, 1, -2, -2);
    const Qv_ClipScope clip(graphics, inside);

    const auto textSize = Qv_MeasureCharRange(graphics, caption_, Font(), format_.GetHandle(), 0,
                                              static_cast<int>(caption_.size()), inside);
    Qv_IconTextRects rects =
        Qv_LayoutIconText(image_.get(), layout_, paint.Rect(), textSize.value_or(Qv_RectF{}), spacing_);
    if (look_ == Qv_ButtonState::Pressed) {
        Qv_AdjustRect(rects.text, 1, 1);
        Qv_AdjustRect(rects.icon, 1, 1);
    }
    const bool leaveCueOut = PaintContent(paint, look_, rects);

    Qv_DrawImageNatural(graphics, image_.get(), rects.icon);
    if (!caption_.empty()) {
        Qv_DrawTextEffect(graphics, rects.text, caption_, Font(), CaptionColor(), format_.GetHandle(), textEffect_,
                          effectColor_);
    }
    return leaveCueOut;
}

Qv_Argb Qv_Button::CaptionColor() const {
    if (!autoContrast_) return textColor_;
    const int alpha = Qv_SplitArgb(textColor_).alpha;
    return Qv_IsBackgroundDark(GetHostWindow(), Rect()) ? White(alpha) : Black(alpha);
}
