// A static text, with an optional gradient behind it, a border and a halo or outline.
// Its place is in the host window's client coordinates. A setter that changes nothing does not repaint.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/controls/control_font.h"
#include "ui/controls/transition.h"
#include "ui/core/control.h"
#include "ui/core/drawing.h"
#include "ui/core/text_drawing.h"

// Any other value puts the text at the very top of the text area.
enum class Qv_VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

// The direction of the background gradient.
enum class Qv_BackMode { None = -1, Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3 };

struct Qv_LabelOptions {
    Qv_Argb textColor = kDefaultTextColor;
    Qv_BackMode backMode = Qv_BackMode::Horizontal;
    Qv_Argb backColor = 0;
    Qv_Argb backColor2 = 0;
    bool wordWrap = false;
    // White text on a dark host background and black on a light one, at the text colour's alpha.
    bool autoContrast = false;
    // With none of these three the label uses the shared default font.
    std::optional<std::string> fontName;
    std::optional<int> fontSize;
    std::optional<int> fontStyle;  // Gdiplus::FontStyle bits
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    Gdiplus::StringTrimming trimming = Gdiplus::StringTrimmingNone;
    Qv_TextEffect textEffect = Qv_TextEffect::None;
    Qv_Argb effectColor = 0;  // 0 picks one that suits the text colour
    Qv_BorderStyle border = Qv_BorderStyle::None;
    bool visible = true;
};

class Qv_Label : public Qv_Control {
public:
    ~Qv_Label() override { Destroy(); }

    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height, std::string_view text,
                            const Qv_LabelOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // With a transition, even an unchanged text is painted again.
    void SetText(std::string_view text, const std::optional<Qv_Transition>& transition = std::nullopt);
    std::string Text() const { return Qv_WideToAnsi(text_); }
    // The same in UTF-16.
    void SetTextBytes(std::wstring_view text, const std::optional<Qv_Transition>& transition = std::nullopt);
    const std::wstring& TextBytes() const { return text_; }

    void SetTextColor(Qv_Argb color) { Change(options_.textColor, color); }
    Qv_Argb TextColor() const { return options_.textColor; }
    void SetEffectColor(Qv_Argb color) { Change(options_.effectColor, color); }
    Qv_Argb EffectColor() const { return options_.effectColor; }
    void SetBackColor(Qv_Argb color) { Change(options_.backColor, color); }
    Qv_Argb BackColor() const { return options_.backColor; }
    void SetBackColor2(Qv_Argb color) { Change(options_.backColor2, color); }
    Qv_Argb BackColor2() const { return options_.backColor2; }
    void SetBackMode(Qv_BackMode mode) { Change(options_.backMode, mode); }
    Qv_BackMode BackMode() const { return options_.backMode; }
    void SetBorderColor(Qv_BorderStyle border) { Change(options_.border, border); }
    Qv_BorderStyle BorderColor() const { return options_.border; }
    void SetAutoContrast(bool on) { Change(options_.autoContrast, on); }
    bool AutoContrast() const { return options_.autoContrast; }
    void SetTextEffect(Qv_TextEffect effect) { Change(options_.textEffect, effect); }
    Qv_TextEffect TextEffect() const { return options_.textEffect; }
    // Has no effect with word wrap.
    void SetVerticalAlignment(Qv_VerticalAlignment alignment) { Change(verticalAlignment_, alignment); }
    Qv_VerticalAlignment VerticalAlignment() const { return verticalAlignment_; }

    void SetFontName(std::string_view family);
    std::string FontName() const { return font_.Name(); }
    void SetFontStyle(int style);
    int FontStyle() const { return font_.Style(); }
    void SetFontSize(int pixels);
    int FontSize() const { return static_cast<int>(font_.Size()); }
    // Null stands for the shared default font.
    void SetFont(Qv_FontPtr font);
    Gdiplus::Font* Font() const { return font_.Get(); }
    // Goes back to the shared default font without repainting.
    void DeleteFont() { font_.Reset(); }

    void SetStringFormat(Qv_StringFormat format);
    const Qv_StringFormat& StringFormat() const { return format_; }
    void SetAlignment(Gdiplus::StringAlignment alignment);
    Gdiplus::StringAlignment Alignment() const { return format_.Alignment(); }
    void SetTrimming(Gdiplus::StringTrimming trimming);
    Gdiplus::StringTrimming Trimming() const { return format_.Trimming(); }
    void SetFormatFlags(int flags);
    int FormatFlags() const { return format_.Flags(); }
    // Also replaces the format's flags.
    void SetWordWrap(bool on);
    bool WordWrap() const { return options_.wordWrap; }

    void Measure();
    void Paint();

protected:
    // Any answer but QV_NOT_HANDLED ends the label's own handling.
    virtual LRESULT OnMessage(UINT, WPARAM, LPARAM) { return QV_NOT_HANDLED; }
    virtual void OnCreated() {}
    // May move or resize the text's box, which is in canvas coordinates.
    virtual void OnBeforeDrawText(Qv_RectF&) {}

private:
    template <typename Value>
    void Change(Value& setting, Value value) {
        if (std::exchange(setting, value) != value) Redraw();
    }

    void MeasureAgainAndRedraw();
    Qv_Argb ShownTextColor() const;
    Qv_RectF TextBox(const Qv_RectF& textArea);
    void PaintText(const Qv_PaintContext& paint);

    std::wstring text_;
    Qv_LabelOptions options_;  // the font and format settings count only at creation
    Qv_VerticalAlignment verticalAlignment_ = Qv_VerticalAlignment::Center;
    Qv_ControlFont font_;
    Qv_StringFormat format_;
    // Left to the next paint after a change, since most of a job's counter texts are never shown.
    std::optional<int> measuredHeight_;
    std::optional<Qv_Transition> pendingTransition_;
};
