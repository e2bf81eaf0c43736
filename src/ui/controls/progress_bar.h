// Shows a value as a bar that fills from the left or from the bottom. It takes no input.
// Its place is in the host window's client coordinates; the hooks work in canvas coordinates.
#pragma once

#include <optional>

#include "ui/core/control.h"
#include "ui/core/drawing.h"

struct Qv_ProgressBarOptions {
    int value = 0;
    int minimum = 0;
    int maximum = 100;
    bool vertical = false;
    Qv_Argb startColor = Qv_ArgbFromRgb(RGB(0, 136, 255), 230);
    Qv_Argb endColor = Qv_ArgbFromRgb(RGB(0, 224, 128), 230);
    // A rounded bar always takes it as a colour.
    Qv_BorderStyle border = Qv_PlainBorder(Qv_ArgbFromRgb(RGB(0, 0, 0), 80));
    Qv_Argb backColor = Qv_ArgbFromRgb(RGB(255, 255, 255), 210);  // 0 for none
    // By default as the frame of the parent window is, and square on a parent control.
    std::optional<bool> rounded;
    bool visible = true;
};

class Qv_ProgressBar : public Qv_Control {
public:
    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height,
                            const Qv_ProgressBarOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // Setting what is already set does not repaint. The value is not clamped to the range.
    void SetValue(int value);
    int Value() const { return options_.value; }
    void SetBackColor(Qv_Argb color);
    Qv_Argb BackColor() const { return options_.backColor; }
    // With neither colour it only repaints.
    void SetBarColors(std::optional<Qv_Argb> start = std::nullopt, std::optional<Qv_Argb> end = std::nullopt);

    // In pixels, as last painted. An empty range and a value below the minimum give 0.
    int BarLength() const { return barLength_; }

    void Paint();

protected:
    // Any answer but QV_NOT_HANDLED ends the bar's own handling.
    virtual LRESULT OnMessage(UINT, WPARAM, LPARAM) { return QV_NOT_HANDLED; }
    // May change the outer rectangle that everything is drawn in.
    virtual void OnBeginPaint(const Qv_PaintContext&, Qv_RectF&) {}
    // True stands in for the background, the gloss and the border.
    virtual bool OnPaintBackground(const Qv_PaintContext&) { return false; }
    // True stands in for the bar.
    virtual bool OnPaintBar(const Qv_PaintContext&, const Qv_RectF&) { return false; }

private:
    int LengthWithin(float room) const;
    Qv_RectF LayOutBar(const Qv_RectF& inner);
    void ClipTo(Gdiplus::Graphics& graphics, const Qv_RectF& rect) const;
    void Shade(Gdiplus::Graphics& graphics, const Qv_RectF& outer, int alpha) const;
    void PaintBackground(Gdiplus::Graphics& graphics, const Qv_RectF& outer, const Qv_RectF& inner) const;
    void PaintBar(Gdiplus::Graphics& graphics, const Qv_RectF& outer, const Qv_RectF& bar) const;
    void PaintBorder(Gdiplus::Graphics& graphics, const Qv_RectF& outer) const;

    Qv_ProgressBarOptions options_;
    bool rounded_ = false;
    int barLength_ = 0;
};
