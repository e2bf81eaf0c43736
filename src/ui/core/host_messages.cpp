// The window procedure of every attached window.
#include "ui/core/host.h"
#include "ui/core/library.h"
#include "ui/core/window_utils.h"

namespace {

void PaintFromBackBuffer(HWND window, HDC windowDC, HDC backDC) {
    PAINTSTRUCT paint{};
    BeginPaint(window, &paint);
    Qv_CopyArea(windowDC, backDC, paint.rcPaint);
    EndPaint(window, &paint);
}

}  // namespace

LRESULT CALLBACK Qv_Host::WindowProc(HWND window, UINT code, WPARAM wParam, LPARAM lParam) {
    const Qv_Observer host(Qv_HostFromWindow(window));
    if (!host) return DefWindowProcW(window, code, wParam, lParam);
    const WNDPROC previous = host->previousWndProc_;

    if (const Qv_MessageHook hook = host->messageHook_) {
        const LRESULT answer = hook(window, code, wParam, lParam);
        // No hook may keep the host from noticing its window's very last message.
        if (answer != QV_NOT_HANDLED && code != WM_NCDESTROY) return answer;
    }
    if (host) {
        if (const std::optional<LRESULT> result = host->HandleWindowMessage({code, wParam, lParam})) return *result;
    }
    return host || IsWindow(window) ? CallWindowProcW(previous, window, code, wParam, lParam) : 0;
}

std::optional<LRESULT> Qv_Host::HandleWindowMessage(const Message& message) {
    const auto [code, wParam, lParam] = message;
    switch (code) {
        case WM_DESTROY:
        case WM_NCDESTROY: Detach(); break;
        case WM_CLOSE: return HandleClose();
        case WM_SIZE: HandleSize(wParam); break;
        case WM_ACTIVATE: HandleActivate(message); break;
        case WM_SETTEXT: return HandleSetText(message);
        case WM_PAINT: {
            // BeginPaint sends messages of its own.
            const std::shared_ptr<Qv_BackBuffer> buffer = back_;
            PaintFromBackBuffer(window_, windowDC_, buffer->Dc());
            break;
        }
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) != window_) break;
            ::SetCursor(hovered_ && hovered_->Cursor() ? hovered_->Cursor() : cursor_);
            return TRUE;
        case WM_GETMINMAXINFO: FillMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
        case WM_STYLECHANGED: Qv_ClearWindowStyleBit(window_, WS_DLGFRAME | WS_BORDER); break;
        case WM_NCCALCSIZE:
            // Leaving the proposed rectangle as it is makes the whole window client area.
            if (wParam) return TRUE;
            break;
        case WM_NCACTIVATE: return TRUE;
        case WM_TIMER: Qv_DispatchEvent(OwnControl(wParam), code, wParam, lParam); break;

        case WM_SYSCHAR:
            if (HandleSysChar(message)) return 0;
            break;
        case WM_KEYDOWN: HandleKeyDown(message); break;
        case WM_KEYUP:
        case WM_CHAR:
        case WM_MOUSEWHEEL:
        case WM_COMMAND:
        case WM_IME_COMPOSITION:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: Qv_DispatchEvent(focused_, code, wParam, lParam); break;

        case WM_MOUSEMOVE:
            if (!trackingLeave_) trackingLeave_ = Qv_TrackMouseLeave(window_);
            [[fallthrough]];
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            tooltip_->Relay(code, wParam, lParam);
            RouteMouse(message);
            break;
        case WM_LBUTTONDBLCLK: SendMessageW(window_, WM_LBUTTONDOWN, QV_DOUBLE_CLICK_WPARAM, lParam); return 0;
        case WM_MOUSELEAVE: HandleMouseLeave(message); break;

        default: return HandleLibraryMessage(message);
    }
    return std::nullopt;
}

std::optional<LRESULT> Qv_Host::HandleLibraryMessage(const Message& message) {
    const auto [code, wParam, lParam] = message;
    switch (code) {
        case QVM_DELIVER_EVENT: {
            const auto found = pendingEvents_.find(lParam);
            if (found == pendingEvents_.end() || found->second.target != wParam) return 0;
            const Qv_EventPacket packet = found->second.packet;
            pendingEvents_.erase(found);
            return Qv_DispatchEvent(OwnControl(wParam), packet.code, packet.wParam, packet.lParam);
        }
        case QVM_INVALIDATE: {
            const auto mode = static_cast<Qv_InvalidateMode>(wParam);
            if (const auto area = pendingAreas_.extract(lParam)) Invalidate(area.mapped(), mode);
            if (mode == Qv_InvalidateMode::PaintNow) return 0;
            break;
        }
        case QVM_SET_MNEMONIC:
            if (Qv_Control* control = OwnControl(wParam)) SetMnemonic(*control, static_cast<int>(lParam));
            return 1;
        case QVM_SET_FOCUS: SetFocus(OwnControl(lParam)); break;
        case QVM_PRESENT:
            if (IsLayered()) Present();
            break;
        case QVM_CONTROL_MOVED: {
            Qv_Control* control = OwnControl(wParam);
            return control ? HandleControlMoved(*control, lParam == 1) : 0;
        }
    }
    return std::nullopt;
}

