// Shows one picture, and plays it if it is an animated GIF. Its place is in the host window's client coordinates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/controls/transition.h"
#include "ui/core/control.h"
#include "ui/core/drawing.h"
#include "ui/core/image.h"

// Any other value draws as TopLeft.
enum class Qv_ImageDrawMode { TopLeft = 0, Stretch = 1, Centered = 2, NineGrid = 3 };

struct Qv_ImageBoxOptions {
    bool playing = false;
    Qv_Argb backColor = 0;
    // Shows a frame whose delay is 0 for 100 ms.
    bool zeroDelayRule = false;
    Qv_ImageDrawMode drawMode = Qv_ImageDrawMode::Stretch;
    RECT nineGridCenter = {};  // in image pixels; when empty, NineGrid draws as TopLeft
    Qv_BorderStyle border = Qv_BorderStyle::None;
    bool visible = true;
};

// The frames along the time dimension; 0 on failure.
int Qv_ImageFrameCount(Gdiplus::Image* image);
// `index` is 0-based.
bool Qv_SelectImageFrame(Gdiplus::Image* image, int index);
// In hundredths of a second; empty for an image without them.
std::vector<int> Qv_ImageFrameDelays(Gdiplus::Image* image);

class Qv_ImageBox : public Qv_Control {
public:
    ~Qv_ImageBox() override { Destroy(); }

    // Bytes that are no picture give a box without one.
    Qv_ControlHandle CreateFromBytes(Qv_Parent parent, int x, int y, int width, int height, Qv_ImageBytes bytes,
                                     const Qv_ImageBoxOptions& options = {});
    // The icon stays the caller's.
    Qv_ControlHandle CreateFromIcon(Qv_Parent parent, int x, int y, int width, int height, HICON icon,
                                    const Qv_ImageBoxOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // Either way the animation goes back to its first frame.
    void SetPlaying(bool playing);
    bool Playing() const { return options_.playing; }
    // The animation waits while the transition runs.
    void SetImage(Qv_ImageBytes bytes, const std::optional<Qv_Transition>& transition = std::nullopt,
                  bool redraw = true);
    // The bytes of the picture; empty for an icon.
    const std::string& Image() const { return imageBytes_; }
    void SetBackColor(Qv_Argb color);
    Qv_Argb BackColor() const { return options_.backColor; }

    // Draws the next frame. A disabled box keeps its look, and catches up when it is enabled.
    void Paint();

protected:
    void OnDisabledChanged() override;

private:
    Qv_ControlHandle CreateControl(Qv_Parent parent, const Qv_RectF& rect, const Qv_ImageBoxOptions& options);
    void LoadBytes(Qv_ImageBytes bytes);
    void UseImage(Qv_BitmapPtr image);
    void PaintFrame();
    void DrawPicture(Gdiplus::Graphics& graphics, const Qv_RectF& rect) const;
    UINT FrameMilliseconds() const;
    void StepFrame();

    Qv_ImageBoxOptions options_;
    std::string imageBytes_;
    Qv_BitmapPtr image_;
    std::vector<int> frameDelays_;
    int frameCount_ = 0;
    int nextFrame_ = 0;  // 0-based
    std::optional<Qv_Transition> pendingTransition_;
    bool inTransition_ = false;
    bool paintMissed_ = false;
};
