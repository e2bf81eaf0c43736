// A button in a host's caption. Close, maximise and minimise act on the window; the other kinds leave the action to the
// host's click handler. It takes presses but never the focus. Create takes window coordinates.
#pragma once

#include "ui/controls/button.h"
#include "ui/core/library.h"

// The cell of Qv_CaptionSkin, in image pixels; empty for an unknown kind or state.
// The window decides between the maximise and the restore glyph.
Qv_RectF Qv_CaptionSpriteRect(HWND window, Qv_CaptionKind kind, Qv_ButtonState state);

class Qv_CaptionButton : public Qv_Control {
public:
    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height, Qv_CaptionKind kind,
                            bool visible = true);

    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    Qv_CaptionKind GetKind() const { return captionKind_; }
    Qv_ButtonState State() const { return look_; }
    // Cross-fades to the state's cell over `frames` frames. Without `force` only when the state differs.
    void DrawState(Qv_ButtonState state, bool force = false, int frames = 0);

private:
    void CommandWindow() const;

    Qv_CaptionKind captionKind_ = {};
    Qv_ButtonState look_ = Qv_ButtonState::Normal;
};
