// A host's tooltip window, with one tool that follows the hovered control. Areas are in client coordinates.
#pragma once

#include <string_view>

#include "base/handle.h"

class Qv_Tooltip {
public:
    explicit Qv_Tooltip(HWND owner);

    // An empty text removes the tool.
    void Set(const RECT& area, std::string_view text);
    // Every mouse message of the owner is passed here. Left to watch by itself, the tooltip would subclass the owner
    // for good, and the host could not give the window its old procedure back.
    void Relay(UINT message, WPARAM wParam, LPARAM lParam) const;
    HWND Window() const { return window_.get(); }

private:
    HWND owner_;
    UniqueWindow window_;
};
