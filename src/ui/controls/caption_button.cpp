#include "ui/controls/caption_button.h"

#include <optional>

namespace {

constexpr int kFadeIntervalMs = 60;
constexpr int kEnterFrames = 3;
constexpr int kLeaveFrames = 4;

constexpr int kCellTop = 2;
constexpr int kCellHeight = 19;
constexpr int kCellWidth = 28;
constexpr int kCloseCellWidth = 39;

// Where the glyph's three cells begin in the skin. They lie one pixel apart.
std::optional<int> GlyphLeft(HWND window, Qv_CaptionKind kind) {
    switch (kind) {
        case Qv_CaptionKind::Close: return 0;
        case Qv_CaptionKind::Maximize: return IsZoomed(window) ? 207 : 120;
        case Qv_CaptionKind::Minimize: return 294;
        case Qv_CaptionKind::Menu: return 381;
        case Qv_CaptionKind::Skin: return 468;
        case Qv_CaptionKind::Feedback: return 555;
        case Qv_CaptionKind::Settings: return 642;
    }
    return std::nullopt;
}

std::optional<int> CellIndex(Qv_ButtonState state) {
    switch (state) {
        case Qv_ButtonState::Disabled:
        case Qv_ButtonState::Normal:
        case Qv_ButtonState::Focused: return 0;
        case Qv_ButtonState::Hover: return 1;
        case Qv_ButtonState::Pressed: return 2;
    }
    return std::nullopt;
}

}  // namespace

Qv_RectF Qv_CaptionSpriteRect(HWND window, Qv_CaptionKind kind, Qv_ButtonState state) {
    const std::optional<int> left = GlyphLeft(window, kind);
    const std::optional<int> index = CellIndex(state);
    if (!left || !index) return {};
    const int width = kind == Qv_CaptionKind::Close ? kCloseCellWidth : kCellWidth;
    return Qv_MakeRectF(*left + *index * (width + 1), kCellTop, width, kCellHeight);
}

Qv_ControlHandle Qv_CaptionButton::Create(Qv_Parent parent, int x, int y, int width, int height, Qv_CaptionKind kind,
                                          bool visible) {
    if (IsCreated()) return GetHandle();
    captionKind_ = kind;
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::CaptionButton,
                              {.visible = visible, .focusable = false, .transitionInterval = kFadeIntervalMs});
}

LRESULT Qv_CaptionButton::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
        case WM_PAINT: DrawState(Qv_ButtonState::Normal, true); break;
        case WM_LBUTTONDOWN: DrawState(Qv_ButtonState::Pressed); break;
        case WM_LBUTTONUP: DrawState(Qv_ButtonState::Hover); break;
        case QVE_MOUSE_ENTER: DrawState(Qv_ButtonState::Hover, false, kEnterFrames); break;
        case QVE_MOUSE_LEAVE: DrawState(Qv_ButtonState::Normal, false, kLeaveFrames); break;
        case QVE_MOVED:
            // The host moves its buttons when the window is maximised or restored, which changes this glyph.
            if (captionKind_ == Qv_CaptionKind::Maximize) DrawState(Qv_ButtonState::Normal, true);
            break;
        case QVE_CLICK:
            if (!Disabled()) CommandWindow();
            break;
        case QVE_QUERY_CAPTURE: return 0;
        case QVE_TRANSITION_FINISHED: SetTransitionFrames(0); break;
        case WM_DESTROY:
            captionKind_ = {};
            look_ = Qv_ButtonState::Normal;
            break;
    }
    return QV_NOT_HANDLED;
}

void Qv_CaptionButton::DrawState(Qv_ButtonState state, bool force, int frames) {
    if (state == look_ && !force) return;
    look_ = state;
    SetTransitionFrames(frames);
    const Qv_PaintContext paint(*this);
    if (!paint) return;
    const Qv_RectF cell = Qv_CaptionSpriteRect(GetHostWindow(), captionKind_, state);
    if (cell.width > 0) Qv_DrawImagePart(paint.Graphics(), Qv_CaptionSkin(), paint.Rect(), cell);
}

void Qv_CaptionButton::CommandWindow() const {
    const HWND window = GetHostWindow();
    if (captionKind_ == Qv_CaptionKind::Close) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else if (captionKind_ == Qv_CaptionKind::Maximize) {
        PostMessageW(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
    } else if (captionKind_ == Qv_CaptionKind::Minimize && !IsIconic(window)) {
        PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    }
}
