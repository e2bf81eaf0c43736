// The animations with which a window appears and goes. They run on the calling thread, pumping messages between
// frames, and show every frame through a layered window. Rectangles are in window coordinates.
#pragma once

#include <memory>
#include <vector>

#include "ui/core/host_options.h"
#include "ui/core/memory_dib.h"

struct Qv_AnimatedWindow {
    HWND window = nullptr;
    std::shared_ptr<const Qv_MemoryDib> look;  // shared, because the window's host may go between two frames
    bool layered = false;
    bool blur = false;
    Qv_FrameStyle frameStyle = Qv_FrameStyle::Rounded;
};

enum class Qv_WipeEdge { None, Left, Right, Top, Bottom };

struct Qv_AnimationFrame {
    RECT place = {};  // what the look is scaled into; a wipe uses the two values below instead
    Qv_WipeEdge wipeFrom = Qv_WipeEdge::None;
    int wiped = 0;
    int alpha = 0;
    int delayMs = 0;
};

// Without the last frame, which shows all of the window or none of it.
std::vector<Qv_AnimationFrame> Qv_ShowFrames(Qv_ShowAnimation animation, SIZE size, int durationMs);
std::vector<Qv_AnimationFrame> Qv_CloseFrames(Qv_CloseAnimation animation, SIZE size);

// One frame of a wipe, with its soft front edge: what has appeared so far, and what is still left.
void Qv_DrawRevealStep(const Qv_MemoryDib& look, Qv_MemoryDib& target, const Qv_AnimationFrame& frame);
void Qv_DrawWipeStep(const Qv_MemoryDib& look, Qv_MemoryDib& target, const Qv_AnimationFrame& frame);

// Both suspend the window's host, if it has one, and stop early when the window goes or changes its size.
void Qv_PlayShowAnimation(const Qv_AnimatedWindow& window, Qv_ShowAnimation animation, int durationMs);
// Leaves the window layered and fully transparent.
void Qv_PlayCloseAnimation(const Qv_AnimatedWindow& window, Qv_CloseAnimation animation);
