// Attaching and detaching.
#include "ui/core/host.h"

#include <array>

#include "ui/core/library.h"
#include "ui/core/popup_window.h"
#include "ui/core/window_utils.h"

namespace {

constexpr wchar_t kHostProperty[] = L"Qv_Wnd_Control";

constexpr Qv_RectF kIconRect{11, 11, 16, 16};
constexpr Qv_RectF kFirstTitleRect{0, 9, 0, 18};
constexpr int kFirstButtonMargin = 12;
constexpr int kButtonTop = 7;
constexpr int kButtonHeight = 19;
constexpr int kButtonWidth = 28;
constexpr int kCloseButtonWidth = 39;
constexpr int kTitleTop = 10;
constexpr int kTitleHeight = 20;
constexpr int kTitleLeftAfterIcon = 28;
constexpr int kFrameMargin = 5;

// From right to left.
constexpr std::array kButtonKinds = {
    Qv_CaptionKind::Close, Qv_CaptionKind::Maximize, Qv_CaptionKind::Minimize, Qv_CaptionKind::Menu,
    Qv_CaptionKind::Skin,  Qv_CaptionKind::Feedback, Qv_CaptionKind::Settings,
};

// Looked up here and not through the window property, which is slower and which any process can set.
// Never freed: hosts with static storage leave it while the process ends.
std::unordered_map<HWND, Qv_Host*>& AttachedHosts() {
    static auto& hosts = *new std::unordered_map<HWND, Qv_Host*>;
    return hosts;
}

Qv_CaptionFlags ResolveCaptionFlags(HWND window, Qv_CaptionFlags flags) {
    using enum Qv_CaptionFlags;
    if (Qv_HasFlag(flags, Defaults)) {
        flags = static_cast<Qv_CaptionFlags>(static_cast<unsigned>(flags) & ~static_cast<unsigned>(Defaults));
        flags = flags | Icon | Title | Close;
        if (Qv_HasWindowStyleBit(window, WS_MAXIMIZEBOX)) flags = flags | Maximize;
        if (Qv_HasWindowStyleBit(window, WS_MINIMIZEBOX)) flags = flags | Minimize;
    }
    return flags | Shadow;
}

}  // namespace

Qv_Host* Qv_HostFromWindow(HWND window) {
    const auto found = AttachedHosts().find(window);
    return found == AttachedHosts().end() ? nullptr : found->second;
}

Qv_Host::~Qv_Host() {
    Detach();
}

bool Qv_Host::Attach(HWND window, const Qv_AttachOptions& options) {
    if (!IsWindow(window) || Qv_HostFromWindow(window)) return false;
    Detach();

    window_ = window;
    handle_ = Qv_NewHandle();
    BeginLife();
    StoreOptions(options);
    StripSystemFrame(options.captionFlags);
    size_ = Qv_GetWindowSize(window);
    windowDC_ = GetDC(window);
    CreateBuffers();
    tooltip_.emplace(window);
    AttachedHosts()[window] = this;
    SetPropW(window, kHostProperty, reinterpret_cast<HANDLE>(handle_));
    previousWndProc_ = Qv_ReplaceWindowProc(window, WindowProc);

    const Qv_Observer self(this);
    const Qv_Suspension suspension(this);
    // The system's sizing loop wants the style, although the frame itself stays away.
    if (sizable_) Qv_SetWindowStyleBit(window, WS_THICKFRAME);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (self) CreateCaption();
    if (self) {
        Render({.backgroundImage = options.backgroundImage,
                .backgroundColor = options.backgroundColor,
                .present = Qv_PresentMode::Later});
    }
    // Any other window shows the back buffer with its first WM_PAINT.
    if (self && IsLayered()) Present();
    return static_cast<bool>(self);
}

void Qv_Host::StoreOptions(const Qv_AttachOptions& options) {
    captionFlags_ = ResolveCaptionFlags(window_, options.captionFlags);
    layeredAlpha_ = options.layeredAlpha;
    imageMode_ = options.imageMode;
    frameStyle_ = options.frameStyle;
    fadeIn_ = options.fadeIn;
    sizable_ = options.sizable.value_or(Qv_HasWindowStyleBit(window_, WS_THICKFRAME));
    draggable_ = options.draggable;
    fadeEdges_ = options.fadeEdges;
    blur_ = options.blur ? *options.blur && IsLayered() : Qv_OsMajorVersion() == kBlurOsVersion;
    nineGridCentre_ = options.nineGridCentre;
    skinSource_ = options.skinSource.value_or(skinSource_);
    cursor_ = Qv_DefaultCursor();
}

void Qv_Host::StripSystemFrame(Qv_CaptionFlags flags) {
    Qv_SetWindowStyleBit(window_, flags == Qv_CaptionFlags::None ? WS_POPUP : WS_POPUP | WS_SYSMENU);
    DWORD unwanted = WS_THICKFRAME | WS_DLGFRAME | WS_BORDER;
    if (!HasCaption(Qv_CaptionFlags::Minimize)) unwanted |= WS_MINIMIZEBOX;
    if (!HasCaption(Qv_CaptionFlags::Maximize)) unwanted |= WS_MAXIMIZEBOX;
    Qv_ClearWindowStyleBit(window_, unwanted);
    if (IsLayered()) Qv_SetWindowStyleBit(window_, WS_EX_LAYERED, true);
}

