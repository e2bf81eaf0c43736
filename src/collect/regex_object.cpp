#include "collect/regex_object.h"

#include <boost/regex.hpp>

#include "collect/text.h"

namespace {

// \w, \d and \b know ASCII only, whatever the system thinks of Chinese characters.
struct AsciiClassTraits : boost::c_regex_traits<wchar_t> {
    static bool isctype(wchar_t character, char_class_type classes) {
        return character < 0x80 && c_regex_traits::isctype(character, classes);
    }
};

using Regex = boost::basic_regex<wchar_t, boost::regex_traits<wchar_t, AsciiClassTraits>>;
using RegexIterator = boost::regex_iterator<std::wstring::const_iterator, wchar_t, Regex::traits_type>;

// Rewrites the escape at the start of `rest`, which follows a backslash, and gives the characters it used.
size_t TranslateEscape(std::wstring_view rest, std::wstring& out) {
    constexpr std::wstring_view kSameInBoth = L"0123456789bBcdDfnrsStwWx\\^$.|?*+()[]{}-";
    constexpr size_t kUnicodeEscapeLength = 5;
    if (rest[0] == 'u' && rest.size() >= kUnicodeEscapeLength) {
        out.append(L"\\x{").append(rest.substr(1, kUnicodeEscapeLength - 1)).append(L"}");
        return kUnicodeEscapeLength;
    }
    if (kSameInBoth.find(rest[0]) != std::wstring_view::npos) out += L'\\';
    out += rest[0] == 'v' ? L'\v' : rest[0];
    return 1;
}

// Boost speaks Perl's dialect, where more escapes have a meaning and "." also stops at CR.
std::wstring ToPerlDialect(std::wstring_view pattern) {
    std::wstring out;
    bool inClass = false;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const wchar_t character = pattern[at];
        if (character == '\\' && at + 1 < pattern.size()) {
            at += TranslateEscape(pattern.substr(at + 1), out);
        } else if (character == '.' && !inClass) {
            out += L"[^\\n]";
        } else {
            if (character == '[' || character == ']') inClass = character == '[';
            out += character;
        }
    }
    return out;
}

}  // namespace

bool RegexObject::Execute(std::string_view pattern, std::string_view subject, const RegexOptions& options) {
    pattern_ = options.quoteMarkers ? ExpandQuoteMarkers(pattern) : pattern;
    subject_ = GbkToWide(subject);
    matches_.clear();

    Regex::flag_type flags = Regex::perl;
    if (!options.caseSensitive) flags |= Regex::icase;
    if (!options.multiLine) flags |= Regex::no_mod_m;
    try {
        const Regex expression(ToPerlDialect(GbkToWide(pattern_)), flags);
        for (RegexIterator found(subject_.begin(), subject_.end(), expression); found != RegexIterator(); ++found) {
            Match& match = matches_.emplace_back();
            for (const auto& group : *found) {
                match.push_back(group.matched ? Span(group.first - subject_.cbegin(), group.length()) : Span());
            }
            if (!options.global) break;
        }
        return true;
    } catch (const std::runtime_error&) {
        *this = {};
        return false;
    }
}

std::string RegexObject::Replace(std::string_view replacement) const {
    const std::wstring wideReplacement = GbkToWide(replacement);
    std::wstring result;
    size_t copied = 0;
    for (const Match& match : matches_) {
        result.append(subject_, copied, match[0].start - copied).append(Expand(wideReplacement, match));
        copied = match[0].start + match[0].length;
    }
    return WideToGbk(result.append(subject_, copied));
}

int RegexObject::SubMatchCount() const {
    return matches_.empty() ? 0 : static_cast<int>(matches_[0].size()) - 1;
}

std::string RegexObject::MatchText(int match, size_t* position) const {
    return SpanText(match, 0, position);
}

std::string RegexObject::SubMatchText(int match, int group, size_t* position) const {
    return group < 1 ? std::string() : SpanText(match, group, position);
}

std::string RegexObject::SpanText(int match, int span, size_t* position) const {
    if (match < 1 || match > MatchCount() || span > SubMatchCount()) return {};
    const auto [start, length] = matches_[match - 1][span];
    const std::wstring_view subject = subject_;
    if (position) *position = WideToGbk(subject.substr(0, start)).size();
    return WideToGbk(subject.substr(start, length));
}

std::wstring RegexObject::Expand(std::wstring_view replacement, const Match& match) const {
    std::wstring result;
    for (size_t at = 0; at < replacement.size(); ++at) {
        const int group = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] - '0' : 0;
        if (group >= 1 && group <= std::min(SubMatchCount(), 9)) {
            result.append(subject_, match[group].start, match[group].length);
            ++at;
        } else {
            result += replacement[at];
        }
    }
    return result;
}
