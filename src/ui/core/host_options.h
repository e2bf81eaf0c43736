// The choices that shape a host's window, and the callbacks through which an application watches it.
#pragma once

#include <functional>
#include <optional>

#include "ui/core/control.h"
#include "ui/core/image.h"

// As a background colour, "keep the current one"; as a shadow colour, black.
inline constexpr COLORREF QV_NO_COLOR = CLR_INVALID;

// The bit of a button equals its Qv_CaptionKind.
enum class Qv_CaptionFlags : unsigned {
    None = 0,
    Icon = 1,
    Title = 2,
    Close = 4,
    Maximize = 8,
    Minimize = 16,
    Menu = 32,
    Skin = 64,
    Feedback = 128,
    Settings = 256,
    Shadow = 512,     // always added
    Defaults = 1024,  // icon, title, close, and the buttons that the window's style has boxes for
};

constexpr Qv_CaptionFlags operator|(Qv_CaptionFlags a, Qv_CaptionFlags b) {
    return static_cast<Qv_CaptionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Qv_HasFlag(Qv_CaptionFlags flags, Qv_CaptionFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// Any other value is rounded too.
enum class Qv_FrameStyle { Square = 0, None = 1, Rounded = 7 };

// Any other value draws no image.
enum class Qv_ImageMode { Natural = 0, Stretched = 1, Centered = 2 };

// In both, any other value wipes from the bottom.
enum class Qv_ShowAnimation {
    None = 0,
    Fade = 1,
    WipeFromLeft = 3,
    WipeFromRight = 4,
    WipeFromTop = 5,
    WipeFromBottom = 6,
    Zoom = 7,
};

enum class Qv_CloseAnimation {
    None = 0,
    Fade = 1,
    SwellAndShrink = 2,
    WipeFromLeft = 3,
    WipeFromRight = 4,
    WipeFromTop = 5,
    WipeFromBottom = 6,
    Shrink = 7,
};

struct Qv_AttachOptions {
    Qv_ImageBytes backgroundImage;
    COLORREF backgroundColor = QV_NO_COLOR;  // by default the image's mean colour, black without an image
    Qv_CaptionFlags captionFlags = Qv_CaptionFlags::Defaults;
    std::optional<int> layeredAlpha;  // makes the window layered, with a background of this opacity
    Qv_ImageMode imageMode = Qv_ImageMode::Natural;
    Qv_FrameStyle frameStyle = Qv_FrameStyle::Rounded;
    bool fadeIn = true;           // only kept for others to read
    std::optional<bool> sizable;  // by default whether the window has a sizing frame
    bool draggable = true;
    bool fadeEdges = true;
    std::optional<bool> blur;        // by default on Windows 6.x
    RECT nineGridCentre = {};        // for a window without a frame, in image pixels
    std::optional<HWND> skinSource;  // a window whose host lends its background image and colour
};

enum class Qv_PresentMode { Later = -1, Now = 0, FadeIn = 1 };

struct Qv_RenderOptions {
    std::optional<Qv_ImageBytes> backgroundImage;  // empty bytes remove the image
    COLORREF backgroundColor = QV_NO_COLOR;
    Qv_PresentMode present = Qv_PresentMode::Now;
    bool skipBackgroundNotice = false;  // spares the controls QVE_BACKGROUND_REDRAWN
};

// What the mouse and focus callbacks are told.
struct Qv_InputEvent {
    HWND window;
    Qv_Control* control;  // may be null
    WPARAM wParam;
    LPARAM lParam;
    Qv_ControlKind kind;
};

using Qv_InputHandler = std::function<void(const Qv_InputEvent&)>;
using Qv_BackgroundPainter = std::function<void(HWND window, Gdiplus::Graphics& graphics, int width, int height)>;
// Answers QV_NOT_HANDLED to let the host go on; anything else is the message's result.
using Qv_MessageHook = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;
using Qv_SizeHandler = std::function<void(HWND window, int width, int height)>;
