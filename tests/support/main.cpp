// The entry of every test program. A run counts only when every test ran to its end: support/run_whole passes a
// token in kRunTokenVariable and passes the run only if the program prints it back. It does so once all its tests
// have run, and only if none was filtered out, sharded away, repeated zero times or skipped. So a test that ends the
// process early fails, whatever its exit status, and so does a program without a test. Run without the token, as by
// someone working on one test, gtest's own filters work as usual.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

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

std::string FullName(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

// gtest's own rule: a suite or test named DISABLED_..., or .../DISABLED_... when parameterised, does not run.
bool IsDisabled(const std::string& name) {
    return name.rfind("DISABLED_", 0) == 0 || name.find("/DISABLED_") != std::string::npos;
}

// Records each test that ended without being skipped, once however often it was repeated.
class Tally : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Skipped())
            skipped_.insert(FullName(test));
        else
            ran_.insert(FullName(test));
    }

    const std::set<std::string>& Ran() const { return ran_; }
    const std::set<std::string>& Skipped() const { return skipped_; }

private:
    std::set<std::string> ran_;
    std::set<std::string> skipped_;
};

std::vector<std::string> TestsThatShouldRun() {
    std::vector<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!IsDisabled(suite.name()) && !IsDisabled(test.name())) names.push_back(FullName(test));
        }
    }
    return names;
}

// True when every test that should run ran to its end; otherwise says how many did, and which were skipped.
bool RanEveryTest(const std::vector<std::string>& expected, const Tally& tally) {
    size_t ran = 0;
    for (const std::string& name : expected) ran += tally.Ran().count(name);
    if (ran == expected.size()) return true;
    std::fprintf(stderr, "%s ran %zu of its %zu tests.\n", QV_TEST_PROGRAM, ran, expected.size());
    for (const std::string& name : tally.Skipped()) std::fprintf(stderr, "  skipped: %s\n", name.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const std::string token = TakeRunToken();
    auto* tally = new Tally;  // the listener list owns it
    testing::UnitTest::GetInstance()->listeners().Append(tally);

    const int status = RUN_ALL_TESTS();
    std::fflush(stdout);
    const std::vector<std::string> expected = TestsThatShouldRun();
    if (expected.empty()) {
        std::fprintf(stderr, "%s holds no test to run.\n", QV_TEST_PROGRAM);
        return 1;
    }
    if (!token.empty()) {
        if (!RanEveryTest(expected, *tally)) return 1;
        std::printf("Ran to the end: %s\n", token.c_str());
    }
    std::fflush(stdout);
    return status;
}
