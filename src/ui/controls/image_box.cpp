#include "ui/controls/image_box.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kUsualFrameDelay = 10;
constexpr int kMillisecondsPerDelayUnit = 10;

}  // namespace

int Qv_ImageFrameCount(Gdiplus::Image* image) {
    return image ? static_cast<int>(image->GetFrameCount(&Gdiplus::FrameDimensionTime)) : 0;
}

bool Qv_SelectImageFrame(Gdiplus::Image* image, int index) {
    return image && image->SelectActiveFrame(&Gdiplus::FrameDimensionTime, index) == Gdiplus::Ok;
}

std::vector<int> Qv_ImageFrameDelays(Gdiplus::Image* image) {
    const UINT size = image ? image->GetPropertyItemSize(PropertyTagFrameDelay) : 0;
    // The values follow the item in the same block.
    std::vector<Gdiplus::PropertyItem> block(size / sizeof(Gdiplus::PropertyItem) + 1);
    if (size == 0 || image->GetPropertyItem(PropertyTagFrameDelay, size, block.data()) != Gdiplus::Ok) return {};

    const Gdiplus::PropertyItem& item = block.front();
    if (item.type != PropertyTagTypeLong && item.type != PropertyTagTypeSLONG) return {};
    const std::span delays(static_cast<const int*>(item.value), item.length / sizeof(int));
    return {delays.begin(), delays.end()};
}

Qv_ControlHandle Qv_ImageBox::CreateFromBytes(Qv_Parent parent, int x, int y, int width, int height,
                                              Qv_ImageBytes bytes, const Qv_ImageBoxOptions& options) {
    LoadBytes(bytes);
    return CreateControl(parent, Qv_MakeRectF(x, y, width, height), options);
}

Qv_ControlHandle Qv_ImageBox::CreateFromIcon(Qv_Parent parent, int x, int y, int width, int height, HICON icon,
                                             const Qv_ImageBoxOptions& options) {
    imageBytes_.clear();
    UseImage(Qv_BitmapFromIcon(icon));
    return CreateControl(parent, Qv_MakeRectF(x, y, width, height), options);
}

LRESULT Qv_ImageBox::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
        case WM_PAINT:
        case QVE_SHOWN: Paint(); break;
        case WM_DESTROY:
            LoadBytes({});
            options_.playing = false;
            inTransition_ = false;
            break;
        case WM_TIMER:
            if (!inTransition_ && !Disabled()) Paint();
            break;
        case QVE_TRANSITION_STARTED: inTransition_ = true; break;
        case QVE_TRANSITION_FINISHED:
            SetTransitionFrames(0);
            inTransition_ = false;
            break;
    }
    return QV_NOT_HANDLED;
}

void Qv_ImageBox::SetPlaying(bool playing) {
    nextFrame_ = 0;
    options_.playing = playing;
    Redraw();
}

void Qv_ImageBox::SetImage(Qv_ImageBytes bytes, const std::optional<Qv_Transition>& transition, bool redraw) {
    if (transition) SetTransitionKind(transition->kind);
    pendingTransition_ = redraw ? transition : std::nullopt;
    LoadBytes(bytes);
    if (redraw) Redraw();
}

void Qv_ImageBox::SetBackColor(Qv_Argb color) {
    options_.backColor = color;
    Redraw();
}

void Qv_ImageBox::Paint() {
    paintMissed_ = Disabled();
    if (paintMissed_) return;

    const Qv_Observer<Qv_Control> alive(this);
    PaintFrame();
    if (alive) StepFrame();
}

void Qv_ImageBox::OnDisabledChanged() {
    if (paintMissed_) Redraw();
}

Qv_ControlHandle Qv_ImageBox::CreateControl(Qv_Parent parent, const Qv_RectF& rect, const Qv_ImageBoxOptions& options) {
    options_ = options;
    pendingTransition_.reset();
    return Create(parent, rect, Qv_ControlKind::ImageBox, {.visible = options.visible});
}

void Qv_ImageBox::LoadBytes(Qv_ImageBytes bytes) {
    imageBytes_ = bytes;
    UseImage(Qv_LoadImageWithFrames(imageBytes_));
}

void Qv_ImageBox::UseImage(Qv_BitmapPtr image) {
    image_ = std::move(image);
    frameCount_ = image_ ? std::max(Qv_ImageFrameCount(image_.get()), 1) : 0;
    frameDelays_ = Qv_ImageFrameDelays(image_.get());
    nextFrame_ = 0;
}

void Qv_ImageBox::PaintFrame() {
    Qv_PrepareTransition(*this, pendingTransition_);
    const Qv_PaintContext paint(*this);
    if (!paint) return;

    if (options_.backColor) Qv_FillRect(paint.Graphics(), paint.Rect(), options_.backColor);
    if (frameCount_ > 1) Qv_SelectImageFrame(image_.get(), nextFrame_);
    DrawPicture(paint.Graphics(), paint.Rect());
    Qv_DrawBorder(paint.Graphics(), paint.Rect(), options_.border);
    if (HasFocusCue()) Qv_DrawBorder(paint.Graphics(), paint.Rect(), Qv_BorderStyle::Dashed);
}

void Qv_ImageBox::DrawPicture(Gdiplus::Graphics& graphics, const Qv_RectF& rect) const {
    if (options_.drawMode == Qv_ImageDrawMode::Stretch) {
        Qv_DrawImageStretched(graphics, image_.get(), rect);
    } else if (options_.drawMode == Qv_ImageDrawMode::NineGrid && !IsRectEmpty(&options_.nineGridCenter)) {
        Qv_DrawImageNineGrid(graphics, image_.get(), rect, Qv_RectToRectF(options_.nineGridCenter));
    } else {
        Qv_DrawImageNatural(graphics, image_.get(), rect, options_.drawMode == Qv_ImageDrawMode::Centered);
    }
}

UINT Qv_ImageBox::FrameMilliseconds() const {
    int delay = nextFrame_ < std::ssize(frameDelays_) ? frameDelays_[nextFrame_] : kUsualFrameDelay;
    if (delay == 0 && options_.zeroDelayRule) delay = kUsualFrameDelay;
    return delay * kMillisecondsPerDelayUnit;
}

void Qv_ImageBox::StepFrame() {
    if (!options_.playing || frameCount_ < 2) {
        StopTimer();
        return;
    }
    StartTimer(FrameMilliseconds());
    nextFrame_ = (nextFrame_ + 1) % frameCount_;
}
