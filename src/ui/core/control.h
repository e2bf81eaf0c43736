// The base of every windowless control. A control paints into a canvas of its own, which its host composes.
// Rectangles are in the host window's client coordinates, for children too; the canvas starts at (0, 0).
//
// Whatever reaches a handler (SendEvent, Redraw, Move, SetVisible ...) may destroy the control: to go on afterwards,
// hold a Qv_Observer on it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/events.h"
#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"
#include "ui/core/observer.h"

class Qv_Control;
class Qv_Host;

// Siblings in drawing order: the first lies at the bottom.
using Qv_ControlList = std::vector<Qv_Control*>;

enum class Qv_ControlKind {
    None = 0,
    CaptionButton = 1,
    Button = 2,
    Label = 3,
    ImageBox = 4,
    ListView = 8,
    EditBox = 9,
    CheckBox = 10,
    ProgressBar = 12,
    ComboBox = 15,
    ScrollBar = 19,
    MenuItem = 20,
    GlowButton = 23,
};

// Any other value draws nothing while the transition runs.
enum class Qv_TransitionKind { CrossFade = 0, SlideDown = 1, SlideUp = 2, SlideRight = 3, SlideLeft = 4 };

enum class Qv_ZOrder { Top = 1, Bottom = 2 };

// What a control is created on: a window with a host, or another control.
struct Qv_Parent {
    Qv_Parent(HWND hostWindow) : window(hostWindow) {}
    Qv_Parent(Qv_Control* parent) : control(parent) {}
    Qv_Parent(Qv_Control& parent) : control(&parent) {}

    HWND window = nullptr;
    Qv_Control* control = nullptr;
};

struct Qv_ControlOptions {
    bool visible = true;
    bool focusable = true;
    HCURSOR cursor = nullptr;  // none leaves the host's
    int transitionInterval = 0;
    int transitionFrames = 0;
    Qv_TransitionKind transitionKind = Qv_TransitionKind::CrossFade;
};

// A control's own pixels. At least 1 by 1, so that even an empty control can measure text.
struct Qv_Canvas {
    explicit Qv_Canvas(const Qv_RectF& rect);

    Gdiplus::Bitmap bitmap;
    Gdiplus::Graphics graphics;
};

// One paint of a control's canvas, from construction to destruction:
//
//     Qv_PaintContext paint(*this);
//     if (!paint) return;
//     Qv_FillRect(paint.Graphics(), paint.Rect(), color);
//
// A clearing paint starts on a transparent canvas, and its end shows the result, through a transition if the control
// has one set. A paint that does not clear shows nothing: the control calls Invalidate when it is done.
class Qv_PaintContext {
public:
    // `rect` is in canvas coordinates, by default the whole canvas.
    explicit Qv_PaintContext(Qv_Control& control, bool clear = true, std::optional<Qv_RectF> rect = std::nullopt);
    ~Qv_PaintContext();
    Qv_PaintContext(const Qv_PaintContext&) = delete;
    Qv_PaintContext& operator=(const Qv_PaintContext&) = delete;

    // False for a control that is not created; nothing else may be used then.
    explicit operator bool() const { return static_cast<bool>(control_); }

    Gdiplus::Graphics& Graphics() const { return canvas_->graphics; }
    Gdiplus::Bitmap& Canvas() const { return canvas_->bitmap; }
    const Qv_RectF& Rect() const { return rect_; }
    bool Clears() const { return clear_; }
    Qv_Host& Host() const;

private:
    Qv_Observer<Qv_Control> control_;
    Qv_Observer<Qv_Host> host_;
    std::shared_ptr<Qv_Canvas> canvas_;
    Qv_RectF rect_;
    bool clear_;
};

// What QVE_PAINT_TRANSITION points to, for the length of the event.
struct Qv_ComposeContext {
    HDC backDC;
    Gdiplus::Graphics* backGraphics;
    HDC scratchDC;
    Gdiplus::Graphics* scratchGraphics;
    Gdiplus::Bitmap* canvas;
    Gdiplus::Bitmap* snapshot;  // the old look; may be null
    Qv_RectF rect;
    Qv_RectF clip;
    int frame;
    int frameCount;
};

