// The push button, which is also the base of the glow button and the check box. Its frame is tinted with the host's
// background colour. Create takes window coordinates; the painting hooks work in canvas coordinates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/control_font.h"
#include "ui/core/color.h"
#include "ui/core/control.h"
#include "ui/core/image.h"
#include "ui/core/text_drawing.h"

// Any other value is drawn as Normal. Input never selects Disabled: the host dims a disabled button.
enum class Qv_ButtonState { Disabled = -1, Normal = 0, Hover = 1, Pressed = 2, Focused = 3 };

struct Qv_ButtonOptions {
    Qv_Argb textColor = kDefaultTextColor;
    std::optional<std::string> fontName;
    std::optional<int> fontSize;
    std::optional<int> fontStyle;
    Qv_TextEffect textEffect = Qv_TextEffect::None;
    Qv_Argb effectColor = 0;      // 0 picks one that suits the text colour
    std::optional<bool> rounded;  // by default like the window's frame, and square inside another control
    bool visible = true;
};

// Makes the byte after the first "&" of `text` the control's mnemonic, or removes the mnemonic when there is none.
// False for a control that is not created.
bool Qv_RegisterMnemonic(Qv_Control& control, std::string_view text);

class Qv_Button : public Qv_Control {
public:
    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height, std::string_view caption,
                            const Qv_ButtonOptions& options = {});

    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // Every setter redraws; these two only when the caption differs. The character after "&" is the mnemonic.
    void SetCaption(std::string_view caption) { SetCaptionBytes(Qv_AnsiToWide(caption)); }
    std::string Caption() const { return Qv_WideToAnsi(caption_); }
    void SetCaptionBytes(std::wstring_view caption);
    const std::wstring& CaptionBytes() const { return caption_; }

    void SetTextColor(Qv_Argb color) { Change(textColor_, color); }
    Qv_Argb TextColor() const { return textColor_; }
    void SetTextEffect(Qv_TextEffect effect) { Change(textEffect_, effect); }
    Qv_TextEffect TextEffect() const { return textEffect_; }
    void SetEffectColor(Qv_Argb color) { Change(effectColor_, color); }
    Qv_Argb EffectColor() const { return effectColor_; }
    // Draws the caption white on a dark background and black on a light one, at the text colour's alpha.
    void SetAutoContrast(bool autoContrast) { Change(autoContrast_, autoContrast); }
    bool AutoContrast() const { return autoContrast_; }
    void SetRounded(bool rounded) { Change(rounded_, rounded); }
    bool Rounded() const { return rounded_; }

    void SetFontName(std::string_view name);
    std::string FontName() const { return font_.Name(); }
    void SetFontStyle(int style);
    int FontStyle() const { return font_.Style(); }
    void SetFontSize(int size);
    float FontSize() const { return font_.Size(); }
    // Null goes back to the library's shared font.
    void SetFont(Qv_FontPtr font);
    Gdiplus::Font* Font() const { return font_.Get(); }
    // Goes back to the shared font without redrawing.
    void DeleteFont() { font_.Reset(); }
    void SetStringFormat(Qv_StringFormat format);
    const Qv_StringFormat& StringFormat() const { return format_; }

    // Bytes that are empty or no picture leave the caption alone on the button.
    void SetImage(Qv_ImageBytes bytes);
    const std::string& Image() const { return imageBytes_; }
    void SetLayout(Qv_IconTextLayout layout) { Change(layout_, layout); }
    Qv_IconTextLayout Layout() const { return layout_; }
    void SetOffsetX(int pixels) { Change(spacing_.offsetX, pixels); }
    int OffsetX() const { return spacing_.offsetX; }
    void SetOffsetY(int pixels) { Change(spacing_.offsetY, pixels); }
    int OffsetY() const { return spacing_.offsetY; }
    void SetIconGap(int pixels) { Change(spacing_.gap, pixels); }
    int IconGap() const { return spacing_.gap; }

    // Without `clear` it paints over the canvas as it is, and neither starts a transition nor shows the result.
    void PaintState(Qv_ButtonState state, bool clear = true);
    Qv_ButtonState State() const { return look_; }

protected:
    // True when it has drawn the background, in place of the frame.
    virtual bool PaintBackground(const Qv_PaintContext&, Qv_ButtonState) { return false; }
    // Runs before image and caption are drawn, and may move them. True leaves the dashed focus cue out.
    virtual bool PaintContent(const Qv_PaintContext&, Qv_ButtonState, Qv_IconTextRects&) { return false; }
    // Sees every message first. Any answer but QV_NOT_HANDLED keeps it from the button.
    virtual LRESULT MessageHook(UINT, WPARAM, LPARAM) { return QV_NOT_HANDLED; }

private:
    template <typename T>
    void Change(T& field, T value) {
        field = value;
        Redraw();
    }

    void FadeTo(Qv_ButtonState state);
    void DrawFrame(const Qv_PaintContext& paint) const;
    bool DrawContent(const Qv_PaintContext& paint);
    Qv_Argb CaptionColor() const;

    Qv_ButtonState look_ = Qv_ButtonState::Normal;
    std::wstring caption_;
    Qv_ControlFont font_;
    Qv_StringFormat format_;
    Qv_Argb textColor_ = kDefaultTextColor;
    Qv_TextEffect textEffect_ = Qv_TextEffect::None;
    Qv_Argb effectColor_ = 0;
    bool autoContrast_ = false;
    bool rounded_ = false;
    std::string imageBytes_;
    Qv_BitmapPtr image_;
    Qv_IconTextLayout layout_ = Qv_IconTextLayout::IconLeft;
    Qv_IconTextSpacing spacing_;
};
