#include "collect/regex_object.h"

#include <gtest/gtest.h>

namespace {

TEST(RegexObject, SpeaksTheScriptDialect) {
    struct Case {
        const char* pattern;
        std::string subject;
        const char* group;
        RegexOptions options;
    };
    const Case cases[] = {
        {R"("TotalCount":(\S*?),)", R"({"Data":[],"totalcount":4211,"Status":0})", "4211"},
        {"total:(.*?)}", "{rank:[]，total:3765}}", "3765"},
        {R"(var BqJhdcRL={pages:(\S*?),)", "var BqJhdcRL={pages:12,data", "12"},
        {R"(var BqJhdcRL={pages:(\S*?),)", "var BqJhdcRL={pages:3 ,", ""},
        {"total:(.*?)}", "total:" + std::string(300'000, '1'), ""},
        {"(.+)", "a\rb\nc", "a\rb"},
        {R"((\w+))", "主营a_1业务", "a_1"},
        {R"(\<([.\u4e00-\u9fa5]{2,})\>)", "<ab><主.营>", "主.营"},
        {"^(b)$", "a\nb\nc", "b"},
        {"^(b)$", "a\nb\nc", "", {.multiLine = false}},
        {"(A.)", "a1A2", "A2", {.caseSensitive = true}},
        {"#引号(.*)#引号", "\"x\"", "x", {.quoteMarkers = true}},
    };
    for (const Case& test : cases) {
        RegexObject regex;
        EXPECT_TRUE(regex.Execute(test.pattern, test.subject, test.options)) << test.pattern;
        EXPECT_EQ(regex.SubMatchText(1, 1), test.group) << test.pattern;
    }
}

TEST(RegexObject, KeepsMatchesWithTheirByteOffsets) {
    RegexObject regex;
    ASSERT_TRUE(regex.Execute(R"(([a-z])(\d)?)", "主营a1业务b"));
    EXPECT_EQ(regex.MatchCount(), 2);
    EXPECT_EQ(regex.SubMatchCount(), 2);
    size_t position = 0;
    EXPECT_EQ(regex.MatchText(2, &position), "b");
    EXPECT_EQ(position, 10u);
    EXPECT_EQ(regex.SubMatchText(1, 2, &position), "1");
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(regex.MatchText(0) + regex.MatchText(3) + regex.SubMatchText(2, 2) + regex.SubMatchText(1, 3), "");
    EXPECT_EQ(regex.Replace("<$2$1$3>"), "主营<1a$3>业务<b$3>");

    ASSERT_TRUE(regex.Execute("a", "aa", {.global = false}));
    EXPECT_EQ(regex.Replace("b"), "ba");
    EXPECT_EQ(regex.GetPattern(), "a");

    EXPECT_FALSE(regex.Execute("(a", "a"));
    EXPECT_EQ(regex.MatchCount(), 0);
    EXPECT_EQ(regex.GetPattern(), "");
}

}  // namespace
