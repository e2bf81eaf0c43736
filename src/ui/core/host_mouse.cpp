// Routing the mouse to controls, and moving and sizing a window that has no system frame.
#include "ui/core/host.h"
#include "ui/core/window_utils.h"

namespace {

constexpr int kCaptionHeight = 30;
constexpr int kNearBand = 8;  // along the top and the left
constexpr int kFarBand = 10;  // along the bottom and the right, and in the corners

struct ResizeEdge {
    int code = 0;  // WMSZ_*, or 0 for none
    LPCWSTR cursor = nullptr;
};

ResizeEdge GetResizeEdge(int x, int y, SIZE size) {
    const bool atRight = size.cx - x < kFarBand;
    if (y < kNearBand) {
        if (x < kFarBand) return {WMSZ_TOPLEFT, IDC_SIZENWSE};
        return atRight ? ResizeEdge{WMSZ_TOPRIGHT, IDC_SIZENESW} : ResizeEdge{WMSZ_TOP, IDC_SIZENS};
    }
    if (size.cy - y < kFarBand) {
        if (x < kFarBand) return {WMSZ_BOTTOMLEFT, IDC_SIZENESW};
        return atRight ? ResizeEdge{WMSZ_BOTTOMRIGHT, IDC_SIZENWSE} : ResizeEdge{WMSZ_BOTTOM, IDC_SIZENS};
    }
    if (x < kNearBand) return {WMSZ_LEFT, IDC_SIZEWE};
    return atRight ? ResizeEdge{WMSZ_RIGHT, IDC_SIZEWE} : ResizeEdge{};
}

// Returns when the button is released.
void DragWindow(HWND window) {
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void ToggleMaximized(HWND window) {
    PostMessageW(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
    DragWindow(window);
}

Qv_Control* ControlAt(const Qv_Host& host, LPARAM position) {
    return Qv_HitTest(host.TopLevelControls(), Qv_LowWord(position), Qv_HighWord(position));
}

LPARAM AsLParam(const Qv_Observer<Qv_Control>& control) {
    return static_cast<LPARAM>(Qv_HandleOf(control.Get()));
}

}  // namespace

void Qv_Host::RouteMouse(const Message& message) {
    if (IsSuspended() || HandleResizeBorder(message)) return;
    if (captured_) return RouteCapturedMouse(message);

    const Qv_Observer self(this);
    const Qv_Observer hit(ControlAt(*this, message.lParam));
    if (hovered_ && hovered_ != hit.Get() && hovered_->Visible()) {
        Raise(hovered_, {QVE_MOUSE_LEAVE, message.wParam, AsLParam(hit)}, &Qv_Host::mouseLeaveHandler_, message);
        if (!self) return;
    }
    switch (message.code) {
        case WM_LBUTTONDOWN:
            Qv_FocusHostWindow(window_);
            if (self) hit ? PressOnControl(hit, message) : PressOnNothing(message);
            break;
        case WM_MOUSEMOVE:
            if (hit.Get() != hovered_) Enter(hit, Qv_HandleOf(hovered_), message);
            break;
        case WM_RBUTTONDOWN: Notify(&Qv_Host::rightDownHandler_, hit.Get(), message); break;
        case WM_RBUTTONUP: Notify(&Qv_Host::rightUpHandler_, hit.Get(), message); break;
    }
    Qv_DispatchEvent(hit.Get(), message.code, message.wParam, message.lParam);
    if (self) hovered_ = hit.Get();
}

bool Qv_Host::HandleResizeBorder(const Message& message) {
    const bool isPress = message.code == WM_LBUTTONDOWN;
    if (!sizable_ || captured_ || (!isPress && message.code != WM_MOUSEMOVE) || IsZoomed(window_)) return false;
    const ResizeEdge edge = GetResizeEdge(Qv_LowWord(message.lParam), Qv_HighWord(message.lParam), size_);
    if (edge.code == 0) return false;

    ::SetCursor(LoadCursorW(nullptr, edge.cursor));
    const Qv_Observer self(this);
    Qv_DispatchEvent(hovered_, QVE_MOUSE_LEAVE);
    if (!self) return true;
    hovered_ = nullptr;
    if (isPress) SendMessageW(window_, WM_SYSCOMMAND, SC_SIZE + edge.code, 0);
    return true;
}

void Qv_Host::RouteCapturedMouse(const Message& message) {
    const Qv_Observer self(this);
    const Qv_Observer pressed(pressed_);
    Qv_DispatchEvent(pressed_, message.code, pressed_->GetHandle(), message.lParam);
    // A message loop inside the handler may have seen the press to its end.
    if (self && message.code == WM_LBUTTONUP && pressed_ == pressed.Get()) EndPress(pressed, message);
}

void Qv_Host::EndPress(const Qv_Observer<Qv_Control>& pressed, const Message& message) {
    const Qv_Observer self(this);
    Notify(&Qv_Host::mouseUpHandler_, pressed.Get(), message);
    if (!self) return;
    // The press is over before the click is told: its handler may pump messages for minutes, and the mouse must reach
    // the other controls meanwhile.
    const Qv_Observer hit(ControlAt(*this, message.lParam));
    captured_ = false;
    pressed_ = nullptr;
    hovered_ = hit.Get();
    ReleaseMouse();

    if (!pressed) return;
    const Qv_ControlHandle handle = pressed->GetHandle();
    if (hit.Get() == pressed.Get()) {
        Raise(pressed, {QVE_CLICK, handle, message.lParam}, &Qv_Host::clickHandler_, message);
    } else if (pressed->Visible()) {
        Raise(pressed, {QVE_MOUSE_LEAVE, message.wParam, AsLParam(hit)}, &Qv_Host::mouseLeaveHandler_, message);
        if (self) Enter(hit, handle, message);
    }
}

void Qv_Host::PressOnNothing(const Message& message) {
    if (message.wParam != QV_DOUBLE_CLICK_WPARAM) {
        if (draggable_) DragWindow(window_);
    } else if (Qv_HighWord(message.lParam) < kCaptionHeight && HasCaption(Qv_CaptionFlags::Maximize)) {
        ToggleMaximized(window_);
    }
}

// While `hit` lives, so does its host.
void Qv_Host::PressOnControl(const Qv_Observer<Qv_Control>& hit, const Message& message) {
    const bool isDoubleClick = message.wParam == QV_DOUBLE_CLICK_WPARAM;
    const bool wantsCapture = Qv_DispatchEvent(hit.Get(), QVE_QUERY_CAPTURE) != QV_NOT_HANDLED;
    if (!hit) return;
    if (!wantsCapture && !hit->Focusable()) {
        if (isDoubleClick && hit.Get() == title_.get() && HasCaption(Qv_CaptionFlags::Maximize)) {
            ToggleMaximized(window_);
        }
        if (hit && draggable_) DragWindow(window_);
        return;
    }

    Notify(&Qv_Host::mouseDownHandler_, hit.Get(), message);
    if (!hit) return;
    captured_ = true;
    pressed_ = hit.Get();
    if (hit->Focusable() && focused_ != hit.Get()) FocusByPress(hit, message);
    if (hit && isDoubleClick) Notify(&Qv_Host::doubleClickHandler_, hit.Get(), message);
    if (hit && captured_) SetCapture(window_);
}

void Qv_Host::FocusByPress(const Qv_Observer<Qv_Control>& hit, const Message& message) {
    const Qv_Observer old(std::exchange(focused_, hit.Get()));
    focusCue_ = nullptr;
    Raise(old, {QVE_FOCUS_LOST, message.wParam, AsLParam(hit)}, &Qv_Host::focusLostHandler_, message);
    if (hit) Raise(hit, {QVE_FOCUS_GAINED, message.wParam, AsLParam(old)}, &Qv_Host::focusGainedHandler_, message);
}

void Qv_Host::Enter(const Qv_Observer<Qv_Control>& control, Qv_ControlHandle from, const Message& message) {
    Raise(control, {QVE_MOUSE_ENTER, message.wParam, static_cast<LPARAM>(from)}, &Qv_Host::mouseEnterHandler_, message);
    if (control) SetControlTooltip(control.Get());
}

void Qv_Host::HandleMouseLeave(const Message& message) {
    const Qv_Observer self(this);
    trackingLeave_ = false;
    ReleaseMouse();
    if (!self || !hovered_) return;
    Raise(hovered_, {QVE_MOUSE_LEAVE, message.wParam, message.lParam}, &Qv_Host::mouseLeaveHandler_, {});
    if (self) hovered_ = nullptr;
}

void Qv_Host::ReleaseMouse() const {
    if (GetCapture() == window_) ReleaseCapture();
}

// Tells the control, then the callback.
void Qv_Host::Raise(const Qv_Observer<Qv_Control>& control, const Qv_EventPacket& event,
                    Qv_InputHandler Qv_Host::*callback, const Message& message) {
    const Qv_Observer self(this);
    Qv_DispatchEvent(control.Get(), event.code, event.wParam, event.lParam);
    if (self) Notify(callback, control.Get(), message);
}

void Qv_Host::Notify(Qv_InputHandler Qv_Host::*callback, Qv_Control* control, const Message& message) {
    if (const Qv_InputHandler handler = this->*callback) {
        handler({window_, control, message.wParam, message.lParam, control ? control->Kind() : Qv_ControlKind::None});
    }
}
