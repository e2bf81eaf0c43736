#include "ui/controls/control_font.h"

#include <utility>

#include "ui/controls/control_helpers.h"
#include "ui/core/library.h"

namespace {

constexpr int kDefaultFontSize = 12;

}  // namespace

Qv_ControlFont::Qv_ControlFont(const std::optional<std::string>& name, std::optional<int> size,
                               std::optional<int> style) {
    if (!name && !size && !style) return;
    own_ = Qv_CreateFont(name ? *name : Name(), static_cast<float>(size.value_or(kDefaultFontSize)),
                         style.value_or(Gdiplus::FontStyleRegular));
}

Gdiplus::Font* Qv_ControlFont::Get() const {
    return own_ ? own_.get() : Qv_DefaultFont();
}

void Qv_ControlFont::Reset(Qv_FontPtr font) {
    // A font that already has an owner must not get a second one.
    const bool isHeld = font && font.get() == own_.get();
    if (isHeld || font.get() == Qv_DefaultFont()) static_cast<void>(font.release());
    if (!isHeld) own_ = std::move(font);
}

void Qv_ControlFont::SetName(std::string_view name) {
    own_ = Qv_CreateFont(name, Size(), Style());
}

std::string Qv_ControlFont::Name() const {
    return Qv_GetFontFamilyName(Get());
}

void Qv_ControlFont::SetSize(int size) {
    own_ = Qv_CreateFont(Name(), static_cast<float>(size), Style());
}

float Qv_ControlFont::Size() const {
    return Qv_GetFontSize(Get());
}

void Qv_ControlFont::SetStyle(int style) {
    own_ = Qv_CreateFont(Name(), Size(), style);
}

int Qv_ControlFont::Style() const {
    return Qv_GetFontStyle(Get());
}
