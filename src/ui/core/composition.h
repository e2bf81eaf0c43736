// Drawing controls' canvases into a host's back buffer, bottom to top, in the host window's client coordinates.
#pragma once

#include <memory>
#include <optional>

#include "ui/core/control.h"
#include "ui/core/memory_dib.h"

// Draws within the clip that the buffer has. Controls are asked questions on the way and their handlers may destroy
// anything, so the composer keeps the buffer alive and only observes the controls.
class Qv_Composer {
public:
    explicit Qv_Composer(std::shared_ptr<Qv_BackBuffer> buffer) : buffer_(std::move(buffer)) {}

    // The controls that overlap a dirty area, those in a transition as their current frame.
    void DrawControlTree(const Qv_ControlList& controls, const Qv_RectF& dirty);
    // Every visible control as its canvas stands, after QVE_BACKGROUND_REDRAWN if `notify` is set.
    void ComposeControls(const Qv_ControlList& controls, bool notify);

private:
    template <typename DrawOne>
    void Walk(const Qv_ControlList& controls, const std::optional<Qv_RectF>& dirty, const DrawOne& drawOne);
    void DrawCanvas(const Qv_Observer<Qv_Control>& control);
    void DrawTransition(const Qv_Observer<Qv_Control>& control);
    Qv_ComposeContext ContextOf(const Qv_Control& control);

    std::shared_ptr<Qv_BackBuffer> buffer_;
};

// Draws the context's frame of the control's transition into the back buffer.
void Qv_DrawTransitionFrame(const Qv_Control& control, const Qv_ComposeContext& context);
