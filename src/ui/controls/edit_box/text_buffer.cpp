#include "ui/controls/edit_box/text_buffer.h"

#include <algorithm>

#include "base/gbk.h"
#include "ui/controls/control_helpers.h"
#include "ui/core/text_drawing.h"

namespace {

constexpr std::wstring_view kSampleCharacter = L"泆";
constexpr float kEmptyLineWidth = 2;

}  // namespace

void Qv_TextBuffer::SetText(std::string_view text, bool multiLine, Qv_EditMode mode, std::string_view mask) {
    mode_ = mode;
    mask_ = mask;
    Store(text, multiLine);
}

void Qv_TextBuffer::InsertAt(int position, std::string_view text, bool multiLine) {
    Store(std::string(text_).insert(IndexOf(position), text), multiLine);
}

void Qv_TextBuffer::DeleteRange(int a, int b, bool multiLine) {
    const auto [from, to] = std::minmax({IndexOf(a), IndexOf(b)});
    Store(std::string(text_).erase(from, to - from), multiLine);
}

void Qv_TextBuffer::Layout(Gdiplus::Graphics& graphics, const Qv_RectF& area, const Gdiplus::Font* font,
                           const Gdiplus::StringFormat* format, Qv_EditScrollFlags scrollFlags) {
    const bool wraps = scrollFlags == Qv_EditScrollFlags::Vertical;
    const Qv_RectF layout = {0, 0, wraps ? area.width : 0, 0};
    const auto measure = [&](std::wstring_view text) {
        return Qv_MeasureString(graphics, text, font, format, layout).value_or(Qv_RectF{});
    };

    const Qv_RectF sample = measure(kSampleCharacter);
    lineHeight_ = static_cast<int>(sample.height);
    charWidth_ = static_cast<int>(sample.width);

    textHeight_ = 0;
    maxLineWidth_ = 0;
    if (text_.empty()) return;
    for (int line = 1; line <= GetLineCount(); ++line) {
        Qv_RectF bounds = measure(GbkToWide(GetDisplayedText(line)));
        if (bounds.height <= 0) bounds = {0, 0, kEmptyLineWidth, sample.height};
        if (!wraps) bounds.height = static_cast<float>(lineHeight_);
        lines_[line - 1].rect = {0, static_cast<float>(textHeight_), bounds.width, bounds.height};
        maxLineWidth_ = std::max(maxLineWidth_, static_cast<int>(bounds.width));
        textHeight_ += static_cast<int>(bounds.height);
    }
}

std::string Qv_TextBuffer::GetTextBetween(int a, int b) const {
    const auto [from, to] = std::minmax({IndexOf(a), IndexOf(b)});
    return text_.substr(from, to - from);
}

std::string_view Qv_TextBuffer::GetLineText(int line, size_t maxBytes) const {
    if (!IsValidLine(line)) return {};
    const size_t from = IndexOf(GetLineStart(line));
    const size_t to = line == GetLineCount() ? text_.size() : IndexOf(GetLineStart(line + 1)) - kLineBreak.size();
    return std::string_view(text_).substr(from, std::min(to - from, maxBytes));
}

std::string Qv_TextBuffer::GetDisplayedText(int line) const {
    const std::string_view text = GetLineText(line);
    std::string displayed;
    if (mode_ == Qv_EditMode::Password) {
        for (int columns = Qv_WideLength(text); columns > 0; --columns) displayed += mask_;
    } else {
        displayed = text;
        // Wine's GDI+ skips tabs, which would shift the columns after one.
        std::ranges::replace(displayed, '\t', ' ');
    }
    return displayed;
}

int Qv_TextBuffer::GetDisplayScale() const {
    return mode_ == Qv_EditMode::Password ? Qv_WideLength(mask_) : 1;
}

size_t Qv_TextBuffer::IndexOf(int position) const {
    return std::clamp(position, 1, GetLength() + 1) - 1;
}

void Qv_TextBuffer::Store(std::string_view text, bool multiLine) {
    if (!multiLine) text = text.substr(0, text.find(kLineBreak));

    // Built aside, because `text` may view the old one.
    std::string kept;
    kept.reserve(text.size());
    lines_.assign(1, {});
    for (const char byte : text) {
        if (byte == '\n' && !kept.ends_with('\r')) continue;
        kept += byte;
        if (byte == '\n') lines_.push_back({.start = static_cast<int>(kept.size()) + 1});
    }
    text_ = std::move(kept);
}
