/*
 * Checks the update of the extern data file: lines whose data number is in the rule are purged,
 * the others keep their bytes, and the new text is appended. Two tests run themselves again in a
 * second process, which recognises its role by an environment variable, does its updates and
 * returns early. The entries "running" and "stop" in the shared folder are the signals between the
 * two processes. The last tests cover how a row becomes a line.
 */
#include "collect/extern_data.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/file.h"
#include "collect/data_line.h"
#include "support/second_process.h"
#include "support/temp_folder.h"

namespace {

// Sparing works on pairs of stock and data number: 000002 keeps its 201 line but loses its 3 line.
const PurgeRule kRule = {.dataNumbers = {"3", "201"}, .spared = {{"000002", "201"}}};

// 東 ends in the byte of "|".
TEST(PurgeLines, LooksOnlyAtTheDataNumberCell) {
    for (const char* line : {"1|600000|3||煤炭\r\n", "|830001|201|x|1\n", "1|600000|3\r\n", "600000|3|x\r\n",
                             "1|3|x\r\n", "|3|226", "0|000002|3|x\r\n", "31|00700|3|x|1\r\n"}) {
        EXPECT_EQ(PurgeLines(line, kRule), "") << line;
    }
    // A 3 counts only in the data number's place. "1|600000|226|3|0.000" stays because its number
    // is 226, and "1|東3|x" stays although a bytewise split of 東 would leave a cell "3".
    for (const char* line : {"1|600000|226|3|0.000\r\n", "1|600000|13||x\r\n", "1|600000|31||x", "600000|226|3|0\r\n",
                             "1|226|3|0\r\n", "0|3|7|x|1\r\n", "3|600000|4|x\r\n", "1|東3|x\r\n",
                             "0|000002|201|x|1\r\n", "000002|201|x\r\n", "\r\n", "3\r\n"}) {
        EXPECT_EQ(PurgeLines(line, kRule), line);
    }
}

TEST(UpdateExternData, KeepsOtherLinesByteForByteAndAppendsOnANewLine) {
    using namespace std::string_literals;
    // A kept last line without an ending gets CRLF before the new text, while a line ending in LF
    // alone is left so.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "new\r\n"},
        {"1|600000|3|old", "new\r\n"},
        {"a\xFF\0\x1A\x81\n1|600000|3|old\r\n\r\nb\r\n"s, "a\xFF\0\x1A\x81\n\r\nb\r\nnew\r\n"s},
        {"1|600000|3|old\r\nb", "b\r\nnew\r\n"},
        {"b\n1|600000|3|old\n", "b\nnew\r\n"},
        // A lone CR is part of its line.
        {"1|600000|3|old\r\nb\r", "b\r\r\nnew\r\n"},
    };
    for (const auto& [before, after] : cases) {
        const TempFolder folder;
        if (before) folder.Write(kExternDataFileName, *before);
        EXPECT_TRUE(UpdateExternData(folder.Path(), kRule, "new\r\n"));
        EXPECT_EQ(folder.Read(kExternDataFileName), after);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(UpdateExternData, LeavesAloneWhatItCannotRead) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / kExternDataFileName);
    EXPECT_FALSE(UpdateExternData(folder.Path(), kRule, "new\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / kExternDataFileName));
}

// The second process does nothing but update, to and fro, so every kill hits an update.
TEST(UpdateExternData, AKilledProcessLeavesTheOldFileOrTheNew) {
    using namespace std::chrono_literals;
    const std::string lines[] = {"1|600000|3|old\r\n", "0|000001|3|new\r\n"};
    const auto end = std::chrono::steady_clock::now() + 2min;
    const auto inTime = [&] { return std::chrono::steady_clock::now() < end; };
    if (std::getenv(kSecondProcessVariable)) {
        // Both lines carry data number 3, so each update purges the line of the one before. The
        // folder is made after the first success and tells the parent that updates are under way.
        for (int turn = 1; inTime() && UpdateExternData(".", kRule, lines[turn % 2]); ++turn) {
            if (turn == 1) std::filesystem::create_directory("running");
        }
        return;
    }

    // Long lines, so that the time goes into writing and not into purging.
    std::string kept;
    for (int line = 0; line < 100; ++line) kept += "1|600000|900|" + std::string(10'000, 'x') + "\r\n";
    const TempFolder folder;
    folder.Write(kExternDataFileName, kept + lines[0]);
    for (int moment = 0; moment < 50; ++moment) {
        // Without this the parent would take the last child's signal for that of the new one.
        std::filesystem::remove(folder / "running");
        ASSERT_TRUE(RunAgainAndKill(folder, [&] {
            while (!folder.Has("running") && inTime()) std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(moment * 500us);
        })) << "What an earlier kill left behind must not make an update fail";
        const std::string found = folder.Read(kExternDataFileName);
        ASSERT_TRUE(found == kept + lines[0] || found == kept + lines[1]) << found.size() << " bytes at " << moment;
    }
}

// Two copies of the program, each with its own item, and each reading the file between its updates as TDX would.
TEST(UpdateExternData, TwoProcessesUpdatingAtOnceLoseNothingOfEachOther) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 2min;
    const auto inTime = [&] { return std::chrono::steady_clock::now() < end; };
    const auto update = [](const std::filesystem::path& folder, const std::string& number, auto goOn) {
        std::string line;
        for (int turn = 0; goOn(turn); ++turn) {
            if (turn > 0) {
                // The line from the turn before must still be there; it would be gone if the other
                // process had written back an older copy.
                ASSERT_THAT(ReadWholeFile(folder / kExternDataFileName).bytes, testing::HasSubstr(line));
            }
            line = "1|600000|" + number + "|" + std::to_string(turn) + "\r\n";
            ASSERT_TRUE(UpdateExternData(folder, {.dataNumbers = {number}}, line)) << "at turn " << turn;
        }
    };
    if (std::getenv(kSecondProcessVariable)) {
        update(".", "4", [&](int turn) {
            if (turn == 1) std::filesystem::create_directory("running");
            return inTime() && !std::filesystem::exists("stop");
        });
        return;
    }

    const TempFolder folder;
    folder.Write(kExternDataFileName, "kept\r\n");
    EXPECT_TRUE(RunAgainAndWait(folder, [&] {
        while (!folder.Has("running") && inTime()) std::this_thread::sleep_for(1ms);
        // A failed assertion leaves only the lambda, so "stop" is still written and the child can
        // end.
        update(folder.Path(), "3", [](int turn) { return turn < 200; });
        folder.Write("stop", "");
    })) << "The second process failed";
    const std::string found = folder.Read(kExternDataFileName);
    EXPECT_THAT(found, testing::StartsWith("kept\r\n1|600000|"));
    EXPECT_THAT(found, testing::HasSubstr("1|600000|3|199\r\n"));
    // Each process purges its own previous line, which leaves the kept line and one for each
    // number.
    EXPECT_EQ(std::ranges::count(found, '\n'), 3);
    EXPECT_FALSE(folder.Has(std::string(kExternDataFileName) + ".qvtmp"));
}

TEST(DataLine, HasTheNamedColumnsAndThenTheLabelForEachUnknownName) {
    const DataRow row = {"1", "600000", "3", "", "xyz"};
    // An unknown name drops out and adds the label at the end: "编号|東|主题" gives "1|xyz|7". An empty
    // name between bars holds its place with the label, and a trailing bar adds nothing.
    const std::pair<const char*, const char*> cases[] = {{"编号|股票代码|数据号|日期|主题", "1|600000|3||xyz\r\n"},
                                                         {" 主题　|编号|", "xyz|1\r\n"},
                                                         {"编号|東|主题", "1|xyz|7\r\n"},
                                                         {"编号||主题", "1|7|xyz\r\n"}};
    for (const auto& [spec, expected] : cases) {
        std::string line;
        AppendDataLine(line, row, MatchExportColumns(spec), "7");
        EXPECT_EQ(line, expected);
    }
    EXPECT_TRUE(MatchExportColumns("").empty());
}

TEST(DataLine, CannotBeBrokenByACell) {
    // A stray lead byte such as B6 would join with the bar after it, and a bar or line break in a
    // cell would start a new cell or line. So B6 becomes "?", CR and LF are dropped, and "|" turns
    // into the full-width "｜".
    const DataTable rows = {{"1", "600000", "3", "東|錦\xB6", "x\r\n0|000001|9|forged\xB6\n"}};
    EXPECT_EQ(FormatDataLines(rows, MatchExportColumns(kAllExportColumns)),
              "1|600000|3|東｜錦?|x0｜000001｜9｜forged?\r\n");
}

}  // namespace
