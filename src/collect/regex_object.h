// One regular expression in the dialect of ECMA-262, third edition, run over one GBK text. The matches are kept for
// later questions. Matches and groups count from 1; one that does not exist reads as empty text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RegexOptions {
    bool caseSensitive = false;
    bool multiLine = true;
    bool global = true;         // false: the first match only
    bool quoteMarkers = false;  // true: "#引号" in the pattern stands for a double quote
};

class RegexObject {
public:
    // True also when nothing matches; false for a pattern that is invalid or too costly for the subject.
    bool Execute(std::string_view pattern, std::string_view subject, const RegexOptions& options = {});

    const std::string& GetPattern() const { return pattern_; }
    // The subject with every match replaced; $1 to $9 insert groups.
    std::string Replace(std::string_view replacement) const;

    int MatchCount() const { return static_cast<int>(matches_.size()); }
    int SubMatchCount() const;
    // `position` receives the text's 0-based byte offset in the subject.
    std::string MatchText(int match, size_t* position = nullptr) const;
    std::string SubMatchText(int match, int group, size_t* position = nullptr) const;

private:
    // In characters of the subject.
    struct Span {
        size_t start = 0;
        size_t length = 0;
    };
    using Match = std::vector<Span>;  // the whole match, then its groups

    std::string SpanText(int match, int span, size_t* position) const;
    std::wstring Expand(std::wstring_view replacement, const Match& match) const;

    std::string pattern_;
    std::wstring subject_;
    std::vector<Match> matches_;
};
