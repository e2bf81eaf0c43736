// The full redraw of a host: background, frame, caption and controls.
#include "ui/core/color.h"
#include "ui/core/composition.h"
#include "ui/core/drawing.h"
#include "ui/core/frame_drawing.h"
#include "ui/core/host.h"
#include "ui/core/window_utils.h"

namespace {

constexpr int kInnerInset = 5;
constexpr int kBackgroundInset = 6;
constexpr int kBackgroundCorner = 4;
constexpr int kControlInset = 7;
constexpr int kControlCorner = 3;

Qv_RegionPtr FrameRegion(SIZE size, int inset, int corner, bool rounded) {
    return Qv_RegionFromHrgn(Qv_CreateRoundRectRegion(size, inset, corner, rounded).get());
}

void FillClip(Gdiplus::Graphics& graphics, SIZE size, Qv_Argb color) {
    Qv_FillRect(graphics, Qv_InsetWindowRect(size, 0), color);
}

// Gives whatever has been drawn inside the clip this opacity.
void MakeTranslucent(Qv_BackBuffer& buffer, int alpha) {
    const SIZE size = buffer.Size();
    const std::span<std::uint32_t> drawn = buffer.Pixels();
    if (drawn.empty()) return;
    std::vector<std::uint32_t> pixels(drawn.begin(), drawn.end());
    for (std::uint32_t& pixel : pixels) pixel = Qv_SetAlpha(pixel, kFullAlpha);
    Gdiplus::Bitmap copy(size.cx, size.cy, size.cx * sizeof(std::uint32_t), PixelFormat32bppARGB,
                         reinterpret_cast<BYTE*>(pixels.data()));
    buffer.Clear();
    Qv_DrawImageAlpha(buffer.Graphics(), &copy, Qv_InsetWindowRect(size, 0), alpha);
}

std::unique_ptr<Qv_MemoryDib> CopyOf(const Qv_MemoryDib& source) {
    const SIZE size = source.Size();
    auto copy = std::make_unique<Qv_MemoryDib>(size.cx, size.cy);
    Qv_CopyArea(copy->Dc(), source.Dc(), {0, 0, size.cx, size.cy});
    return copy;
}

}  // namespace

bool Qv_IsBackgroundDark(HWND window, const Qv_RectF& area) {
    const Qv_Host* host = Qv_HostFromWindow(window);
    if (!host) return false;
    if (Gdiplus::Bitmap* image = host->BackgroundImage()) return Qv_IsAreaDark(*image, area);
    return Qv_IsDarkColor(Qv_ArgbFromRgb(host->BackgroundColor()));
}

void Qv_Host::Render(const Qv_RenderOptions& options) {
    const Qv_Observer self(this);
    if (!self) return;
    const bool fadesIn = options.present == Qv_PresentMode::FadeIn;
    {
        const Qv_Suspension suspension(this);
        PaintDeferredControls();
        if (!self) return;
        // Earlier repaints are composed with everything else, but are owed to the screen whatever the present mode.
        Qv_DirtyAreas owed = unshownAreas_;
        for (const Qv_RectF& area : heldAreas_.Take()) owed.Add(area);

        ChooseBackground(options);
        std::unique_ptr<Qv_MemoryDib> oldLook = fadesIn && IsLayered() ? CopyOf(*back_) : nullptr;
        if (!RenderBackground()) return;
        LayoutCaption();
        if (self) RenderControls(!options.skipBackgroundNotice);
        if (!self) return;
        unshownAreas_ = std::move(owed);

        if (blur_) Qv_EnableBlurBehind(window_, Qv_FrameBlurArea(size_), kBlurCorner, frameStyle_, IsLayered());
        if (fadesIn) StartFadeIn(std::move(oldLook));
        if (options.present != Qv_PresentMode::Now) return;
        Present();
    }
    if (self) FlushFrame();
}

void Qv_Host::ChooseBackground(const Qv_RenderOptions& options) {
    if (const Qv_Host* source = Qv_HostFromWindow(skinSource_)) {
        backgroundImage_ = source->backgroundImage_;
        backgroundColor_ = source->backgroundColor_;
        return;
    }
    if (options.backgroundImage) {
        backgroundImage_ = Qv_LoadImageFromBytes(*options.backgroundImage);
        backgroundColor_ = Qv_AverageImageColor(BackgroundImage());
    }
    if (options.backgroundColor != QV_NO_COLOR) backgroundColor_ = options.backgroundColor;
}

