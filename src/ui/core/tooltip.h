// A host's tooltip window, with one tool that follows the hovered control. Areas are in client coordinates.
#pragma once

#include <string_view>

#include "base/handle.h"

class Qv_Tooltip {
public:
    explicit Qv_Tooltip(HWND owner);
    ~Qv_Tooltip() { Remove(); }

    // An empty text removes the tool.
    void Set(const RECT& area, std::string_view text);
    HWND Window() const { return window_.get(); }

private:
    void Remove();

    HWND owner_;
    UniqueWindow window_;
};
