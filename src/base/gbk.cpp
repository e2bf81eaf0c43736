/*
 * Compares, searches and splits GBK text in place, without converting it. EqualsIgnoringCase and
 * SearchText step by CharLength, so that a second byte is not taken for a letter or a separator.
 * Line breaks, blanks and digits lie below 0x40, where no second byte can be, so the functions for
 * those may look at single bytes.
 */
#include "base/gbk.h"

#include <algorithm>

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i += CharLength(a, i)) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
        // Second bytes can have the values of ASCII letters and must match exactly: 0x81 0x41 and
        // 0x81 0x61 are two different characters.
        if (CharLength(a, i) == 2 && a[i + 1] != b[i + 1]) return false;
    }
    return true;
}

size_t SearchText(std::string_view text, std::string_view wanted, size_t start, LetterCase letterCase) {
    if (wanted.empty()) return std::string_view::npos;
    // The test against the size comes first, so that a start past the end cannot make the unsigned
    // subtraction wrap.
    for (size_t i = start; i < text.size() && wanted.size() <= text.size() - i; i += CharLength(text, i)) {
        const std::string_view here(text.data() + i, wanted.size());
        if (letterCase == LetterCase::Exact ? here[0] == wanted[0] && here == wanted
                                            : EqualsIgnoringCase(here, wanted)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    // "a,,b," split at "," gives "a", "", "b" and "". An empty separator is not found at all, so
    // the text comes back as one piece.
    for (size_t end; (end = SearchText(text, separator, start)) != std::string_view::npos;) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its line feed, so the step is capped at what is left.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view CutToBytes(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size() && end + CharLength(text, end) <= maxBytes) end += CharLength(text, end);
    return text.substr(0, end);
}

bool IsAllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}
