#include "ui/core/control.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

#include "ui/core/color.h"
#include "ui/core/host.h"

namespace {

// Never freed: controls with static storage leave it while the process ends.
std::unordered_map<Qv_ControlHandle, Qv_Control*>& LivingControls() {
    static auto& controls = *new std::unordered_map<Qv_ControlHandle, Qv_Control*>;
    return controls;
}

bool IsWithin(const Qv_Control* control, const Qv_Control& ancestor) {
    while (control && control != &ancestor) control = control->GetParent();
    return control != nullptr;
}

const Qv_ControlList& SiblingsOf(const Qv_Control& control) {
    return control.GetParent() ? control.GetParent()->Children() : control.Host()->TopLevelControls();
}

}  // namespace

Qv_ControlHandle Qv_NewHandle() {
    // Above every key state and every timer id that a program would choose by hand.
    static Qv_ControlHandle last = 0x100000;
    return last += 4;
}

Qv_Control* Qv_ControlFromHandle(Qv_ControlHandle handle) {
    const auto found = LivingControls().find(handle);
    return found == LivingControls().end() ? nullptr : found->second;
}

Qv_Control::~Qv_Control() {
    Destroy();
}

Qv_ControlHandle Qv_Control::Create(Qv_Parent parent, const Qv_RectF& rect, Qv_ControlKind kind,
                                    const Qv_ControlOptions& options) {
    if (IsCreated()) return handle_;
    Qv_Host* host = parent.control ? parent.control->Host() : Qv_HostFromWindow(parent.window);
    if (!host || host->detaching_) return 0;

    handle_ = Qv_NewHandle();
    LivingControls()[handle_] = this;
    BeginLife();
    state_ = {.host = host,
              .parent = parent.control,
              .kind = kind,
              .rect = rect,
              .visible = options.visible,
              .focusable = options.focusable,
              .autoRedraw = true,
              .alpha = kFullAlpha,
              .cursor = options.cursor,
              .tag = std::move(state_.tag),
              .bindings = std::move(state_.bindings),
              .canvas = std::make_shared<Qv_Canvas>(rect),
              .transitionInterval = options.transitionInterval,
              .transitionFrames = options.transitionFrames,
              .transitionKind = options.transitionKind};
    host->controls_.push_back(this);
    Siblings().push_back(this);
    if (parent.control) Invalidate();

    const Qv_Observer self(this);
    for (const UINT code : {WM_CREATE, WM_PAINT}) {
        SendEvent(code, reinterpret_cast<WPARAM>(&Canvas()), reinterpret_cast<LPARAM>(&CanvasGraphics()));
        if (!self) return 0;
    }
    return handle_;
}

void Qv_Control::Destroy() {
    if (!IsCreated()) return;
    const Qv_Observer self(this);
    // A handler may come back here; that call finishes the job without a second WM_DESTROY.
    const bool first = !std::exchange(state_.destroying, true);
    state_.visible = false;
    Invalidate();
    const auto destroyChildren = [&] {
        while (self && !children_.empty()) children_.front()->Destroy();
    };
    destroyChildren();
    if (self && first) HandleMessage(WM_DESTROY, 0, 0);
    destroyChildren();
    if (self) Release();
}

void Qv_Control::Release() {
    StopTimer();
    StopTransitionTimer();
    Unlink();
    state_.host->ForgetControl(*this);
    LivingControls().erase(std::exchange(handle_, 0));
    EndLife();
    // What a binding has captured may own this very object, so it goes last.
    std::exchange(state_, {});
}

LRESULT Qv_Control::HandleMessage(UINT, WPARAM, LPARAM) {
    return QV_NOT_HANDLED;
}

HWND Qv_Control::GetHostWindow() const {
    return state_.host ? state_.host->Window() : nullptr;
}

Qv_ControlList& Qv_Control::Siblings() {
    return state_.parent ? state_.parent->children_ : state_.host->topLevel_;
}

