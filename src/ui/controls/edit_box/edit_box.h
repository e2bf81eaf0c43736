// A text input of one line or many, which draws its own text, selection and caret.
//
// Three coordinate systems meet here. Mouse points are in the host window's. The text rectangle and the caret are in
// the canvas's, from the box's top-left corner. Lines are text-local, from the top-left corner of the unscrolled text.
#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/control_font.h"
#include "ui/controls/edit_box/text_buffer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/control.h"
#include "ui/core/drawing.h"
#include "ui/core/text_drawing.h"

struct Qv_EditBoxOptions {
    std::string text;
    Qv_Argb textColor = Qv_ArgbFromRgb(RGB(0, 0, 0), 230);
    Qv_Argb backColor = Qv_ArgbFromRgb(RGB(255, 255, 255), 160);
    // With none of these three the box uses the library's default font.
    std::optional<std::string> fontName;
    std::optional<int> fontSize;
    std::optional<int> fontStyle;
    bool multiLine = false;
    Qv_EditMode mode = Qv_EditMode::Normal;
    std::string mask = "*";
    Qv_EditScrollFlags scrollFlags = Qv_EditScrollFlags::Both;  // a single-line box has no bars
    Qv_BorderStyle border = Qv_PlainBorder(Qv_ArgbFromRgb(RGB(0, 0, 0), 80));
    bool visible = true;
};

// A place between two characters.
struct Qv_TextPosition {
    int line = 1;
    int column = 0;

    auto operator<=>(const Qv_TextPosition&) const = default;
};

class Qv_EditBox : public Qv_Control {
public:
    using ChangeCallback = std::function<void(Qv_EditBox&)>;

    ~Qv_EditBox() override;

    Qv_ControlHandle Create(Qv_Parent parent, int x, int y, int width, int height,
                            const Qv_EditBoxOptions& options = {});
    // WM_SETTEXT takes a terminated GBK text in wParam, and lParam 1 for the caret at its end. WM_GETTEXT gives one.
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    void SetText(const std::string& text, bool caretToEnd = false);
    std::string Text() const { return buffer_.GetText(); }
    void SetTextColor(Qv_Argb color);
    Qv_Argb TextColor() const { return textColor_; }
    void SetBackColor(Qv_Argb color);
    Qv_Argb BackColor() const { return backColor_; }
    void SetInputMode(Qv_EditMode mode);
    Qv_EditMode InputMode() const { return mode_; }
    Gdiplus::Font* Font() const { return font_.Get(); }
    // Runs after every edit and every SetText, even of the same text. It may destroy the box.
    void SetChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

    // The selection runs between the anchor and the caret, in either order.
    Qv_TextPosition Anchor() const { return anchor_; }
    Qv_TextPosition Caret() const { return caret_; }
    std::string GetSelectedText() const;
    // The 1-based position in the text's bytes.
    int ByteOffset(Qv_TextPosition position) const;
    // Replaces the selection. Control codes are left out, and a single-line box takes the first line only.
    void InsertText(std::string_view text);
    // False when nothing was deleted. A quiet deletion does not run the change callback.
    bool DeleteSelection(bool quiet = false);

    // Geometry, for a created box only.
    const Qv_RectF& TextRect() const { return textRect_; }
    // How far the text is shifted; never positive.
    POINT ScrollOffset() const { return offset_; }
    Qv_RectF CaretRect() const;
    // The position nearest to a point of the host window.
    Qv_TextPosition HitTest(int x, int y) const;

protected:
    // Runs after the background is painted and before the text.
    virtual void PaintHook(const Qv_PaintContext&, const Qv_RectF& /*textRect*/) {}
    // Sees every message first; any answer but QV_NOT_HANDLED ends its handling.
    virtual LRESULT MessageHook(UINT /*code*/, WPARAM, LPARAM) { return QV_NOT_HANDLED; }

private:
    // The caret starts this far above its line.
    static constexpr int kCaretOverhang = 2;

    // edit_box.cpp
    void OnCreate();
    void OnDestroy();
    void OnSetText(const char* text, bool caretToEnd);
    void EraseSelection();
    void FireChange();
    bool IsReadOnly() const { return mode_ == Qv_EditMode::ReadOnly; }
    bool IsPassword() const { return mode_ == Qv_EditMode::Password; }
    bool HasSelection() const { return anchor_ != caret_; }
    Qv_TextPosition EndOfLine(int line) const;
    Qv_TextPosition EndOfText() const { return EndOfLine(buffer_.GetLineCount()); }
    Qv_TextPosition PositionBefore(Qv_TextPosition position) const;
    Qv_TextPosition PositionAfter(Qv_TextPosition position) const;

    // edit_box_input.cpp
    LRESULT HandleKey(WPARAM key);
    LRESULT HandleCommand(WPARAM letter);
    void Navigate(Qv_TextPosition position);
    void Backspace();
    bool CopySelection() const;
    void OnChar(WPARAM code);
    bool AcceptsTyped(char character) const;
    void OnImeResult();
    void OnPress(bool doubleClick, POINT point);
    void SelectWord();
    void OnDrag(POINT point);
    void ShowContextMenu();

    // edit_box_focus.cpp
    void OnFocusGained();
    void OnFocusLost();
    void ReleaseInput();
    void SwitchIme(bool on);
    void ShowCaret();
    void DrawCaret(bool show);
    std::optional<Qv_RectF> CaretOnHost() const;

    // edit_box_layout.cpp
    bool HasBar(Qv_EditScrollFlags bar) const;
    bool Wraps() const { return scrollFlags_ == Qv_EditScrollFlags::Vertical; }
    void CreateScrollBars();
    Qv_RectF InnerRect() const;
    void Arrange();
    void LayOutText();
    Qv_RectF LineLayout(int line) const;
    int LineFromY(int y) const;
    POINT TextOrigin() const;
    POINT MaxScroll() const;
    void ScrollTo(POINT offset);
    void ScrollToBottom();
    void ScrollCaretIntoView(int extraDown = 0);
    void OnWheel(int delta);
    void OnVScroll(int position);
    void OnHScroll(int position);

    // edit_box_painting.cpp
    void Refresh();
    void Paint();
    void DrawLines(Gdiplus::Graphics& graphics) const;
    void DrawLine(Gdiplus::Graphics& graphics, int line, Qv_Argb color) const;
    std::vector<Qv_RectF> SelectedCells(Gdiplus::Graphics& graphics, int line) const;

    Qv_TextBuffer buffer_;
    Qv_StringFormat format_;
    Qv_ControlFont font_;
    Qv_Argb textColor_ = 0;
    Qv_Argb backColor_ = 0;
    Qv_BorderStyle border_ = Qv_BorderStyle::None;
    Qv_EditMode mode_ = Qv_EditMode::Normal;
    std::string mask_;
    bool multiLine_ = false;
    Qv_EditScrollFlags scrollFlags_ = Qv_EditScrollFlags::None;
    ChangeCallback changeCallback_;

    Qv_TextPosition anchor_;
    Qv_TextPosition caret_;
    Qv_RectF textRect_;
    POINT offset_ = {};
    Qv_ScrollBar verticalBar_;
    Qv_ScrollBar horizontalBar_;

    bool receivingInput_ = false;  // from gaining the focus to losing it
    bool caretShown_ = false;
    HIMC detachedIme_ = nullptr;
    std::wstring imeEcho_;  // the last IME result, whose ASCII characters are still to arrive as WM_CHAR
    std::optional<DWORD> doubleClickTime_;
    std::optional<POINT> restingPress_;  // where the button went down, until the pointer moves on
};