void Qv_Host::HandleSize(WPARAM kind) {
    const SIZE size = Qv_GetWindowSize(window_);
    if (kind == SIZE_MINIMIZED || (size.cx == size_.cx && size.cy == size_.cy)) return;
    size_ = size;

    const Qv_Observer self(this);
    {
        // The handler's moves would otherwise each be painted into buffers that are about to go.
        const Qv_Suspension suspension(this);
        StopFadeIn();
        if (const Qv_SizeHandler handler = sizeHandler_) handler(window_, size.cx, size.cy);
        if (!self) return;
        CreateBuffers();
        Render({.skipBackgroundNotice = true});
    }
    if (self) FlushFrame();
}

void Qv_Host::HandleActivate(const Message& message) {
    if (LOWORD(message.wParam) != WA_INACTIVE) {
        Qv_DispatchEvent(pressed_, QVE_FOCUS_GAINED, message.wParam, message.lParam);
        return;
    }
    const Qv_Observer self(this);
    Qv_DispatchEvent(hovered_, QVE_MOUSE_LEAVE, message.wParam, message.lParam);
    if (!self || !captured_) return;
    Qv_DispatchEvent(pressed_, QVE_FOCUS_LOST, message.wParam, message.lParam);
    if (!self) return;
    captured_ = false;
    ReleaseMouse();
}

LRESULT Qv_Host::HandleSetText(const Message& message) {
    const Qv_Observer self(this);
    const LRESULT accepted = CallWindowProcW(previousWndProc_, window_, message.code, message.wParam, message.lParam);
    const auto& setTitle = Qv_SuppliedControls().setCaptionTitle;
    if (accepted == TRUE && self && title_ && setTitle) {
        setTitle(*title_, message.lParam ? reinterpret_cast<const wchar_t*>(message.lParam) : L"");
    }
    return accepted;
}

LRESULT Qv_Host::HandleControlMoved(Qv_Control& control, bool repaint) {
    const Qv_Observer self(this);
    // Read first: the handler may move or destroy the control.
    const Qv_RectF from = control.PreviousRect();
    const Qv_RectF to = control.Rect();
    Qv_DispatchEvent(&control, QVE_MOVED);
    if (!self || !repaint) return 1;
    const bool painted = !IsSuspended();
    PaintRect(from, !IsLayered());
    if (self) PaintRect(to);
    return painted;
}

Qv_Control* Qv_Host::OwnControl(Qv_ControlHandle handle) const {
    Qv_Control* control = Qv_ControlFromHandle(handle);
    return control && control->Host() == this ? control : nullptr;
}

LRESULT Qv_Host::DeliverEvent(const PendingEvent& event, Delivery delivery) {
    if (detaching_) return 0;
    const Qv_Observer self(this);
    const LPARAM ticket = ++lastTicket_;
    pendingEvents_.emplace(ticket, event);
    if (delivery == Delivery::Post && PostMessageW(window_, QVM_DELIVER_EVENT, event.target, ticket)) return TRUE;

    const LRESULT answer =
        delivery == Delivery::Send ? SendMessageW(window_, QVM_DELIVER_EVENT, event.target, ticket) : FALSE;
    // Still here if the post failed or the message hook answered instead.
    if (self) pendingEvents_.erase(ticket);
    return answer;
}

void Qv_Host::RequestRepaint(const Qv_RectF& rect, Qv_InvalidateMode mode, Delivery delivery) {
    if (IsHoldingRepaints()) return Invalidate(rect, mode);
    const Qv_Observer self(this);
    const LPARAM ticket = ++lastTicket_;
    pendingAreas_.emplace(ticket, rect);
    const auto wParam = static_cast<WPARAM>(mode);
    // With the message queue full, painting now is better than never.
    if (delivery == Delivery::Post && PostMessageW(window_, QVM_INVALIDATE, wParam, ticket)) return;
    SendMessageW(window_, QVM_INVALIDATE, wParam, ticket);
    if (self) pendingAreas_.erase(ticket);
}
