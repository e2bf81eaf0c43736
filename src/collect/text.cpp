#include "collect/text.h"

#include <algorithm>

namespace {

constexpr size_t kNone = std::string_view::npos;

// The offset of the first character that starts at or after a position.
size_t OffsetOf(std::string_view text, int position) {
    const size_t wanted = std::min<size_t>(std::max(position, 1) - 1, text.size());
    size_t offset = 0;
    while (offset < wanted) offset += CharLength(text, offset);
    return offset;
}

std::string Replace(std::string_view text, const Replacement& pair, const ReplaceOptions& options) {
    if (pair.find.empty()) return std::string(text);
    size_t copied = OffsetOf(text, options.start);
    std::string result(text.substr(0, copied));
    for (int done = 0; done < options.count; ++done) {
        const size_t found = SearchText(text, pair.find, copied, options.letterCase);
        if (found == kNone) break;
        result.append(text.substr(copied, found - copied)).append(pair.with);
        copied = found + pair.find.size();
    }
    result.append(text.substr(copied));
    return result;
}

}  // namespace

std::string ExpandQuoteMarkers(std::string_view text) {
    return ReplaceMany(text, {{"#引号", "\""}});
}

std::string TextBetween(std::string_view text, std::string_view left, std::string_view right, int start,
                        LetterCase letterCase) {
    const std::string opening = ExpandQuoteMarkers(left);
    const size_t found = SearchText(text, opening, OffsetOf(text, start), letterCase);
    if (found == kNone) return {};
    return TextBeforeFirst(text.substr(found + opening.size()), ExpandQuoteMarkers(right), 1, letterCase);
}

std::string TextAfterLast(std::string_view text, std::string_view separator, std::optional<int> limit,
                          LetterCase letterCase) {
    if (separator.empty()) return {};
    const std::string_view searched = limit ? CutToBytes(text, std::max(*limit, 1) - 1) : text;
    size_t last = kNone;
    for (size_t found = SearchText(searched, separator, 0, letterCase); found != kNone;
         found = SearchText(searched, separator, found + CharLength(searched, found), letterCase)) {
        last = found;
    }
    return last == kNone ? std::string() : std::string(text.substr(last + separator.size()));
}

std::string TextBeforeFirst(std::string_view text, std::string_view separator, int start, LetterCase letterCase) {
    const size_t found = SearchText(text, separator, OffsetOf(text, start), letterCase);
    return found == kNone ? std::string() : std::string(text.substr(0, found));
}

std::string ReplaceMany(std::string_view text, std::initializer_list<Replacement> pairs,
                        const ReplaceOptions& options) {
    std::string result(text);
    for (const Replacement& pair : pairs) result = Replace(result, pair, options);
    return result;
}
