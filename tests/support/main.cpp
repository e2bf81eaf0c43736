// The entry of every test program. A run counts only when it reaches the end: support/run_whole passes a token in
// kRunTokenVariable and passes the run only if the program prints it back, which it does once all its tests have run.
// So a test that ends the process early fails, whatever its exit status, and so does a program without a test.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr const char* kRunTokenVariable = "QV_TEST_RUN_TOKEN";

// Taken out of the environment before any test runs, so that no process that a test starts can print it.
std::string TakeRunToken() {
    const char* given = std::getenv(kRunTokenVariable);
    std::string token = given ? given : "";
#ifdef _WIN32
    _putenv_s(kRunTokenVariable, "");
    SetEnvironmentVariableA(kRunTokenVariable, nullptr);
#else
    unsetenv(kRunTokenVariable);
#endif
    return token;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const std::string token = TakeRunToken();
    const int status = RUN_ALL_TESTS();
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "%s holds no test to run.\n", QV_TEST_PROGRAM);
        return 1;
    }
    if (!token.empty()) std::printf("Ran to the end: %s\n", token.c_str());
    std::fflush(stdout);
    return status;
}