class Qv_Control : public Qv_Observable {
public:
    Qv_Control() = default;
    // Destroys the control, too late for WM_DESTROY to reach a derived class. A class that needs the message for more
    // than its members' destructors do calls Destroy in its own destructor.
    virtual ~Qv_Control();

    // Joins the parent's children at the top, and sends WM_CREATE and WM_PAINT. Gives 0 for a parent without a host,
    // and the existing handle for a control that is already created.
    Qv_ControlHandle Create(Qv_Parent parent, const Qv_RectF& rect, Qv_ControlKind kind,
                            const Qv_ControlOptions& options = {});
    // Destroys the descendants too, and ends timers, bindings and posted events. The object can be created again.
    void Destroy();

    // The class handler, which sees every event before a bound handler does.
    virtual LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam);

    // Place in the tree.
    bool IsCreated() const { return handle_ != 0; }
    Qv_ControlHandle GetHandle() const { return handle_; }
    Qv_ControlKind Kind() const { return state_.kind; }
    Qv_Host* Host() const { return state_.host; }
    HWND GetHostWindow() const;
    Qv_Control* GetParent() const { return state_.parent; }
    const Qv_ControlList& Children() const { return children_; }
    // Null or the host window makes the control top-level. A descendant or a control of another host is refused.
    void SetParent(Qv_Parent parent);
    void SetZOrder(Qv_ZOrder position = Qv_ZOrder::Top, bool redraw = true);
    // Takes the control out of its sibling list, so that it is neither drawn nor hit.
    void Unlink();

    // Geometry. Descendants move along; a new size makes a new canvas and sends QVE_RESIZED and WM_PAINT.
    void Move(std::optional<int> x, std::optional<int> y, std::optional<int> width = std::nullopt,
              std::optional<int> height = std::nullopt, bool redraw = true);
    void SetRect(const Qv_RectF& rect);
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int width);
    void SetHeight(int height);
    const Qv_RectF& Rect() const { return state_.rect; }
    const Qv_RectF& PreviousRect() const { return state_.previousRect; }
    int Left() const { return static_cast<int>(Rect().x); }
    int Top() const { return static_cast<int>(Rect().y); }
    int Width() const { return static_cast<int>(Rect().width); }
    int Height() const { return static_cast<int>(Rect().height); }

    // State.
    void SetVisible(bool visible);
    bool Visible() const { return state_.visible; }
    void SetDisabled(bool disabled);
    bool Disabled() const { return state_.disabled; }
    void SetFocusable(bool focusable) { state_.focusable = focusable; }
    bool Focusable() const { return state_.focusable; }
    bool HasFocus();
    // Whether the focus came by keyboard, so that the control should draw its dashed cue.
    bool HasFocusCue() const;
    void SetAlpha(int alpha, bool redraw = true);
    int Alpha() const { return state_.alpha; }
    void SetCursor(HCURSOR cursor) { state_.cursor = cursor; }
    // Takes a system cursor id such as IDC_HAND.
    void SetCursor(LPCWSTR cursorId) { SetCursor(LoadCursorW(nullptr, cursorId)); }
    HCURSOR Cursor() const { return state_.cursor; }
    void SetTag(std::string tag) { state_.tag = std::move(tag); }
    const std::string& Tag() const { return state_.tag; }
    void SetTooltipText(std::string text, bool apply = false);
    const std::string& TooltipText() const { return state_.tooltipText; }
    void ApplyTooltip(const std::string& text);
    // Alt and this character click the control; 0 removes the mnemonic. False when the control is not created.
    bool SetMnemonic(int character);

    // Events. A handler bound to WM_LBUTTONDBLCLK runs for the WM_LBUTTONDOWN that stands for a double click.
    void BindEvent(UINT code, Qv_EventHandler handler);
    LRESULT SendEvent(UINT code, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostEvent(UINT code, WPARAM wParam = 0, LPARAM lParam = 0);
    // The control's one timer, which arrives as WM_TIMER until it is stopped. Starting it again restarts it.
    bool StartTimer(UINT milliseconds);
    void StopTimer();

    // Painting. Redraw has the class paint its canvas now; Invalidate has the host show the canvas again, soon.
    LRESULT Redraw() { return SendEvent(WM_PAINT); }
    void Invalidate();
    void DisableAutoRedraw() { state_.autoRedraw = false; }
    void EnableAutoRedraw() { state_.autoRedraw = true; }
    bool AutoRedraw() const { return state_.autoRedraw; }
    // For a created control only.
    Gdiplus::Graphics& CanvasGraphics() const { return state_.canvas->graphics; }
    Gdiplus::Bitmap& Canvas() const { return state_.canvas->bitmap; }

    // A clearing paint runs a transition when both the frame count and the interval are set. The class sets the count
    // back to 0 on QVE_TRANSITION_FINISHED, or the control goes on being composed as frame 0.
    void SetTransitionFrames(int frames, std::optional<int> interval = std::nullopt);
    int TransitionFrames() const { return state_.transitionFrames; }
    void SetTransitionInterval(int milliseconds) { state_.transitionInterval = milliseconds; }
    int TransitionInterval() const { return state_.transitionInterval; }
    void SetTransitionKind(Qv_TransitionKind kind) { state_.transitionKind = kind; }
    Qv_TransitionKind TransitionKind() const { return state_.transitionKind; }
    int GetTransitionFrame() const { return state_.transitionFrame; }
    // One tick of a running transition.
    void OnTransitionTimer();

protected:
    void SetKind(Qv_ControlKind kind) { state_.kind = kind; }
    virtual void OnBeforePaint(const Qv_PaintContext&) {}
    virtual void OnAfterPaint(const Qv_PaintContext&) {}
    // Runs as soon as the flag has changed, before the focus is dropped.
    virtual void OnDisabledChanged() {}

    // For a control that is dear to paint and often updated: `if (DeferPaint()) return;` at the top of its painting.
    // True while the host gathers repaints; PaintDeferred then runs once, just before a frame is composed. The dearer
    // it was the last time, the more frames it sits out.
    bool DeferPaint();
    virtual void PaintDeferred() { Redraw(); }

private:
    friend class Qv_Host;
    friend class Qv_PaintContext;
    friend class Qv_Composer;
    friend LRESULT Qv_DispatchEvent(Qv_Control*, UINT, WPARAM, LPARAM);

    // Everything that Destroy resets.
    struct State {
        Qv_Host* host = nullptr;
        Qv_Control* parent = nullptr;
        Qv_ControlKind kind = Qv_ControlKind::None;
        Qv_RectF rect;
        Qv_RectF previousRect;
        bool visible = false;
        bool disabled = false;
        bool focusable = false;
        bool autoRedraw = false;
        bool paintDeferred = false;
        std::chrono::steady_clock::time_point nextDeferredPaint;
        bool destroying = false;
        int alpha = 0;
        HCURSOR cursor = nullptr;
        std::string tooltipText;
        std::string tag;
        std::vector<std::pair<UINT, Qv_EventHandler>> bindings;
        // Shared, because a handler may replace them in the middle of a paint or a composition.
        std::shared_ptr<Qv_Canvas> canvas;
        std::shared_ptr<Gdiplus::Bitmap> snapshot;
        int transitionInterval = 0;
        int transitionFrames = 0;
        int transitionFrame = 0;
        Qv_TransitionKind transitionKind = Qv_TransitionKind::CrossFade;
        bool transitionRunning = false;
    };

    Qv_ControlList& Siblings();
    void OffsetDescendants(float dx, float dy);
    void Release();
    bool HasTransition() const { return state_.transitionInterval != 0 && state_.transitionFrames != 0; }
    void KeepOldLook(const Qv_RectF& paintRect);
    void ShowNewLook();
    void StopTransitionTimer();

    Qv_ControlHandle handle_ = 0;
    State state_;
    Qv_ControlList children_;
};

// The deepest visible, enabled control under the point, trying the topmost sibling first.
Qv_Control* Qv_HitTest(const Qv_ControlList& controls, int x, int y);

// Walks one sibling list: the control after `previous`, or else the first child of `parent`, or else the window's
// first top-level control. With a kind, other controls are passed over. Null at the end.
Qv_Control* Qv_FindNextControl(HWND window, Qv_Control* parent = nullptr, Qv_Control* previous = nullptr,
                               std::optional<Qv_ControlKind> kind = std::nullopt);

// 0 for null.
inline Qv_ControlHandle Qv_HandleOf(const Qv_Control* control) {
    return control ? control->GetHandle() : 0;
}

// A fresh handle. The three numbers after it stay free for its owner's timers.
Qv_ControlHandle Qv_NewHandle();
