// A top-level window of the application with a host on it. The object outlives its window and can load it again.
#pragma once

#include <string_view>

#include "ui/core/host.h"

struct FormOptions {
    int width;
    int height;
    std::string_view title;
    HWND owner = nullptr;
};

class Form {
public:
    Form() = default;
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Null while the form is not loaded.
    HWND Window() const { return window_; }

    // Posts a close request, which plays the close animation.
    void Close();
    // Destroys the window once the running handler has returned, without a close request.
    void Destroy();

protected:
    // Makes the window, attaches the host and runs BuildControls; it is not shown yet. A window that is open is kept.
    // One that is on its way out is replaced, so that an earlier close cannot hit the new content.
    [[nodiscard]] bool Load(const FormOptions& form, const Qv_AttachOptions& look);
    // Shows the window, or brings it to the front. The animation pumps messages, so the window may be gone afterwards.
    void Show(Qv_ShowAnimation animation);
    // Returns at once from inside the show animation, where waiting would keep the window from appearing.
    void WaitUntilClosed();

    Qv_Host& Host() { return host_; }

    virtual void BuildControls() = 0;
    // Sees every message before the host does. Any answer but QV_NOT_HANDLED ends its handling.
    virtual LRESULT OnMessage(UINT, WPARAM, LPARAM) { return QV_NOT_HANDLED; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HookMessage(UINT message, WPARAM wParam, LPARAM lParam);

    Qv_Host host_;
    HWND window_ = nullptr;
    bool shown_ = false;
    bool appearing_ = false;
    bool leaving_ = false;
};
