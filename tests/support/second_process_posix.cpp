/*
 * Starts the test binary again for just the current test in a forked child, runs meanwhile in the
 * parent, and judges by the child's wait status how it ended.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/second_process.h"

namespace {

// The process id, or -1.
pid_t RunAgain(const TempFolder& folder) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const pid_t child = fork();
    if (child == 0) {
        setenv(kSecondProcessVariable, "1", 1);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        if (chdir(folder.Path().c_str()) == 0) execl("/proc/self/exe", "tests", filter.c_str(), nullptr);
        // Reached only when chdir or execl fails; _exit skips the exit handlers and stream
        // flushing that the child copied from its parent.
        _exit(1);
    }
    return child;
}

int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

bool RunAgainAndKill(const TempFolder& folder, const std::function<void()>& meanwhile) {
    const pid_t child = RunAgain(folder);
    if (child < 0) return false;
    meanwhile();
    kill(child, SIGKILL);
    const int status = StatusOf(child);
    // A child that ended before the signal keeps its own exit status, so WIFSIGNALED is false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool RunAgainAndWait(const TempFolder& folder, const std::function<void()>& meanwhile) {
    const pid_t child = RunAgain(folder);
    if (child < 0) return false;
    meanwhile();
    const int status = StatusOf(child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
