// A focused edit box on a real host.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/controls/edit_box/edit_box.h"

inline void PrintTo(const Qv_TextPosition& position, std::ostream* out) {
    *out << position.line << ':' << position.column;
}

class EditBox : public HostTest {
protected:
    using Position = Qv_TextPosition;

    void Open(const Qv_EditBoxOptions& options) {
        box.Destroy();
        box.Create(window, 20, 20, 200, options.multiLine ? 100 : 20, options);
        box.SetChangeCallback([this](Qv_EditBox&) { ++changes; });
        changes = 0;
        host.SetFocus(&box);
    }

    void Press(std::initializer_list<int> keys, int held = 0) const {
        for (const int key : keys) PressKey(key, held);
    }

    // The text with | at the caret and, if there is a selection, ^ at the anchor.
    std::string State() const {
        const size_t caret = box.ByteOffset(box.Caret()) - 1;
        const size_t anchor = box.ByteOffset(box.Anchor()) - 1;
        std::string text = box.Text().insert(caret, "|");
        return box.Anchor() == box.Caret() ? text : text.insert(anchor > caret ? anchor + 1 : anchor, "^");
    }

    // The middle of the caret, in the window.
    POINT CaretPoint() const {
        const Qv_RectF caret = box.CaretRect();
        return {box.Left() + static_cast<int>(caret.x), box.Top() + static_cast<int>(caret.y + caret.height / 2)};
    }

    // Where a position is, found by walking the caret there from the start.
    POINT PointOf(Position position) {
        box.SetText(box.Text());
        for (int steps = 0; box.Caret() < position && steps < 1000; ++steps) PressKey(VK_RIGHT);
        return CaretPoint();
    }

    Qv_EditBox box;
    int changes = 0;
};
