// A host takes over a top-level window: it removes the system frame, draws its own, keeps the tree of windowless
// controls, routes input to them and composes their canvases. The whole window is client area, so window and client
// coordinates are the same.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/core/control.h"
#include "ui/core/host_options.h"
#include "ui/core/memory_dib.h"
#include "ui/core/repaint_queue.h"
#include "ui/core/tooltip.h"

struct Qv_AnimatedWindow;

// Null for a window without a host.
Qv_Host* Qv_HostFromWindow(HWND window);

// Whether the background of the window's host is dark under the area; false for a window without a host.
bool Qv_IsBackgroundDark(HWND window, const Qv_RectF& area);

// While any of these lives, the host paints nothing and routes no mouse input. The last one to end paints what was
// asked for meanwhile. It may outlive the host, which may also be null.
class [[nodiscard]] Qv_Suspension {
public:
    explicit Qv_Suspension(Qv_Host* host);
    ~Qv_Suspension();
    Qv_Suspension(const Qv_Suspension&) = delete;
    Qv_Suspension& operator=(const Qv_Suspension&) = delete;

private:
    Qv_Observer<Qv_Host> host_;
};

// While any of these lives, state and events change at once as always, but the host gathers its dirty areas and paints
// them as one frame: when one is due, and when the last scope ends. Frames come from a timer, so code that goes long
// without pumping messages calls FlushFrameIfDue or FlushFrame. It may outlive the host.
class [[nodiscard]] Qv_GatherScope {
public:
    explicit Qv_GatherScope(Qv_Host& host);
    ~Qv_GatherScope();
    Qv_GatherScope(const Qv_GatherScope&) = delete;
    Qv_GatherScope& operator=(const Qv_GatherScope&) = delete;

private:
    Qv_Observer<Qv_Host> host_;
};

class Qv_Host : public Qv_Observable {
public:
    Qv_Host() = default;
    // Detaches; the window stays.
    ~Qv_Host();

    // Renders the window but does not show it. False for a window that is gone or already has a host.
    bool Attach(HWND window, const Qv_AttachOptions& options = {});
    // Runs by itself on WM_DESTROY, and destroys the controls. Callbacks, shadow colour and close animation stay.
    void Detach();

    // Both animations pump messages between their frames. The close animation plays on WM_CLOSE.
    void Show(Qv_ShowAnimation animation = Qv_ShowAnimation::None, int durationMs = 200);
    void SetCloseAnimation(Qv_CloseAnimation animation) { closeAnimation_ = animation; }
    Qv_CloseAnimation CloseAnimation() const { return closeAnimation_; }

    // The window and its look.
    HWND Window() const { return window_; }  // null while detached
    Qv_ControlHandle GetHandle() const { return handle_; }
    SIZE Size() const { return size_; }
    Qv_CaptionFlags CaptionFlags() const { return captionFlags_; }
    std::optional<int> LayeredAlpha() const { return layeredAlpha_; }
    bool IsLayered() const { return layeredAlpha_.has_value(); }
    COLORREF BackgroundColor() const { return backgroundColor_; }
    Gdiplus::Bitmap* BackgroundImage() const { return backgroundImage_.get(); }
    Qv_ImageMode ImageMode() const { return imageMode_; }
    const RECT& NineGridCentre() const { return nineGridCentre_; }
    bool FadeIn() const { return fadeIn_; }
    bool Blur() const { return blur_; }
    bool Sizable() const { return sizable_; }
    void SetDraggable(bool draggable) { draggable_ = draggable; }
    bool Draggable() const { return draggable_; }
    // These two show with the next render.
    void SetFrameStyle(Qv_FrameStyle style) { frameStyle_ = style; }
    void SetShadowColor(COLORREF color) { shadowColor_ = color; }
    Qv_FrameStyle FrameStyle() const { return frameStyle_; }
    void SetCursor(HCURSOR cursor) { cursor_ = cursor; }
    // Takes a system cursor id such as IDC_WAIT.
    void SetCursor(LPCWSTR cursorId) { SetCursor(LoadCursorW(nullptr, cursorId)); }
    HCURSOR Cursor() const { return cursor_; }