// False when a handler has detached the host, or has resized the window and so rendered it already.
bool Qv_Host::RenderBackground() {
    const Qv_Observer self(this);
    const std::shared_ptr<Qv_BackBuffer> buffer = back_;
    const auto overtaken = [&] { return !self || back_ != buffer; };
    Gdiplus::Graphics& graphics = buffer->Graphics();
    const bool framed = frameStyle_ != Qv_FrameStyle::None;
    const bool rounded = frameStyle_ != Qv_FrameStyle::Square;

    const Qv_ClipScope outerClip(graphics);
    Qv_ResetClip(graphics);
    buffer->Clear();
    if (framed) Qv_SetClipRegion(graphics, *FrameRegion(size_, kBackgroundInset, kBackgroundCorner, rounded));
    if (backgroundImage_) {
        DrawBackgroundImage(*buffer);
    } else if (framed) {
        FillClip(graphics, size_, Qv_ArgbFromRgb(backgroundColor_, layeredAlpha_.value_or(kFullAlpha)));
    }
    if (const Qv_BackgroundPainter painter = backgroundPainter_) painter(window_, graphics, size_.cx, size_.cy);
    if (overtaken()) return false;

    if (framed) {
        Qv_DrawFrameBorders(graphics, size_, rounded);
        Qv_ResetClip(graphics);
        if (!IsLayered()) {
            Qv_SetRoundWindowRegion(window_, size_, rounded);
            if (overtaken()) return false;
        } else if (HasCaption(Qv_CaptionFlags::Shadow)) {
            Qv_DrawFrameShadow(graphics, Qv_InsetWindowRect(size_, kInnerInset), rounded,
                               shadowColor_ == QV_NO_COLOR ? RGB(0, 0, 0) : shadowColor_);
        }
    }
    clipRegion_ = framed ? FrameRegion(size_, kControlInset, kControlCorner, rounded) : nullptr;
    Qv_CopyArea(background_->Dc(), buffer->Dc(), Qv_RectFToRect(WholeWindow()));
    return true;
}

void Qv_Host::DrawBackgroundImage(Qv_BackBuffer& buffer) const {
    Gdiplus::Graphics& graphics = buffer.Graphics();
    Gdiplus::Bitmap* image = BackgroundImage();
    if (frameStyle_ == Qv_FrameStyle::None) {
        if (IsRectEmpty(&nineGridCentre_)) return Qv_DrawImageNatural(graphics, image, {});
        return Qv_DrawImageNineGrid(graphics, image, WholeWindow(), Qv_RectToRectF(nineGridCentre_));
    }

    FillClip(graphics, size_, Qv_ArgbFromRgb(backgroundColor_));
    const int width = Qv_ImageWidth(image);
    const int height = Qv_ImageHeight(image);
    const Qv_RectF inner = Qv_InsetWindowRect(size_, kInnerInset);
    switch (imageMode_) {
        case Qv_ImageMode::Natural:
            Qv_DrawImageNatural(graphics, image, inner);
            Qv_FadeImageEdges(graphics, Qv_MakeRectF(0, 0, width, height), backgroundColor_,
                              {.bottom = fadeEdges_, .right = fadeEdges_});
            break;
        case Qv_ImageMode::Stretched: Qv_DrawImageStretched(graphics, image, inner); break;
        case Qv_ImageMode::Centered: {
            const Qv_RectF place = Qv_MakeRectF((size_.cx - width) / 2, (size_.cy - height) / 2, width, height);
            Qv_DrawImageNatural(graphics, image, place);
            Qv_FadeImageEdges(graphics, Qv_AdjustedRect(place, -1, -1, 1, 1), backgroundColor_,
                              {.top = fadeEdges_, .left = fadeEdges_, .bottom = fadeEdges_, .right = fadeEdges_});
            break;
        }
    }
    if (layeredAlpha_) MakeTranslucent(buffer, *layeredAlpha_);
}

void Qv_Host::RenderControls(bool notify) {
    const Qv_Observer self(this);
    const std::shared_ptr<Qv_BackBuffer> buffer = back_;
    heldAreas_ = {};
    {
        const Qv_ClipScope outerClip(buffer->Graphics());
        clipRegion_ ? Qv_SetClipRegion(buffer->Graphics(), *clipRegion_) : Qv_ResetClip(buffer->Graphics());
        Qv_Composer(buffer).ComposeControls(topLevel_, notify);
    }
    // A control may have changed one that was drawn before it.
    if (self) ComposeHeldAreas();
}
