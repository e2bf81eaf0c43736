#include "app/forms/form.h"

#include "ui/core/library.h"
#include "ui/core/popup_window.h"

namespace {

constexpr std::string_view kFormClass = "Quellvane_Form";
constexpr int kFormOrigin = 50;
constexpr UINT kDestroyMessage = WM_APP;

}  // namespace

Form::~Form() {
    // The derived object is gone, so its hook must see no more messages.
    host_.SetMessageHook(nullptr);
    if (window_) DestroyWindow(window_);
}

void Form::Close() {
    if (!window_) return;
    leaving_ = true;
    PostMessageW(window_, WM_CLOSE, 0, 0);
}

void Form::Destroy() {
    if (!window_) return;
    leaving_ = true;
    PostMessageW(window_, kDestroyMessage, 0, 0);
}

bool Form::Load(const FormOptions& form, const Qv_AttachOptions& look) {
    if (window_ && !leaving_) return true;
    if (window_) DestroyWindow(window_);

    Qv_RegisterWindowClass({.name = kFormClass, .procedure = WindowProc});
    window_ = Qv_CreatePopupWindow({.owner = form.owner,
                                    .title = form.title,
                                    .x = kFormOrigin,
                                    .y = kFormOrigin,
                                    .width = form.width,
                                    .height = form.height,
                                    .windowClass = kFormClass,
                                    .style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU});
    if (!window_) return false;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    shown_ = leaving_ = false;

    if (!host_.Attach(window_, look)) {
        DestroyWindow(window_);
        return false;
    }
    host_.SetCloseAnimation(Qv_CloseAnimation::SwellAndShrink);
    host_.SetMessageHook(
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) { return HookMessage(message, wParam, lParam); });
    BuildControls();
    return true;
}

void Form::Show(Qv_ShowAnimation animation) {
    if (std::exchange(shown_, true)) {
        BringWindowToTop(window_);
    } else {
        const bool wasAppearing = std::exchange(appearing_, true);
        host_.Show(animation);
        appearing_ = wasAppearing;
    }
}

void Form::WaitUntilClosed() {
    if (window_ && !appearing_) Qv_RunModalLoop(window_);
}

LRESULT Form::HookMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = OnMessage(message, wParam, lParam);
    if (message == WM_CLOSE && answer == QV_NOT_HANDLED) leaving_ = true;
    return answer;
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        if (message == kDestroyMessage && form->leaving_) {
            DestroyWindow(window);
            return 0;
        }
        if (message == WM_NCDESTROY && form->window_ == window) form->window_ = nullptr;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
