// The one-shot transition with which a label or an image box can change what it shows.
#pragma once

#include <optional>
#include <utility>

#include "ui/core/control.h"

struct Qv_Transition {
    Qv_TransitionKind kind = Qv_TransitionKind::CrossFade;
    int frames = 5;
    int interval = 60;  // milliseconds
};

// Uses up `pending`, so that the paint that follows starts it. A paint that nobody sees starts no transition, and
// nothing would ever finish one that was left set up.
inline void Qv_PrepareTransition(Qv_Control& control, std::optional<Qv_Transition>& pending) {
    const std::optional<Qv_Transition> transition = std::exchange(pending, std::nullopt);
    if (!control.Visible() || !control.AutoRedraw()) {
        control.SetTransitionFrames(0);
    } else if (transition) {
        control.SetTransitionFrames(transition->frames, transition->interval);
    }
}
