// The keyboard focus, Tab, Enter, Space and Alt mnemonics.
#include <algorithm>

#include "base/gbk.h"
#include "ui/core/host.h"

namespace {

bool IsUsable(const Qv_Control* control) {
    return control && control->Visible() && !control->Disabled();
}

bool CanTakeFocus(const Qv_Control* control) {
    return IsUsable(control) && control->Focusable() && control->Kind() != Qv_ControlKind::CaptionButton;
}

// Only the low bytes count.
bool IsSameKey(int mnemonic, WPARAM character) {
    const char a = static_cast<char>(mnemonic);
    const char b = static_cast<char>(character);
    return EqualsIgnoringCase({&a, 1}, {&b, 1});
}

}  // namespace

void Qv_Host::SetFocus(Qv_Control* control, bool byKeyboard) {
    if (!CanTakeFocus(control) || control->Host() != this || control == focused_) return;
    const Qv_Observer target(control);
    const Qv_ControlHandle old = Qv_HandleOf(std::exchange(focused_, control));
    focusCue_ = nullptr;
    Qv_SendEventTo(old, QVE_FOCUS_LOST, 0, static_cast<LPARAM>(control->GetHandle()));
    if (!target) return;
    if (byKeyboard) focusCue_ = control;
    control->SendEvent(QVE_FOCUS_GAINED, 0, static_cast<LPARAM>(old));
}

void Qv_Host::SetMnemonic(Qv_Control& control, int character) {
    const auto entry = std::ranges::find(mnemonics_, &control, &Mnemonic::control);
    if (entry == mnemonics_.end()) {
        if (character != 0 && control.Host() == this) mnemonics_.push_back({&control, character});
    } else if (character == 0) {
        mnemonics_.erase(entry);
    } else {
        entry->character = character;
    }
}

void Qv_Host::HandleKeyDown(const Message& message) {
    const Qv_Observer self(this);
    if (focused_ && Qv_DispatchEvent(focused_, message.code, message.wParam, message.lParam) != QV_NOT_HANDLED) return;
    if (!self) return;
    if (message.wParam == VK_TAB) {
        FocusNextControl();
    } else if ((message.wParam == VK_RETURN || message.wParam == VK_SPACE) && IsUsable(focused_)) {
        Raise(focused_, {QVE_CLICK}, &Qv_Host::clickHandler_, {});
    }
}

void Qv_Host::FocusNextControl() {
    Qv_Control* from = focused_;
    while (from && from->GetParent()) from = from->GetParent();
    const auto found = std::ranges::find(topLevel_, from);
    const bool hasStart = found != topLevel_.end();
    // Without a focus the walk starts after the first control, and so reaches that one last.
    const size_t start = hasStart ? found - topLevel_.begin() : 0;
    const size_t steps = topLevel_.size() - (hasStart ? 1 : 0);
    for (size_t step = 1; step <= steps; ++step) {
        Qv_Control* candidate = topLevel_[(start + step) % topLevel_.size()];
        if (CanTakeFocus(candidate)) return SetFocus(candidate, true);
    }
}

bool Qv_Host::HandleSysChar(const Message& message) {
    const Qv_Observer self(this);
    Qv_DispatchEvent(focused_, message.code, message.wParam, message.lParam);
    if (!self) return false;
    const auto match = std::ranges::find_if(mnemonics_, [&](const Mnemonic& mnemonic) {
        return IsSameKey(mnemonic.character, message.wParam) && IsUsable(mnemonic.control);
    });
    if (match == mnemonics_.end()) return false;
    Raise(match->control, {QVE_CLICK}, &Qv_Host::clickHandler_, message);
    return true;
}