void Qv_Host::CreateBuffers() {
    back_ = std::make_shared<Qv_BackBuffer>(size_.cx, size_.cy);
    background_ = std::make_unique<Qv_MemoryDib>(size_.cx, size_.cy);
    Qv_EnsureScratchBuffer(size_.cx, size_.cy);
}

void Qv_Host::CreateCaption() {
    // The old objects have waited until now, because a detach can come from inside one of their handlers.
    icon_.reset();
    title_.reset();
    captionButtons_.clear();

    const Qv_ControlSupply& supply = Qv_SuppliedControls();
    if (HasCaption(Qv_CaptionFlags::Icon) && supply.createCaptionIcon) {
        icon_ = supply.createCaptionIcon(window_, kIconRect, Qv_GetWindowIcon(window_));
        icon_->SetFocusable(false);
    }
    if (HasCaption(Qv_CaptionFlags::Title) && supply.createCaptionTitle) {
        title_ = supply.createCaptionTitle(window_, kFirstTitleRect, Qv_GetWindowTextAnsi(window_));
    }
    int x = size_.cx - kFirstButtonMargin;
    for (const Qv_CaptionKind kind : kButtonKinds) {
        if (!HasCaption(static_cast<Qv_CaptionFlags>(kind)) || !supply.createCaptionButton) continue;
        const int width = kind == Qv_CaptionKind::Close ? kCloseButtonWidth : kButtonWidth;
        x -= width;
        captionButtons_.push_back(
            supply.createCaptionButton(window_, Qv_MakeRectF(x, kButtonTop, width, kButtonHeight), kind));
    }
}

void Qv_Host::LayoutCaption() {
    const Qv_Observer self(this);
    int x = size_.cx - kFrameMargin - (HasCaption(Qv_CaptionFlags::Close) ? kFirstButtonMargin : 0);
    for (size_t i = 0; self && i < captionButtons_.size(); ++i) {
        x -= kButtonWidth;
        captionButtons_[i]->Move(x, kButtonTop, {}, {}, false);
    }
    if (self && title_) {
        const int left = HasCaption(Qv_CaptionFlags::Icon) ? kTitleLeftAfterIcon : static_cast<int>(kIconRect.x);
        title_->Move(left, kTitleTop, x - left, kTitleHeight, false);
    }
}

void Qv_Host::FillMinMaxInfo(MINMAXINFO& info) const {
    constexpr int kHiddenMargin = 7;  // shadow and border, which a maximised window keeps off the screen
    constexpr POINT kSmallestWindow{36, 38};

    const Qv_WorkArea area = Qv_GetWorkArea();
    info.ptMaxSize = {area.width + 2 * kHiddenMargin, area.height + 2 * kHiddenMargin};
    info.ptMaxPosition = {area.left - kHiddenMargin, area.top - kHiddenMargin};
    info.ptMinTrackSize = kSmallestWindow;
    info.ptMinTrackSize.x += kButtonWidth * static_cast<int>(captionButtons_.size());
    if (HasCaption(Qv_CaptionFlags::Close)) info.ptMinTrackSize.x += kCloseButtonWidth - kButtonWidth;
}

void Qv_Host::Detach() {
    const Qv_Observer self(this);
    if (!self) return;
    detaching_ = true;
    ++suspensions_;
    Qv_ReplaceWindowProc(window_, previousWndProc_);
    // A WM_DESTROY handler may come back here, and that call then finishes the job.
    while (self && !controls_.empty()) (topLevel_.empty() ? controls_ : topLevel_).front()->Destroy();
    if (!self) return;

    StopFadeIn();
    StopFrameTimer();
    ReleaseMouse();
    tooltip_.reset();
    repaintQueue_.Clear();
    pendingEvents_.clear();
    pendingAreas_.clear();
    heldAreas_ = unshownAreas_ = {};
    deferredControls_.clear();
    clipRegion_.reset();
    backgroundImage_.reset();
    background_.reset();
    back_.reset();
    ReleaseDC(window_, std::exchange(windowDC_, nullptr));
    RemovePropW(window_, kHostProperty);
    AttachedHosts().erase(std::exchange(window_, nullptr));
    EndLife();

    handle_ = 0;
    captionFlags_ = Qv_CaptionFlags::None;
    suspensions_ = gatherScopes_ = 0;
    captured_ = trackingLeave_ = paintingFrame_ = closing_ = leftTransparent_ = detaching_ = false;
}

void Qv_Host::ForgetControl(const Qv_Control& control) {
    const bool heldMouse = pressed_ == &control && captured_;
    if (heldMouse) captured_ = false;
    for (Qv_Control** reference : {&pressed_, &focused_, &hovered_, &focusCue_}) {
        if (*reference == &control) *reference = nullptr;
    }
    std::erase_if(mnemonics_, [&](const Mnemonic& mnemonic) { return mnemonic.control == &control; });
    std::erase(controls_, &control);
    // An unlinked child has not been destroyed with its parent.
    for (Qv_Control* other : controls_) {
        if (other->state_.parent == &control) other->state_.parent = nullptr;
    }
    if (heldMouse) ReleaseMouse();
}

void Qv_Host::SetControlTooltip(Qv_Control* control, const std::optional<std::string>& text) {
    if (control && tooltip_) tooltip_->Set(Qv_RectFToRect(control->Rect()), text.value_or(control->TooltipText()));
}
