#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/second_process.h"

bool RunAgainAndKill(const TempFolder& folder, const std::function<void()>& meanwhile) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setenv(kSecondProcessVariable, "1", 1);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        if (chdir(folder.Path().c_str()) == 0) execl("/proc/self/exe", "tests", filter.c_str(), nullptr);
        _exit(1);
    }

    meanwhile();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
