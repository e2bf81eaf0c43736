// What a box holds while it has the focus: the blinking caret, the system caret and the input method's switch.
//
// The caret is drawn straight into the host's back buffer, so that a blink repaints nothing of the box. The system
// caret is never shown; it only tells the input method where to put its windows.
#include <utility>

#include "ui/controls/control_helpers.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/core/host.h"

namespace {

constexpr UINT kBlinkMs = 500;
constexpr Qv_Argb kCaretColor = Qv_ArgbFromRgb(RGB(0, 0, 0), 230);
constexpr float kSystemCaretPadding = 3;

// A thread has only one system caret.
const Qv_EditBox* systemCaretOwner = nullptr;

bool IsShown(const Qv_Control* control) {
    return !control || (control->Visible() && IsShown(control->GetParent()));
}

}  // namespace

void Qv_EditBox::OnFocusGained() {
    // An activated window also tells the control that was last pressed, which may have passed the focus on since.
    if (!HasFocus()) return;
    receivingInput_ = true;
    SwitchIme(mode_ == Qv_EditMode::Normal);
    StartTimer(kBlinkMs);
    Refresh();
}

void Qv_EditBox::OnFocusLost() {
    ReleaseInput();
    anchor_ = caret_;
    Paint();
}

void Qv_EditBox::ReleaseInput() {
    receivingInput_ = false;
    imeEcho_.clear();
    SwitchIme(true);
    StopTimer();
    if (systemCaretOwner == this) {
        DestroyCaret();
        systemCaretOwner = nullptr;
    }
}

void Qv_EditBox::SwitchIme(bool on) {
    if (on && detachedIme_) {
        Qv_RestoreImeContext(GetHostWindow(), std::exchange(detachedIme_, nullptr));
    } else if (!on && !detachedIme_) {
        detachedIme_ = Qv_DetachImeContext(GetHostWindow());
    }
}

// Shows the caret out of turn, after it may have moved.
void Qv_EditBox::ShowCaret() {
    if (!receivingInput_) return;
    if (const std::optional<Qv_RectF> caret = CaretOnHost()) {
        // Made anew each time, since a box of another window or a system control may have taken it meanwhile.
        const float height = Qv_GetFontHeight(CanvasGraphics(), Font()) + kSystemCaretPadding;
        CreateCaret(GetHostWindow(), nullptr, 1, static_cast<int>(height));
        SetCaretPos(static_cast<int>(caret->x), static_cast<int>(caret->y));
        systemCaretOwner = this;
    }
    DrawCaret(true);
}

void Qv_EditBox::DrawCaret(bool show) {
    if (!receivingInput_ || Host()->IsSuspended() || !IsShown(this)) return;
    const std::optional<Qv_RectF> caret = CaretOnHost();
    if (!caret) return;
    caretShown_ = show;
    if (show) {
        Qv_DrawLine(Host()->BackGraphics(), kCaretColor, caret->x, caret->y + 1, caret->x, caret->Bottom() - 1);
        Host()->Present(*caret);
    } else {
        Host()->PaintRect(*caret);
    }
}

// Nothing while the caret is scrolled out of the text rectangle.
std::optional<Qv_RectF> Qv_EditBox::CaretOnHost() const {
    const Qv_RectF caret = CaretRect();
    if (!Qv_PointInRect(textRect_, static_cast<int>(caret.x), static_cast<int>(caret.y) + kCaretOverhang) ||
        caret.Bottom() > textRect_.Bottom()) {
        return std::nullopt;
    }
    // In a low box it would stick out, where no repaint of the box removes it.
    return Qv_IntersectRects(Qv_TruncateRect(Qv_AdjustedRect(caret, Left(), Top())), Rect());
}
