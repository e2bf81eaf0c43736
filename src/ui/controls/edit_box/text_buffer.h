// The text of an edit box: GBK bytes, split into lines at CR LF, with the measured rectangle of every line.
// Lines and byte positions count from 1. Rectangles are text-local: (0, 0) is the top-left corner of the first line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/gdiplus.h"
#include "ui/core/geometry.h"

// Every mode but Normal switches the input method off while the box has the focus.
enum class Qv_EditMode {
    Normal = 0,
    ReadOnly = 1,
    Password = 2,  // shows the mask; no clipboard, no menu and no selecting
    Integer = 3,   // this and Decimal restrict typing only
    Decimal = 4,
};

// The scroll bars of a multi-line box. With Vertical alone the lines wrap.
enum class Qv_EditScrollFlags { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

inline constexpr std::string_view kLineBreak = "\r\n";

class Qv_TextBuffer {
public:
    // Drops every LF that has no CR before it; a single-line text ends at its first line break. All three changes
    // leave the line rectangles empty until the next Layout.
    void SetText(std::string_view text, bool multiLine, Qv_EditMode mode = Qv_EditMode::Normal,
                 std::string_view mask = "*");
    void InsertAt(int position, std::string_view text, bool multiLine);
    // From the smaller position up to, but without, the larger one; GetTextBetween reads the same bytes.
    void DeleteRange(int a, int b, bool multiLine);

    // Measures every line. Only wrapping lines heed `area`, and only its width.
    void Layout(Gdiplus::Graphics& graphics, const Qv_RectF& area, const Gdiplus::Font* font,
                const Gdiplus::StringFormat* format, Qv_EditScrollFlags scrollFlags);

    const std::string& GetText() const { return text_; }
    const char* GetTextData() const { return text_.c_str(); }
    int GetLength() const { return static_cast<int>(text_.size()); }
    std::string GetTextBetween(int a, int b) const;

    // A line that does not exist has start 0, no text and an empty rectangle.
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    bool IsValidLine(int line) const { return line >= 1 && line <= GetLineCount(); }
    int GetLineStart(int line) const { return IsValidLine(line) ? lines_[line - 1].start : 0; }
    Qv_RectF GetLineRect(int line) const { return IsValidLine(line) ? lines_[line - 1].rect : Qv_RectF{}; }
    // Without the line break. The view lasts until the text changes.
    std::string_view GetLineText(int line, size_t maxBytes = std::string_view::npos) const;
    // The line as it is drawn: masked in password mode, and otherwise with blanks for its tabs.
    std::string GetDisplayedText(int line) const;
    // How many displayed characters stand for one character of the text.
    int GetDisplayScale() const;

    // In whole pixels, as of the last Layout.
    int GetLineHeight() const { return lineHeight_; }
    int GetCharWidth() const { return charWidth_; }
    int GetTextHeight() const { return textHeight_; }
    int GetMaxLineWidth() const { return maxLineWidth_; }

private:
    struct Line {
        int start = 1;
        Qv_RectF rect;
    };

    size_t IndexOf(int position) const;
    void Store(std::string_view text, bool multiLine);

    std::string text_;
    std::vector<Line> lines_{1};
    Qv_EditMode mode_ = Qv_EditMode::Normal;
    std::string mask_;
    int lineHeight_ = 0;
    int charWidth_ = 0;
    int textHeight_ = 0;
    int maxLineWidth_ = 0;
};