    // The controls.
    const Qv_ControlList& TopLevelControls() const { return topLevel_; }
    Qv_Control* Focused() const { return focused_; }
    Qv_Control* Hovered() const { return hovered_; }
    Qv_Control* Pressed() const { return pressed_; }
    bool IsCaptured() const { return captured_; }
    // The control that got the focus by keyboard.
    Qv_Control* FocusCue() const { return focusCue_; }
    void ClearFocusCue() { focusCue_ = nullptr; }
    // Ignores a control that is hidden, disabled, not focusable or a caption button.
    void SetFocus(Qv_Control* control, bool byKeyboard = false);
    // These two only change the record: no check and no event.
    void MarkFocused(Qv_Control* control) { focused_ = control; }
    void MarkHovered(Qv_Control* control) { hovered_ = control; }
    // Character 0 removes the control's mnemonic.
    void SetMnemonic(Qv_Control& control, int character);
    // By default the control's own text; an empty one removes the tooltip.
    void SetControlTooltip(Qv_Control* control, const std::optional<std::string>& text = std::nullopt);
    HWND TooltipWindow() const { return tooltip_ ? tooltip_->Window() : nullptr; }

    // Redraws background, frame, caption and every control.
    void Render(const Qv_RenderOptions& options = {});
    void LayoutCaption();
    // Composes an area again from the background and the canvases. While the host is suspended or gathering, the area
    // is kept for later.
    void PaintRect(const Qv_RectF& rect, bool present = true);
    // The same through the repaint queue.
    void Invalidate(const Qv_RectF& rect, Qv_InvalidateMode mode = Qv_InvalidateMode::Append);
    // Copies the back buffer, by default all of it, to the screen. A layered window can only take all of it.
    void Present(const std::optional<Qv_RectF>& rect = std::nullopt);
    bool IsSuspended() const { return suspensions_ > 0; }
    bool IsGathering() const { return gatherScopes_ > 0; }
    // Paints what has been gathered now, without waiting for the frame to be due.
    void FlushFrame();
    void FlushFrameIfDue();

    // For an attached host only. A change of size replaces the back buffer.
    HDC WindowDC() const { return windowDC_; }
    HDC BackDC() const { return back_->Dc(); }
    Gdiplus::Graphics& BackGraphics() const { return back_->Graphics(); }
    const Qv_MemoryDib& BackBuffer() const { return *back_; }

    // Callbacks; an empty one unbinds. Each is called through a copy, so it may rebind itself or
    // destroy controls, the window or the host.
    void SetBackgroundPainter(Qv_BackgroundPainter painter) { backgroundPainter_ = std::move(painter); }
    void SetMessageHook(Qv_MessageHook hook) { messageHook_ = std::move(hook); }
    void SetSizeHandler(Qv_SizeHandler handler) { sizeHandler_ = std::move(handler); }
    void SetMouseDownHandler(Qv_InputHandler handler) { mouseDownHandler_ = std::move(handler); }
    // Names the released control.
    void SetMouseUpHandler(Qv_InputHandler handler) { mouseUpHandler_ = std::move(handler); }
    void SetClickHandler(Qv_InputHandler handler) { clickHandler_ = std::move(handler); }
    void SetDoubleClickHandler(Qv_InputHandler handler) { doubleClickHandler_ = std::move(handler); }
    void SetRightDownHandler(Qv_InputHandler handler) { rightDownHandler_ = std::move(handler); }
    void SetRightUpHandler(Qv_InputHandler handler) { rightUpHandler_ = std::move(handler); }
    void SetMouseLeaveHandler(Qv_InputHandler handler) { mouseLeaveHandler_ = std::move(handler); }
    void SetMouseEnterHandler(Qv_InputHandler handler) { mouseEnterHandler_ = std::move(handler); }
    void SetFocusGainedHandler(Qv_InputHandler handler) { focusGainedHandler_ = std::move(handler); }
    void SetFocusLostHandler(Qv_InputHandler handler) { focusLostHandler_ = std::move(handler); }

private:
    friend class Qv_Control;
    friend class Qv_Suspension;
    friend class Qv_GatherScope;

