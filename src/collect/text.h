// Cutting and replacing in GBK text. Positions are 1-based and count bytes; no match starts inside a character.
#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/gbk.h"

// Replaces every "#引号" by a double quote.
std::string ExpandQuoteMarkers(std::string_view text);

// The text between the first `left` from `start` on and the next `right`; empty when either is missing. In both,
// "#引号" stands for a double quote.
std::string TextBetween(std::string_view text, std::string_view left, std::string_view right, int start = 1,
                        LetterCase letterCase = LetterCase::Exact);

// The text after the last separator that ends before position `limit`; empty when there is none.
std::string TextAfterLast(std::string_view text, std::string_view separator, std::optional<int> limit = {},
                          LetterCase letterCase = LetterCase::Exact);

// The text before the first separator from `start` on; empty when there is none.
std::string TextBeforeFirst(std::string_view text, std::string_view separator, int start = 1,
                            LetterCase letterCase = LetterCase::Exact);

struct Replacement {
    std::string_view find;
    std::string_view with;
};

struct ReplaceOptions {
    int count = std::numeric_limits<int>::max();  // at most this many for each pair
    int start = 1;
    LetterCase letterCase = LetterCase::Ignore;
};

// Applies each pair in turn, without scanning its own replacements again.
std::string ReplaceMany(std::string_view text, std::initializer_list<Replacement> pairs,
                        const ReplaceOptions& options = {});