void Qv_Control::SetParent(Qv_Parent parent) {
    if (!IsCreated() || parent.control == state_.parent) return;
    if (parent.control && (parent.control->Host() != Host() || IsWithin(parent.control, *this))) return;
    Unlink();
    state_.parent = parent.control;
    Siblings().push_back(this);
    Invalidate();
}

void Qv_Control::SetZOrder(Qv_ZOrder position, bool redraw) {
    if (!IsCreated()) return;
    Unlink();
    Qv_ControlList& siblings = Siblings();
    siblings.insert(position == Qv_ZOrder::Bottom ? siblings.begin() : siblings.end(), this);
    if (redraw) Invalidate();
}

void Qv_Control::Unlink() {
    if (IsCreated()) std::erase(Siblings(), this);
}

void Qv_Control::Move(std::optional<int> x, std::optional<int> y, std::optional<int> width, std::optional<int> height,
                      bool redraw) {
    const Qv_RectF from = Rect();
    const Qv_RectF to =
        Qv_MakeRectF(x.value_or(Left()), y.value_or(Top()), width.value_or(Width()), height.value_or(Height()));
    if (to == from) return;
    state_.previousRect = from;
    state_.rect = to;
    if (!IsCreated()) return;
    OffsetDescendants(std::trunc(to.x - from.x), std::trunc(to.y - from.y));

    if (to.width != from.width || to.height != from.height) {
        state_.canvas = std::make_shared<Qv_Canvas>(to);
        const Qv_Observer self(this);
        for (const UINT code : {QVE_RESIZED, UINT{WM_PAINT}}) {
            SendEvent(code, Width(), Height());
            if (!self) return;
        }
    }
    SendMessageW(GetHostWindow(), QVM_CONTROL_MOVED, handle_, redraw && Visible());
}

void Qv_Control::OffsetDescendants(float dx, float dy) {
    for (Qv_Control* child : children_) {
        child->state_.rect.x += dx;
        child->state_.rect.y += dy;
        child->OffsetDescendants(dx, dy);
    }
}

void Qv_Control::SetRect(const Qv_RectF& rect) {
    Move(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
         static_cast<int>(rect.height));
}

void Qv_Control::SetLeft(int x) {
    if (static_cast<float>(x) != Rect().x) Move(x, {});
}

void Qv_Control::SetTop(int y) {
    if (static_cast<float>(y) != Rect().y) Move({}, y);
}

void Qv_Control::SetWidth(int width) {
    if (static_cast<float>(width) != Rect().width) Move({}, {}, width);
}

void Qv_Control::SetHeight(int height) {
    if (static_cast<float>(height) != Rect().height) Move({}, {}, {}, height);
}

void Qv_Control::SetVisible(bool visible) {
    if (std::exchange(state_.visible, visible) == visible) return;
    const Qv_Observer self(this);
    SendEvent(visible ? QVE_SHOWN : QVE_HIDDEN);
    if (self) Invalidate();
}

void Qv_Control::SetDisabled(bool disabled) {
    if (std::exchange(state_.disabled, disabled) == disabled) return;
    const Qv_Observer self(this);
    OnDisabledChanged();
    const bool hadFocus = self && HasFocus();
    if (!self) return;
    if (hadFocus) {
        Host()->MarkFocused(nullptr);
        PostEvent(QVE_FOCUS_LOST);
    }
    PostEvent(QVE_MOUSE_LEAVE);
    Invalidate();
}

bool Qv_Control::HasFocus() {
    const Qv_Observer self(this);
    const LRESULT answer = SendEvent(QVE_QUERY_FOCUS);
    return answer == QV_NOT_HANDLED ? self && Host()->Focused() == this : answer == 1;
}

bool Qv_Control::HasFocusCue() const {
    return IsCreated() && Host()->FocusCue() == this;
}

void Qv_Control::SetAlpha(int alpha, bool redraw) {
    state_.alpha = alpha;
    const Qv_Observer self(this);
    SendEvent(QVE_ALPHA_CHANGED, 0, alpha);
    if (self && redraw) Invalidate();
}

