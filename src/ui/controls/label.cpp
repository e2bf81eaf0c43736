#include "ui/controls/label.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/control_helpers.h"
#include "ui/core/host.h"

namespace {

constexpr int kTextInset = 2;
constexpr float kAlignmentMargin = 2;
constexpr float kLastLineSlack = 3;

int FlagsForWrapping(bool wordWrap) {
    if (!wordWrap) return Gdiplus::StringFormatFlagsNoWrap;
    return Gdiplus::StringFormatFlagsNoFontFallback | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
           Gdiplus::StringFormatFlagsLineLimit | Gdiplus::StringFormatFlagsNoClip;
}

}  // namespace

Qv_ControlHandle Qv_Label::Create(Qv_Parent parent, int x, int y, int width, int height, std::string_view text,
                                  const Qv_LabelOptions& options) {
    text_ = Qv_AnsiToWide(text);
    options_ = options;
    verticalAlignment_ = Qv_VerticalAlignment::Center;
    font_ = Qv_ControlFont(options.fontName, options.fontSize, options.fontStyle);
    format_ = Qv_StringFormat(FlagsForWrapping(options.wordWrap));
    format_.SetAlignment(options.alignment);
    format_.SetTrimming(options.trimming);
    measuredHeight_.reset();
    pendingTransition_.reset();
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::Label,
                              {.visible = options.visible, .focusable = false});
}

LRESULT Qv_Label::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    const Qv_Observer<Qv_Control> alive(this);
    const LRESULT answer = OnMessage(code, wParam, lParam);
    if (answer != QV_NOT_HANDLED || !alive) return answer;

    switch (code) {
        case WM_CREATE:
            Measure();
            OnCreated();
            break;
        case WM_DESTROY:
            text_.clear();
            DeleteFont();
            format_.Delete();
            break;
        case WM_PAINT: Paint(); break;
        case QVE_FOCUS_GAINED:
        case QVE_FOCUS_LOST:
            if (Focusable()) Paint();
            break;
        case QVE_RESIZED: Measure(); break;
        case QVE_BACKGROUND_REDRAWN:
            if (options_.autoContrast) Paint();
            break;
        case QVE_TRANSITION_FINISHED: SetTransitionFrames(0, 0); break;
    }
    return QV_NOT_HANDLED;
}

void Qv_Label::SetText(std::string_view text, const std::optional<Qv_Transition>& transition) {
    SetTextBytes(Qv_AnsiToWide(text), transition);
}

void Qv_Label::SetTextBytes(std::wstring_view text, const std::optional<Qv_Transition>& transition) {
    if (!transition && text == text_) return;
    if (transition) SetTransitionKind(transition->kind);
    pendingTransition_ = transition;
    text_ = text;
    MeasureAgainAndRedraw();
}

void Qv_Label::SetFontName(std::string_view family) {
    if (family == FontName()) return;
    font_.SetName(family);
    MeasureAgainAndRedraw();
}

void Qv_Label::SetFontStyle(int style) {
    if (style == FontStyle()) return;
    font_.SetStyle(style);
    MeasureAgainAndRedraw();
}

void Qv_Label::SetFontSize(int pixels) {
    if (static_cast<float>(pixels) == font_.Size()) return;
    font_.SetSize(pixels);
    MeasureAgainAndRedraw();
}

void Qv_Label::SetFont(Qv_FontPtr font) {
    font_.Reset(std::move(font));
    MeasureAgainAndRedraw();
}

void Qv_Label::SetStringFormat(Qv_StringFormat format) {
    format_ = std::move(format);
    MeasureAgainAndRedraw();
}

void Qv_Label::SetAlignment(Gdiplus::StringAlignment alignment) {
    if (alignment == Alignment()) return;
    format_.SetAlignment(alignment);
    Redraw();
}

void Qv_Label::SetTrimming(Gdiplus::StringTrimming trimming) {
    if (trimming == Trimming()) return;
    format_.SetTrimming(trimming);
    Redraw();
}

void Qv_Label::SetFormatFlags(int flags) {
    if (flags == FormatFlags()) return;
    format_.SetFlags(flags);
    Redraw();
}

void Qv_Label::SetWordWrap(bool on) {
    if (on == WordWrap() && FlagsForWrapping(on) == FormatFlags()) return;
    options_.wordWrap = on;
    format_.SetFlags(FlagsForWrapping(on));
    Redraw();
}

void Qv_Label::Measure() {
    if (!IsCreated()) return;
    const std::optional<Qv_RectF> bounds = Qv_MeasureString(CanvasGraphics(), text_, Font(), format_.GetHandle());
    // Capped afterwards: in a layout just one line high, rounding can leave no room for the line.
    const float height = bounds ? bounds->height : 0;
    const float oneLine = Qv_GetFontHeight(CanvasGraphics(), Font());
    measuredHeight_ = std::lround(options_.wordWrap ? height : std::min(height, oneLine));
}

void Qv_Label::Paint() {
    if (DeferPaint()) return;
    Qv_PrepareTransition(*this, pendingTransition_);
    const Qv_PaintContext paint(*this);
    if (!paint) return;

    Qv_DrawBorder(paint.Graphics(), paint.Rect(), options_.border);
    if (options_.backMode != Qv_BackMode::None && (options_.backColor || options_.backColor2)) {
        Qv_FillGradientRect(paint.Graphics(), paint.Rect(), options_.backColor, options_.backColor2,
                            static_cast<Gdiplus::LinearGradientMode>(options_.backMode));
    }
    if (text_.empty()) return;
    PaintText(paint);
    if (paint && HasFocusCue()) Qv_DrawBorder(paint.Graphics(), paint.Rect(), Qv_BorderStyle::Dashed);
}

void Qv_Label::MeasureAgainAndRedraw() {
    measuredHeight_.reset();
    Redraw();
}

Qv_Argb Qv_Label::ShownTextColor() const {
    if (!options_.autoContrast) return options_.textColor;
    const Qv_Argb contrast =
        Qv_IsBackgroundDark(GetHostWindow(), Rect()) ? Gdiplus::Color::White : Gdiplus::Color::Black;
    return Qv_SetAlpha(contrast, Qv_SplitArgb(options_.textColor).alpha);
}

Qv_RectF Qv_Label::TextBox(const Qv_RectF& textArea) {
    Qv_RectF box = textArea;
    if (options_.wordWrap) {
        // Higher than the canvas, so that a last line which shows only in part is still laid out.
        box.height = Rect().height + Qv_GetFontHeight(CanvasGraphics(), Font()) + kLastLineSlack;
        return box;
    }
    if (!measuredHeight_) Measure();
    box.height = static_cast<float>(*measuredHeight_);
    switch (verticalAlignment_) {
        case Qv_VerticalAlignment::Top: box.y += kAlignmentMargin; break;
        case Qv_VerticalAlignment::Center: box.y += (textArea.height - box.height) / 2; break;
        case Qv_VerticalAlignment::Bottom: box.y += textArea.height - box.height - kAlignmentMargin; break;
    }
    return Qv_TruncateRect(box);
}

void Qv_Label::PaintText(const Qv_PaintContext& paint) {
    const Qv_RectF textArea = Qv_AdjustedRect(paint.Rect(), kTextInset, kTextInset, -2 * kTextInset, -2 * kTextInset);
    const Qv_ClipScope clip(paint.Graphics(), textArea);
    Qv_RectF box = TextBox(textArea);
    OnBeforeDrawText(box);
    if (!paint) return;
    Qv_DrawTextEffect(paint.Graphics(), box, text_, Font(), ShownTextColor(), format_.GetHandle(), options_.textEffect,
                      options_.effectColor);
}
