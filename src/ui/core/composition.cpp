#include "ui/core/composition.h"

#include "ui/core/drawing.h"
#include "ui/core/image.h"

namespace {

void DrawCrossFade(const Qv_ComposeContext& context, int alpha) {
    const RECT area = Qv_RectFToRect(Qv_TruncateRect(context.clip));
    Qv_CopyArea(context.scratchDC, context.backDC, area);
    Qv_DrawImageAlpha(*context.backGraphics, context.snapshot, context.rect, alpha);
    {
        const Qv_ClipScope clip(*context.scratchGraphics);
        context.scratchGraphics->SetClip(context.backGraphics);
        Qv_DrawImageAlpha(*context.scratchGraphics, context.canvas, context.rect, alpha);
    }
    Qv_BlendArea(context.backDC, area, context.scratchDC, area, alpha * context.frame / context.frameCount);
}

// Each direction is -1, 0 or 1.
void DrawSlide(const Qv_ComposeContext& context, int directionX, int directionY) {
    const auto width = static_cast<int>(context.rect.width);
    const auto height = static_cast<int>(context.rect.height);
    const Qv_RectF oldPlace = Qv_AdjustedRect(context.rect, directionX * context.frame * (width / context.frameCount),
                                              directionY * context.frame * (height / context.frameCount));
    // The dirty area may be larger than the control, and nothing is to slide over its neighbours.
    const Qv_ClipScope clip(*context.backGraphics, context.rect);
    Qv_DrawImageNatural(*context.backGraphics, context.snapshot, oldPlace);
    Qv_DrawImageNatural(*context.backGraphics, context.canvas,
                        Qv_AdjustedRect(oldPlace, -directionX * width, -directionY * height));
}

bool IsMidTransition(const Qv_Control& control) {
    return control.TransitionInterval() != 0 && control.TransitionFrames() != 0 &&
           control.GetTransitionFrame() != control.TransitionFrames();
}

}  // namespace

void Qv_DrawTransitionFrame(const Qv_Control& control, const Qv_ComposeContext& context) {
    switch (control.TransitionKind()) {
        case Qv_TransitionKind::CrossFade: return DrawCrossFade(context, control.Alpha());
        case Qv_TransitionKind::SlideDown: return DrawSlide(context, 0, 1);
        case Qv_TransitionKind::SlideUp: return DrawSlide(context, 0, -1);
        case Qv_TransitionKind::SlideRight: return DrawSlide(context, 1, 0);
        case Qv_TransitionKind::SlideLeft: return DrawSlide(context, -1, 0);
    }
}

template <typename DrawOne>
void Qv_Composer::Walk(const Qv_ControlList& controls, const std::optional<Qv_RectF>& dirty, const DrawOne& drawOne) {
    const std::vector<Qv_Observer<Qv_Control>> observed(controls.begin(), controls.end());
    for (const auto& control : observed) {
        if (!control || !control->Visible() || (dirty && !Qv_RectsOverlap(*dirty, control->Rect()))) continue;
        drawOne(control);
        if (control && !control->Children().empty()) {
            const Qv_ClipScope clip(buffer_->Graphics(), control->Rect());
            Walk(control->Children(), dirty, drawOne);
        }
    }
}

void Qv_Composer::DrawControlTree(const Qv_ControlList& controls, const Qv_RectF& dirty) {
    Walk(controls, dirty, [this](const Qv_Observer<Qv_Control>& control) {
        if (!control->Disabled() && IsMidTransition(*control)) {
            DrawTransition(control);
        } else {
            DrawCanvas(control);
        }
    });
}

void Qv_Composer::ComposeControls(const Qv_ControlList& controls, bool notify) {
    Walk(controls, std::nullopt, [this, notify](const Qv_Observer<Qv_Control>& control) {
        if (notify) Qv_DispatchEvent(control.Get(), QVE_BACKGROUND_REDRAWN);
        if (control) DrawCanvas(control);
    });
}

void Qv_Composer::DrawCanvas(const Qv_Observer<Qv_Control>& control) {
    const bool dimmed =
        control->Disabled() && Qv_DispatchEvent(control.Get(), QVE_QUERY_DISABLED_LOOK, 0, 1) == QV_NOT_HANDLED;
    if (!control || control->Width() <= 0 || control->Height() <= 0) return;
    const int alpha = dimmed ? control->Alpha() / 2 : control->Alpha();
    Gdiplus::Graphics& graphics = buffer_->Graphics();
    if (alpha == kFullAlpha) {
        Qv_DrawImageWithin(graphics, &control->Canvas(), control->Rect(), Qv_GetVisibleClipBounds(graphics));
    } else {
        Qv_DrawImageAlpha(graphics, &control->Canvas(), control->Rect(), alpha);
    }
}

void Qv_Composer::DrawTransition(const Qv_Observer<Qv_Control>& control) {
    const auto keptImages = std::pair(control->state_.canvas, control->state_.snapshot);
    Qv_ComposeContext offered = ContextOf(*control);
    if (Qv_DispatchEvent(control.Get(), QVE_PAINT_TRANSITION, 0, reinterpret_cast<LPARAM>(&offered)) > 0) return;
    if (!control) return;
    // The handler may have ended the transition.
    if (IsMidTransition(*control)) {
        Qv_DrawTransitionFrame(*control, ContextOf(*control));
    } else {
        DrawCanvas(control);
    }
}

Qv_ComposeContext Qv_Composer::ContextOf(const Qv_Control& control) {
    Qv_BackBuffer& scratch = Qv_EnsureScratchBuffer(buffer_->Size().cx, buffer_->Size().cy);
    return {.backDC = buffer_->Dc(),
            .backGraphics = &buffer_->Graphics(),
            .scratchDC = scratch.Dc(),
            .scratchGraphics = &scratch.Graphics(),
            .canvas = &control.Canvas(),
            .snapshot = control.state_.snapshot.get(),
            .rect = control.Rect(),
            .clip = Qv_GetVisibleClipBounds(buffer_->Graphics()),
            .frame = control.GetTransitionFrame(),
            .frameCount = control.TransitionFrames()};
}
