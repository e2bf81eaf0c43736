// Drives the built program with real clicks, and prints each figure beside its floor from the same run.
// Spans begin at a provider's reply or at a file's arrival, so the program's fixed waits are not counted.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/file.h"
#include "base/gbk.h"
#include "collect/http_request.h"
#include "support/program/running_program.h"
#include "support/sample_run.h"

using namespace std::chrono_literals;

namespace {

constexpr int kStoredLineCount = 200'000;

// In seconds, by the clock that the provider reads too.
double Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SecondsOf(const std::function<void()>& work) {
    const double start = Now();
    work();
    return Now() - start;
}

// When the condition came true. Looking costs the program time, so long spans look seldom.
double TimeWhen(const std::function<bool()>& condition, std::chrono::milliseconds interval = 2ms) {
    const double deadline = Now() + 600;
    while (!condition()) {
        if (Now() > deadline) throw std::runtime_error("The program did not get there");
        Sleep(static_cast<DWORD>(interval.count()));
    }
    return Now();
}

double PeakMegabytes(const RunningProgram& program) {
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(program.Process(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / 1e6;
}

struct Request {
    double time;
    std::string url;
};

class Provider {
public:
    explicit Provider(const char* variable) : host_(SampleProviderHost(variable)) {}

    const std::string& Host() const { return host_; }

    // Those since the last call.
    std::vector<Request> Served() const {
        const std::string log = HttpGet("http://" + host_ + "/served").body;
        std::vector<Request> requests;
        for (const std::string_view line : SplitLines(log)) {
            const size_t blank = line.find(' ');
            requests.push_back({std::stod(std::string(line.substr(0, blank))) / 1e6,
                                "http://" + host_ + std::string(line.substr(blank + 1))});
        }
        return requests;
    }

private:
    std::string host_;
};

double BareLoopSeconds(const std::vector<Request>& requests) {
    return SecondsOf([&] {
        for (const Request& request : requests) {
            if (HttpGet(request.url).status != 200) throw std::runtime_error("The provider failed: " + request.url);
        }
    });
}

// A fresh installation that points at a provider.
struct Installation : TempFolder {
    explicit Installation(const Provider& provider) {
        InstallProgram(*this);
        SetProviderHosts(*this, provider.Host());
        provider.Served();
    }
};

void StartWithAutoUpdate(const RunningProgram& program, Item item) {
    program.TickItem(item);
    program.Click(kAutoUpdateCheck);
    program.Click(kStartButton);
}

std::string StoredLines() {
    std::string lines;
    for (int line = 0; line < kStoredLineCount; ++line) {
        lines += "1|" + std::to_string(600000 + line / 40) + "|" + std::to_string(line % 40 + 1) +
                 "|中央汇金资产管理有限责任公司|12345.67\r\n";
    }
    return lines;
}

struct HolderRun {
    size_t requests;
    size_t rows;
    double seconds;
    double bareSeconds;
    double idleMegabytes;
    double peakMegabytes;

    double MicrosecondsPerRow() const { return seconds / static_cast<double>(rows) * 1e6; }
    double BareMicrosecondsPerRow() const { return bareSeconds / static_cast<double>(rows) * 1e6; }
};

HolderRun RunTopHolders(const Provider& provider) {
    const Installation folder(provider);
    HolderRun run = {};
    double noticeTime = 0;
    {
        const RunningProgram program(folder);
        run.idleMegabytes = PeakMegabytes(program);
        StartWithAutoUpdate(program, Item::Holders);
        noticeTime = TimeWhen([&] { return program.Find(ProgramWindow::Notice); }, 30ms);
        TimeWhen([&] { return folder.Has("extern_user.txt"); }, 100ms);
        run.peakMegabytes = PeakMegabytes(program);
    }
    const std::vector<Request> requests = provider.Served();
    run.requests = requests.size();
    run.rows = SplitLines(folder.Read("extern_user.txt")).size();
    run.seconds = noticeTime - requests.front().time;
    run.bareSeconds = BareLoopSeconds(requests);
    return run;
}

void MeasureTopHolders(const Provider& provider) {
    const HolderRun run = RunTopHolders(provider);
    std::printf("Top holders, %zu requests, %zu rows: %.1f s; bare loop %.1f s; %.2f times\n", run.requests, run.rows,
                run.seconds, run.bareSeconds, run.seconds / run.bareSeconds);
    std::printf("Peak memory in that run: %.0f MB; at rest %.0f MB\n", run.peakMegabytes, run.idleMegabytes);
}

void MeasureCostPerRow(const Provider& smallMarket, const Provider& largeMarket) {
    const HolderRun few = RunTopHolders(smallMarket);
    const HolderRun many = RunTopHolders(largeMarket);
    std::printf("Cost per row: %.0f us at %zu rows, %.0f us at %zu, %.2f times; bare loop %.0f and %.0f us\n",
                many.MicrosecondsPerRow(), many.rows, few.MicrosecondsPerRow(), few.rows,
                many.MicrosecondsPerRow() / few.MicrosecondsPerRow(), many.BareMicrosecondsPerRow(),
                few.BareMicrosecondsPerRow());
}

void MeasureMainForceCostAndUpdate(const Provider& provider) {
    const Installation folder(provider);
    const std::string stored = StoredLines();
    const std::filesystem::path externData = folder / "extern_user.txt";
    folder.Write("extern_user.txt", stored);
    const RunningProgram program(folder);
    StartWithAutoUpdate(program, Item::MainForceCost);
    const double noticeTime = TimeWhen([&] { return program.Find(ProgramWindow::Notice); });
    // The item file is written right before the update.
    const double updateStart = TimeWhen([&] { return folder.Has("主控成本.txt"); });
    const double updateEnd = TimeWhen([&] { return std::filesystem::file_size(externData) != stored.size(); });

    const Request list = provider.Served().back();
    const std::string reply = HttpGet(list.url).body;
    std::printf("Main-force cost, from the list to the notice: %.3f s; converting the list to GBK %.3f s\n",
                noticeTime - list.time, SecondsOf([&] { Utf8ToGbk(reply); }));
    const auto copy = [&] { std::ignore = ReplaceWholeFile(externData, ReadWholeFile(externData).bytes); };
    std::printf("Updating %d lines: %.3f s; reading and replacing the file %.3f s\n", kStoredLineCount,
                updateEnd - updateStart, SecondsOf(copy));
}

void MeasureImport(const Provider& provider) {
    const Installation folder(provider);
    const std::filesystem::path path = folder / "extern_user.txt";
    folder.Write("extern_user.txt", StoredLines());
    const RunningProgram program(folder);
    program.Click(kImportButton);
    program.ChooseFile(path);
    const double start = Now();
    const double end = TimeWhen([&] { return program.Find(ProgramWindow::Prompt); });
    std::printf("Importing %d lines: %.3f s; reading the file %.3f s\n", kStoredLineCount, end - start,
                SecondsOf([&] { std::ignore = ReadWholeFile(path); }));
}

void MeasureLiveliness(const Provider& provider) {
    constexpr int kSecondsWatched = 10;
    const Installation folder(provider);
    const RunningProgram program(folder);
    StartWithAutoUpdate(program, Item::Holders);
    Sleep(2000);

    int frames = 0;
    for (const double end = Now() + kSecondsWatched; Now() < end; ++frames) {
        const auto shown = program.Pixels(kCountLabelArea);
        TimeWhen([&] { return program.Pixels(kCountLabelArea) != shown; }, 20ms);
    }
    std::printf("Progress is shown %.1f times a second\n", static_cast<double>(frames) / kSecondsWatched);

    program.ChooseFromItemMenu(Item::Holders, ItemMenuEntry::StopAndClear);
    const double stopTime = Now();
    Sleep(2000);
    const auto late = std::ranges::count_if(provider.Served(), [&](auto& request) { return request.time > stopTime; });
    std::printf("Requests after a stop: %d\n", static_cast<int>(late));
}

}  // namespace

int main() try {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Provider distant("QV_DISTANT_PROVIDER");
    MeasureMainForceCostAndUpdate(distant);
    MeasureImport(distant);
    MeasureLiveliness(distant);
    MeasureTopHolders(distant);
    MeasureCostPerRow(Provider("QV_SMALL_PROVIDER"), Provider("QV_NEAR_PROVIDER"));
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
