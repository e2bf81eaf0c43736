// Damaged versions of real-shaped input, mainly for the sanitizers.
#include <gtest/gtest.h>

#include "collect/data_line.h"
#include "collect/dates.h"
#include "collect/extern_data.h"
#include "collect/http_text.h"
#include "collect/json_text.h"
#include "collect/numbers.h"
#include "collect/text.h"
#include "sample_provider/market.h"
#include "support/mutations.h"
#include "support/sample_run.h"

namespace {

TEST(Mutations, WhatTheJsonReaderTakesCanBeWrittenAndReadAgain) {
    const SampleMarket market(kSampleRunStocks, kSampleRunSeed);
    std::vector<std::string> replies;
    for (int stock = 0; stock < market.StockCount(); ++stock) {
        replies.push_back(JsonList({market.Profile(stock), JsonList({market.PreAnnouncement(stock)})}));
    }
    ForEachMutation(replies, [](const std::string& text) {
        const std::string written = WriteJson(ReadJson(text));
        EXPECT_EQ(WriteJson(ReadJson(written)), written);
    });
}

TEST(Mutations, NoTextBreaksALineOrAUrl) {
    const std::vector<std::string> texts = {"2020-04-25T00:00:00", "-1,213,823.5万", "主营业务| 1 ",
                                            "list[0]['東錦'].a"};
    ForEachMutation(texts, [](const std::string& text) {
        const DataTable rows = {{text, text, text, text, text}};
        const std::string line = FormatDataLines(rows, MatchExportColumns(kAllExportColumns));
        EXPECT_EQ(SplitText(line, "|").size(), 5u);
        EXPECT_EQ(line.find_first_of("\r\n"), line.size() - 2);
        EXPECT_EQ(EncodeQueryValue(text).find_first_of("&=/?# \r\n"), std::string::npos);

        const int position = static_cast<int>(text.size()) / 2;
        EXPECT_LE(TextBetween(text, "-", "T", position, LetterCase::Ignore).size(), text.size());
        EXPECT_TRUE(text.ends_with(TextAfterLast(text, "|", position)));
        EXPECT_TRUE(text.starts_with(TextBeforeFirst(text, "T", position)));
        EXPECT_EQ(ReplaceMany(text, {{"|", "|"}}, {.start = position}), text);
        EXPECT_FALSE(TwoDecimalsText(TextToNumber(text)).empty());
        ParseDate(TextBeforeFirst(text, "T"));
        ReadJson("{\"list\":[{}]}").Count(text);
    });
}

TEST(Mutations, ThePurgeOnlyEverRemovesWholeLinesOfItsNumber) {
    const std::string stored = "1|600000|226|3|0.000\r\n0|000001|203|東錦|1\r\n600000|203|x\r\n0|203|x\n|830001|7||東";
    ForEachMutation({stored}, [](const std::string& text) {
        const std::string kept = PurgeLines(text, {.dataNumbers = {"203"}});
        const std::vector<std::string_view> keptLines = SplitLines(kept);
        auto next = keptLines.begin();
        for (const std::string_view line : SplitLines(text)) {
            if (next != keptLines.end() && *next == line) {
                ++next;
            } else {
                EXPECT_NE(line.find("|203"), std::string_view::npos);
            }
        }
        EXPECT_TRUE(next == keptLines.end());
    });
}

}  // namespace