    using Clock = std::chrono::steady_clock;

    struct Message {
        UINT code;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct PendingEvent {
        Qv_ControlHandle target;
        Qv_EventPacket packet;
    };
    struct Mnemonic {
        Qv_Control* control;
        int character;
    };
    struct FadeInState {
        explicit FadeInState(Qv_Host* host) : suspension(host) {}

        Qv_Suspension suspension;
        std::unique_ptr<Qv_MemoryDib> look;  // what a layered window shows meanwhile
        int alpha = 0;
    };
    enum class Delivery { Send, Post };

    // host.cpp
    void StoreOptions(const Qv_AttachOptions& options);
    void StripSystemFrame(Qv_CaptionFlags flags);
    void CreateBuffers();
    void CreateCaption();
    void FillMinMaxInfo(MINMAXINFO& info) const;
    void ForgetControl(const Qv_Control& control);
    bool HasCaption(Qv_CaptionFlags flag) const { return Qv_HasFlag(captionFlags_, flag); }
    Qv_RectF WholeWindow() const { return Qv_MakeRectF(0, 0, size_.cx, size_.cy); }

    // host_messages.cpp. A handler without a result lets the message pass on to the previous procedure.
    static LRESULT CALLBACK WindowProc(HWND window, UINT code, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleWindowMessage(const Message& message);
    std::optional<LRESULT> HandleLibraryMessage(const Message& message);
    void HandleSize(WPARAM kind);
    void HandleActivate(const Message& message);
    LRESULT HandleSetText(const Message& message);
    LRESULT HandleControlMoved(Qv_Control& control, bool repaint);
    Qv_Control* OwnControl(Qv_ControlHandle handle) const;
    LRESULT DeliverEvent(const PendingEvent& event, Delivery delivery);
    void RequestRepaint(const Qv_RectF& rect, Qv_InvalidateMode mode, Delivery delivery);

    // host_mouse.cpp
    void RouteMouse(const Message& message);
    bool HandleResizeBorder(const Message& message);
    void RouteCapturedMouse(const Message& message);
    void EndPress(const Qv_Observer<Qv_Control>& pressed, const Message& message);
    void PressOnNothing(const Message& message);
    void PressOnControl(const Qv_Observer<Qv_Control>& hit, const Message& message);
    void FocusByPress(const Qv_Observer<Qv_Control>& hit, const Message& message);
    void Enter(const Qv_Observer<Qv_Control>& control, Qv_ControlHandle from, const Message& message);
    void HandleMouseLeave(const Message& message);
    void ReleaseMouse() const;
    void Raise(const Qv_Observer<Qv_Control>& control, const Qv_EventPacket& event, Qv_InputHandler Qv_Host::*callback,
               const Message& message);
    void Notify(Qv_InputHandler Qv_Host::*callback, Qv_Control* control, const Message& message);

    // host_keyboard.cpp
    void HandleKeyDown(const Message& message);
    bool HandleSysChar(const Message& message);
    void FocusNextControl();

    // host_painting.cpp
    bool IsHoldingRepaints() const { return IsSuspended() || IsGathering() || paintingFrame_; }
    void Compose(const Qv_RectF& rect);
    void PaintFrame(Clock::time_point controlsDueBy);
    void PaintDeferredControls(Clock::time_point dueBy = Clock::time_point::max());
    void ComposeHeldAreas();
    void PresentUnshownAreas();
    bool HasFrameToPaint() const;
    void ScheduleFrame();
    void StopFrameTimer();

    // host_render.cpp
    void ChooseBackground(const Qv_RenderOptions& options);
    bool RenderBackground();
    void RenderControls(bool notify);
    void DrawBackgroundImage(Qv_BackBuffer& buffer) const;

    // host_animation.cpp
    std::optional<LRESULT> HandleClose();
    Qv_AnimatedWindow AsAnimatedWindow() const;
    void StartFadeIn(std::unique_ptr<Qv_MemoryDib> oldLook);
    static void CALLBACK FadeInTimerProc(HWND window, UINT, UINT_PTR, DWORD);
    void OnFadeInTimer();
    void StopFadeIn();

    HWND window_ = nullptr;
    Qv_ControlHandle handle_ = 0;
    WNDPROC previousWndProc_ = nullptr;
    SIZE size_ = {};
    bool detaching_ = false;

    Qv_CaptionFlags captionFlags_ = Qv_CaptionFlags::None;
    Qv_FrameStyle frameStyle_ = Qv_FrameStyle::Rounded;
    std::optional<int> layeredAlpha_;
    std::shared_ptr<Gdiplus::Bitmap> backgroundImage_;  // shared with the hosts that borrow it
    COLORREF backgroundColor_ = 0;
    COLORREF shadowColor_ = 0;
    Qv_ImageMode imageMode_ = Qv_ImageMode::Natural;
    RECT nineGridCentre_ = {};
    HWND skinSource_ = nullptr;
    HCURSOR cursor_ = nullptr;
    bool sizable_ = false;
    bool draggable_ = false;
    bool fadeEdges_ = true;
    bool fadeIn_ = true;
    bool blur_ = false;

    Qv_ControlList topLevel_;
    Qv_ControlList controls_;  // every created control, also those that Unlink took out of the tree
    Qv_Control* focused_ = nullptr;
    Qv_Control* hovered_ = nullptr;
    Qv_Control* pressed_ = nullptr;
    Qv_Control* focusCue_ = nullptr;
    bool captured_ = false;
    bool trackingLeave_ = false;
    std::vector<Mnemonic> mnemonics_;
    std::unique_ptr<Qv_Control> icon_;
    std::unique_ptr<Qv_Control> title_;
    std::vector<std::unique_ptr<Qv_Control>> captionButtons_;
    std::optional<Qv_Tooltip> tooltip_;

    // Any process can send a window message, so the library's carry a ticket and the payloads stay here.
    LPARAM lastTicket_ = 0;
    std::unordered_map<LPARAM, PendingEvent> pendingEvents_;
    std::unordered_map<LPARAM, Qv_RectF> pendingAreas_;

    HDC windowDC_ = nullptr;
    std::shared_ptr<Qv_BackBuffer> back_;       // shared with a composition or an animation under way
    std::unique_ptr<Qv_MemoryDib> background_;  // the rendered window without its controls
    Qv_RegionPtr clipRegion_;
    Qv_RepaintQueue repaintQueue_{*this};

    int suspensions_ = 0;
    int gatherScopes_ = 0;
    Qv_DirtyAreas heldAreas_;     // still to compose
    Qv_DirtyAreas unshownAreas_;  // composed, still to present
    std::vector<Qv_Observer<Qv_Control>> deferredControls_;
    bool paintingFrame_ = false;
    bool frameTimerRunning_ = false;
    Clock::time_point nextFrameTime_;

    Qv_CloseAnimation closeAnimation_ = Qv_CloseAnimation::None;
    bool closing_ = false;
    bool leftTransparent_ = false;
    std::unique_ptr<FadeInState> fade_;

    Qv_BackgroundPainter backgroundPainter_;
    Qv_MessageHook messageHook_;
    Qv_SizeHandler sizeHandler_;
    Qv_InputHandler mouseDownHandler_;
    Qv_InputHandler mouseUpHandler_;
    Qv_InputHandler clickHandler_;
    Qv_InputHandler doubleClickHandler_;
    Qv_InputHandler rightDownHandler_;
    Qv_InputHandler rightUpHandler_;
    Qv_InputHandler mouseLeaveHandler_;
    Qv_InputHandler mouseEnterHandler_;
    Qv_InputHandler focusGainedHandler_;
    Qv_InputHandler focusLostHandler_;
};