void Qv_Control::SetTooltipText(std::string text, bool apply) {
    state_.tooltipText = std::move(text);
    if (apply) ApplyTooltip(state_.tooltipText);
}

void Qv_Control::ApplyTooltip(const std::string& text) {
    if (IsCreated()) Host()->SetControlTooltip(this, text);
}

bool Qv_Control::SetMnemonic(int character) {
    return IsCreated() && SendMessageW(GetHostWindow(), QVM_SET_MNEMONIC, handle_, character) == 1;
}

void Qv_Control::BindEvent(UINT code, Qv_EventHandler handler) {
    const auto bound = std::ranges::find(state_.bindings, code, [](const auto& binding) { return binding.first; });
    if (bound == state_.bindings.end()) {
        state_.bindings.emplace_back(code, std::move(handler));
    } else {
        bound->second = std::move(handler);
    }
}

LRESULT Qv_Control::SendEvent(UINT code, WPARAM wParam, LPARAM lParam) {
    return IsCreated() ? Host()->DeliverEvent({handle_, {code, wParam, lParam}}, Qv_Host::Delivery::Send) : 0;
}

bool Qv_Control::PostEvent(UINT code, WPARAM wParam, LPARAM lParam) {
    return IsCreated() && Host()->DeliverEvent({handle_, {code, wParam, lParam}}, Qv_Host::Delivery::Post);
}

bool Qv_Control::StartTimer(UINT milliseconds) {
    return IsCreated() && SetTimer(GetHostWindow(), handle_, milliseconds, nullptr);
}

void Qv_Control::StopTimer() {
    if (IsCreated()) KillTimer(GetHostWindow(), handle_);
}

LRESULT Qv_DispatchEvent(Qv_Control* control, UINT code, WPARAM wParam, LPARAM lParam) {
    const Qv_Observer target(control);
    if (!target) return 0;
    const LRESULT answer = target->HandleMessage(code, wParam, lParam);
    if (!target) return answer;

    const bool isDoubleClick = code == WM_LBUTTONDOWN && wParam == QV_DOUBLE_CLICK_WPARAM;
    const auto& bindings = target->state_.bindings;
    const auto bound = std::ranges::find_if(bindings, [&](const auto& binding) {
        return binding.first == WM_LBUTTONDBLCLK ? isDoubleClick : binding.first == code;
    });
    if (bound != bindings.end() && bound->second) {
        // A copy, because the handler may rebind its code or destroy the control.
        const Qv_EventHandler handler = bound->second;
        handler({target->GetParent(), *target, code, wParam, lParam});
    }
    return answer;
}

LRESULT Qv_SendEventTo(Qv_ControlHandle control, UINT code, WPARAM wParam, LPARAM lParam) {
    Qv_Control* target = Qv_ControlFromHandle(control);
    return target ? target->SendEvent(code, wParam, lParam) : 0;
}

Qv_Control* Qv_HitTest(const Qv_ControlList& controls, int x, int y) {
    for (Qv_Control* control : controls | std::views::reverse) {
        if (control->Visible() && !control->Disabled() && Qv_PointInRect(control->Rect(), x, y)) {
            Qv_Control* descendant = Qv_HitTest(control->Children(), x, y);
            return descendant ? descendant : control;
        }
    }
    return nullptr;
}

Qv_Control* Qv_FindNextControl(HWND window, Qv_Control* parent, Qv_Control* previous,
                               std::optional<Qv_ControlKind> kind) {
    const Qv_Host* host = Qv_HostFromWindow(window);
    if (previous ? !previous->IsCreated() : !parent && !host) return nullptr;
    const Qv_ControlList& list = previous ? SiblingsOf(*previous)
                                 : parent ? parent->Children()
                                          : host->TopLevelControls();
    bool reached = previous == nullptr;
    for (Qv_Control* control : list) {
        if (reached && (!kind || control->Kind() == kind)) return control;
        reached = reached || control == previous;
    }
    return nullptr;
}
