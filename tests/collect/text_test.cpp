/*
 * Pins down the edge cases of the helpers that cut and replace text, read and write numbers, parse
 * dates and merge cookies. The tests share no state. Many of the expected values describe what
 * happens on a missing delimiter, a damaged character or a number out of range.
 */
#include "collect/text.h"

#include <gtest/gtest.h>

#include "collect/dates.h"
#include "collect/http_text.h"
#include "collect/numbers.h"

namespace {

// In these tests 東 is a character that ends in the byte of "|", and 丄 one that ends in the byte of "A".

TEST(Text, Between) {
    EXPECT_EQ(TextBetween(" 12 ", " ", " "), "12");
    EXPECT_EQ(TextBetween("12", " ", " "), "");
    // The second [ has no ] after it, and an unclosed match gives an empty text.
    EXPECT_EQ(TextBetween("[1][2", "[", "]", 2), "");
    EXPECT_EQ(TextBetween("[1][2]", "[", "]", 2), "2");
    // In a delimiter, #引号 stands for a double quote.
    EXPECT_EQ(TextBetween("\"Data\":[],\"S", "#引号data#引号:", ",#引号", 1, LetterCase::Ignore), "[]");
    EXPECT_EQ(TextBetween("東|東|", "|", "|", 2), "東");
}

TEST(Text, AfterLastAndBeforeFirst) {
    EXPECT_EQ(TextAfterLast("a|b| 東 ", "|"), " 東 ");
    // The match must lie before the given position, counted from 1. The second | is at 4, so 4
    // still takes the first one and 5 takes the second.
    EXPECT_EQ(TextAfterLast("a|b|c", "|", 4), "b|c");
    EXPECT_EQ(TextAfterLast("a|b|c", "|", 5), "c");
    EXPECT_EQ(TextAfterLast("aaab", "aa"), "b");
    EXPECT_EQ(TextAfterLast("東", "|"), "");
    EXPECT_EQ(TextBeforeFirst("1T2T3", "T", -4), "1");
    EXPECT_EQ(TextBeforeFirst("1T2T3", "T", 3), "1T2");
    EXPECT_EQ(TextBeforeFirst("1t", "T"), "");
}

TEST(Text, ReplaceMany) {
    EXPECT_EQ(ReplaceMany("aA丄", {{"a", "aa"}}), "aaaa丄");
    EXPECT_EQ(ReplaceMany("aA", {{"a", "b"}, {"", "x"}, {"b", "c"}}, {.letterCase = LetterCase::Exact}), "cA");
    // The count holds for each pair, not for the whole call: from position 3 the first pair gives
    // 1-234-5-6-7, and the second gives 1-23456-7.
    EXPECT_EQ(ReplaceMany("1-2-3-4-5-6-7", {{"-", ""}, {"-", ""}}, {.count = 2, .start = 3}), "1-23456-7");
}

TEST(Numbers, AreReadFromTheStartOfAText) {
    const std::pair<const char*, double> cases[] = {
        {"17734.0", 17734}, {"3.49万", 3.49}, {"1,213", 1}, {"-１２.５%", -12.5}, {"+.5e2x", 50}, {"2e", 2}, {"", 0},
        {"--", 0},          {"inf", 0},       {"0x1F", 0},  {"万1", 0},           {"7\xA3", 7}};
    for (const auto& [text, number] : cases) EXPECT_EQ(TextToNumber(text), number) << text;
}

TEST(Numbers, RoundHalvesAwayFromZero) {
    EXPECT_EQ(RoundTo(2.5), 3);
    EXPECT_EQ(RoundTo(-0.12345, 4), -0.1235);
    // The double nearest to 1.005 lies slightly below it, so rounding its exact value would give
    // 1.00.
    EXPECT_EQ(TwoDecimalsText(1.005), "1.01");
    EXPECT_EQ(TwoDecimalsText(-0.5), "-0.50");
    EXPECT_EQ(TruncateToInt(-1e300), std::numeric_limits<int>::min());
}

TEST(Numbers, AreWrittenWithThirteenDigits) {
    const std::pair<double, const char*> cases[] = {{0.1 + 0.2, "0.3"},
                                                    {1234567890123, "1234567890123"},
                                                    {12345678901234, "1.234567890123e+013"},
                                                    {0.0001, "0.0001"},
                                                    {2.5e-7, "2.5e-007"},
                                                    {1e100, "1e+100"},
                                                    {-0.0, "-0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberText(number), text);
}

TEST(Dates, WeeksRunFromMondayToSunday) {
    EXPECT_EQ(WeekdayMondayFirst(ParseDate("2020-04-26")), 7);
    EXPECT_EQ(WeekdayMondayFirst(ParseDate("2020-04-27")), 1);
    // Month 257 would pass as January if it were cut to one byte.
    for (const char* text : {"", "2021-02-29", "2020-257-01", "99999999999-01-01", "2020-04"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

TEST(Cookies, MergeByName) {
    struct Case {
        std::string old;
        const char* fresh;
        const char* merged;
    };
    // An empty value or "deleted" removes a cookie, a part without = is ignored, and a value keeps
    // its own =. The case is copied because the merge also changes the old text.
    for (Case test : {Case{"a=1; b=2", "b=3; c=deleted", "a=1;b=3;"}, Case{"a=1; b = 2", "", "a=1;b=2"},
                      Case{"a=1;b=2;", "a=; flag; c=x=y", "b=2;c=x=y;"}}) {
        EXPECT_EQ(MergeCookies(test.old, test.fresh), test.merged);
        EXPECT_EQ(test.old, test.merged);
    }
}

}  // namespace
