/*
 * Prepares a folder for the sample run and compares what the run leaves there with an embedded
 * expectation. The item files and the tail of extern_user.txt are both checked against the one
 * list parsed from the include. SetProviderHosts and WriteExternDataBeforeSampleRun belong before
 * the run, ExpectFilesOfSampleRun after it, in the same folder.
 */
#include "support/sample_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/gbk.h"
#include "base/ini_file.h"

namespace {

// Each file's name in brackets, then its lines.
constexpr std::string_view kItemFiles =
#include "support/sample_run_files.inc"
    ;

// Not expected after the run, unlike kUnfinishedLine, whose third field is 236 where the last line
// here has 235.
constexpr std::string_view kStaleLines = "1|600000|1|旧的主营业务\r\n0|000009|220|不变|1%\r\n0|000001|235|1|1\r\n";
constexpr std::string_view kOtherLines = "1|600000|11||用户的数据\r\n1|600000|900|3|0.000\r\n";
constexpr std::string_view kUnfinishedLine = "0|000001|236|没有换行|2";

}  // namespace

std::vector<ExpectedItemFile> ExpectedItemFiles() {
    std::vector<ExpectedItemFile> files;
    for (const std::string_view line : SplitLines(kItemFiles)) {
        if (line.starts_with('[')) {
            // Drops both brackets: "[a.txt]" has 7 characters, so substr(1, 5) leaves "a.txt".
            files.push_back({.name = std::string(line.substr(1, line.size() - 2))});
        } else if (!line.empty()) {
            files.back().lines.append(line).append("\r\n");
        }
    }
    return files;
}

std::string SampleProviderHost(const char* variable) {
    const char* host = std::getenv(variable);
    EXPECT_NE(host, nullptr) << "Run this test through scripts/with-provider, which sets " << variable;
    return host ? host : "";
}

void SetProviderHosts(const TempFolder& folder, std::string_view host) {
    IniFile settings(folder.Has("sc.ini") ? folder.Read("sc.ini") : "");
    for (const char* key : {"DataHost", "QuoteHost", "DataCenterHost", "ProfileHost", "ReportHost"}) {
        settings.SetValue("Provider", key, host);
    }
    folder.Write("sc.ini", settings.Text());
}

void WriteExternDataBeforeSampleRun(const TempFolder& folder) {
    folder.Write("extern_user.txt", std::string(kOtherLines).append(kStaleLines).append(kUnfinishedLine));
}

void ExpectFilesOfSampleRun(const TempFolder& folder) {
    // Other data keeps its order, and the unfinished line gains its line break before the items'
    // lines are appended.
    std::string externData = std::string(kOtherLines).append(kUnfinishedLine).append("\r\n");
    for (const auto& [name, lines] : ExpectedItemFiles()) {
        EXPECT_EQ(GbkToUtf8(folder.Read(name)), GbkToUtf8(lines)) << GbkToUtf8(name);
        if (name != "利润断层.txt") externData += lines;
    }
    EXPECT_EQ(GbkToUtf8(folder.Read("extern_user.txt")), GbkToUtf8(externData));
}
