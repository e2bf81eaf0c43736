// The font of a control: the library's shared default, or one of its own. Sizes are in pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/core/gdiplus.h"

class Qv_ControlFont {
public:
    Qv_ControlFont() = default;
    // With nothing given, the shared font; else an own one that is like it in whatever is left out.
    Qv_ControlFont(const std::optional<std::string>& name, std::optional<int> size, std::optional<int> style);

    Gdiplus::Font* Get() const;
    // Takes the font over. Null goes back to the shared one, which is never taken over.
    void Reset(Qv_FontPtr font = nullptr);

    // Each setter makes a new font that keeps the other two traits. `style` holds Gdiplus::FontStyle bits.
    void SetName(std::string_view name);
    std::string Name() const;
    void SetSize(int size);
    float Size() const;
    void SetStyle(int style);
    int Style() const;

private:
    Qv_FontPtr own_;
};
