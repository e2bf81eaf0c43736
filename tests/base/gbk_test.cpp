/*
 * Checks conversion between GBK, wide and UTF-8 text, and that searching, splitting, comparing and
 * cutting treat a two-byte character as one unit.
 */
#include "base/gbk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using namespace std::literals;

// 東 is 96 7C: its second byte is the separator's.
static_assert("東"sv == "\x96|");

TEST(Gbk, ConvertsWithCodePage936) {
    EXPECT_EQ(GbkToWide("a\xD6\xF7"), L"a主");
    EXPECT_EQ(WideToGbk(L"a主"), "a\xD6\xF7");
    EXPECT_EQ(Utf8ToGbk("\xE4\xB8\xBB\0rest"sv), "主");
    EXPECT_EQ(GbkToUtf8("主"), "\xE4\xB8\xBB");
    EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(Gbk, WhatCannotBeConvertedBecomesAQuestionMark) {
    EXPECT_EQ(WideToGbk(L"a\uD55C\u00A6b"), "a??b");
    EXPECT_EQ(Utf8ToGbk("a\xFFz"), "a?z");
}

TEST(Gbk, NeverMatchesInsideACharacter) {
    EXPECT_THAT(SplitText("東|a||東", "|"), ElementsAre("東", "a", "", "東"));
    EXPECT_EQ(SearchText("東Ab", "aB", 0, LetterCase::Ignore), 2u);
    EXPECT_FALSE(EqualsIgnoringCase("\x96\x41", "\x96\x61"));
    // "a東東" has five bytes, so a limit of 4 falls inside the second 東 and the cut moves back to 3.
    EXPECT_EQ(CutToBytes("a東東", 4), "a東");
}

TEST(Gbk, AStrayLeadByteSwallowsNoQuote) {
    // A quote cannot be a second byte, so 96 stands alone here and the quote is found at 1.
    EXPECT_EQ(SearchText("\x96\"", "\""), 1u);
    EXPECT_EQ(SearchText("a\x96", "b"), std::string_view::npos);
}

TEST(Gbk, SplitsLinesOfEitherEnding) {
    EXPECT_THAT(SplitLines("a\r\n\nb\nc"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(SplitLines("a\r\n"), ElementsAre("a"));
}
