// Keys, typed and composed text, the clipboard, and the mouse.
#include <algorithm>

#include "base/gbk.h"
#include "ui/controls/control_helpers.h"
#include "ui/controls/edit_box/clipboard.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/edit_box/edit_menu.h"
#include "ui/core/host.h"

namespace {

constexpr LRESULT kHandled = 0;
constexpr DWORD kTripleClickMs = 500;
// How far below the top of the text a drag along a single line is taken to run.
constexpr int kSingleLineDragY = 2;

bool IsWordCharacter(std::string_view line, int column) {
    const size_t at = Qv_ColumnToByteCount(line, column);
    if (column < 0 || at >= line.size()) return false;
    const char first = line[at];
    return (first >= '0' && first <= '9') || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
}

bool operator==(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

LRESULT Qv_EditBox::HandleKey(WPARAM key) {
    imeEcho_.clear();
    if (Qv_IsKeyDown(VK_CONTROL)) return HandleCommand(key);
    switch (key) {
        case VK_BACK: Backspace(); break;
        case VK_RETURN:
            if (multiLine_) InsertText(kLineBreak);
            break;
        case VK_DELETE: DeleteSelection(); break;
        case VK_HOME: Navigate({caret_.line, 0}); break;
        case VK_END: Navigate(EndOfLine(caret_.line)); break;
        case VK_LEFT: Navigate(PositionBefore(caret_)); break;
        case VK_RIGHT: Navigate(PositionAfter(caret_)); break;
        case VK_UP:
        case VK_DOWN:
            if (multiLine_) {
                const int line = std::clamp(caret_.line + (key == VK_UP ? -1 : 1), 1, buffer_.GetLineCount());
                Navigate({line, std::min(caret_.column, EndOfLine(line).column)});
            }
            break;
        case VK_SPACE:
            // Arrives as WM_CHAR; left unhandled, it would click the box.
            break;
        default: return QV_NOT_HANDLED;
    }
    return kHandled;
}

// A Ctrl shortcut, or the menu command that has its letter as id.
LRESULT Qv_EditBox::HandleCommand(WPARAM letter) {
    if (IsPassword()) return kHandled;
    switch (letter) {
        case 'A':
            anchor_ = {};
            caret_ = EndOfText();
            ScrollToBottom();
            ScrollCaretIntoView();
            Refresh();
            break;
        case 'C': CopySelection(); break;
        case 'V': InsertText(Qv_GetClipboardText(GetHostWindow())); break;
        case 'X':
            if (IsReadOnly()) return QV_NOT_HANDLED;
            if (CopySelection()) DeleteSelection();
            break;
        default: return QV_NOT_HANDLED;
    }
    return kHandled;
}

void Qv_EditBox::Navigate(Qv_TextPosition position) {
    caret_ = position;
    if (!Qv_IsKeyDown(VK_SHIFT) || IsPassword()) anchor_ = caret_;
    ScrollCaretIntoView();
    Refresh();
}

void Qv_EditBox::Backspace() {
    if (IsReadOnly()) return;
    if (!HasSelection()) caret_ = PositionBefore(caret_);
    DeleteSelection();
}

bool Qv_EditBox::CopySelection() const {
    return HasSelection() && Qv_SetClipboardText(GetHostWindow(), GetSelectedText());
}

void Qv_EditBox::OnChar(WPARAM code) {
    if (code < ' ' || code > '~') return;
    const char character = static_cast<char>(code);
    if (const size_t echoed = imeEcho_.find(character); echoed != std::wstring::npos) {
        imeEcho_.erase(0, echoed + 1);
    } else if (AcceptsTyped(character)) {
        InsertText({&character, 1});
    }
}

bool Qv_EditBox::AcceptsTyped(char character) const {
    const bool isInteger = (character >= '0' && character <= '9') || character == '-';
    switch (mode_) {
        case Qv_EditMode::Integer: return isInteger;
        case Qv_EditMode::Decimal:
            return isInteger || character == '/' ||
                   (character == '.' && buffer_.GetText().find('.') == std::string::npos);
        default: return true;
    }
}

void Qv_EditBox::OnImeResult() {
    const std::string result = Qv_GetImeResultText(GetHostWindow());
    // Windows goes on to repeat the result as WM_CHAR, which would insert its ASCII characters a second time.
    imeEcho_ = GbkToWide(result);
    InsertText(result);
}

void Qv_EditBox::OnPress(bool doubleClick, POINT point) {
    const DWORD now = GetTickCount();
    const bool tripleClick = doubleClickTime_ && now - *doubleClickTime_ <= kTripleClickMs;
    doubleClickTime_.reset();
    restingPress_ = point;

    if (doubleClick && !IsPassword()) {
        doubleClickTime_ = now;
        SelectWord();
    } else if (tripleClick && !IsPassword()) {
        anchor_ = {caret_.line, 0};
        caret_ = EndOfLine(caret_.line);
    } else if (Qv_PointInRect(textRect_, point.x - Left(), point.y - Top())) {
        anchor_ = caret_ = HitTest(point.x, point.y);
    }
    ScrollCaretIntoView();
    Refresh();
}

// Where there is no word, selects the character after the caret.
void Qv_EditBox::SelectWord() {
    while (IsWordCharacter(buffer_.GetLineText(anchor_.line), anchor_.column - 1)) --anchor_.column;
    while (IsWordCharacter(buffer_.GetLineText(caret_.line), caret_.column)) ++caret_.column;
    if (!HasSelection() && caret_ < EndOfLine(caret_.line)) ++caret_.column;
}

void Qv_EditBox::OnDrag(POINT point) {
    // Taking the capture brings a move without motion, which must not cut a double click's word short.
    if (IsPassword() || (restingPress_ && *restingPress_ == point)) return;
    restingPress_.reset();

    const Qv_TextPosition oldCaret = caret_;
    const POINT oldOffset = offset_;
    if (point.x < Left()) ScrollTo({offset_.x + Left() - point.x, offset_.y});
    caret_ = HitTest(point.x, multiLine_ ? point.y : Top() + static_cast<int>(textRect_.y) + kSingleLineDragY);
    ScrollCaretIntoView();
    if (caret_ != oldCaret || offset_ != oldOffset) Paint();
}

void Qv_EditBox::ShowContextMenu() {
    if (IsPassword()) return;
    // The command will go to the focused control. Taking the focus may also change the text that the menu is about.
    const Qv_Observer<Qv_EditBox> alive(this);
    if (Host()->Focused() != this) Host()->SetFocus(this);
    if (!alive || Host()->Focused() != this) return;

    Qv_PopupEditMenu(GetHostWindow(), {.cut = HasSelection() && !IsReadOnly(),
                                       .copy = HasSelection(),
                                       .paste = !IsReadOnly() && !Qv_GetClipboardText(GetHostWindow()).empty(),
                                       .selectAll = buffer_.GetLength() > 0});
}
