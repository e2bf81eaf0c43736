#include <sys/resource.h>

#include <csignal>

#include "base/scope_exit.h"
#include "collect/run_fixture.h"

namespace {

// The system takes a file's bytes up to the limit and refuses the rest, as a full disk does.
void StartWithFileSizeLimit(TestRun& run, size_t bytes) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    const ScopeExit restore([&] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    });
    const rlimit limited = {bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    run.Start({Item::MainBusiness});
}

TEST(FullDisk, AWriteThatFailsHalfWayIsReportedAndLeavesTheOldFile) {
    const auto [itemFile, lines] = ExpectedItemFiles().front();
    std::string kept;
    for (int line = 0; line < 2000; ++line) kept += "1|600000|900|用户的数据|2\r\n";
    const std::string stored = kept + "1|600000|1|旧\r\n";

    // In the item file, in the kept lines, between them and the new lines, and at the very last byte.
    for (const size_t limit : {lines.size() / 2, kept.size() / 2, kept.size(), kept.size() + lines.size() - 1}) {
        SCOPED_TRACE(limit);
        TestRun run;
        run.screen.autoUpdate = true;
        run.folder.Write("extern_user.txt", stored);
        run.folder.Write(itemFile, "old");
        const auto fileCount = [&] {
            return std::distance(std::filesystem::directory_iterator(run.folder.Path()), {});
        };
        const auto filesBefore = fileCount();
        StartWithFileSizeLimit(run, limit);

        EXPECT_TRUE(run.folder.Read("extern_user.txt") == stored);
        EXPECT_EQ(run.folder.Read(itemFile), limit < lines.size() ? "old" : lines);
        EXPECT_EQ(fileCount(), filesBefore);
        EXPECT_EQ(run.screen.notices.back(), "主营业务保存失败");
        EXPECT_TRUE(run.screen[Item::MainBusiness].ticked);
    }
}

}  // namespace
