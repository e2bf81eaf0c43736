/*
 * Drives the real program with mouse and keyboard and judges it by the files in its folder and by
 * pixels on the screen. The fixture installs the program into a temporary folder and points it at
 * the sample provider; each test then prepares its files and calls Launch before it touches a
 * window. Jobs run in the other process, so the tests wait for a visible sign, such as a new file
 * or a changed label, before they check a result. Host changes written to sc.ini between two runs
 * count from the next Start.
 */
#include <gmock/gmock.h>

#include "base/gbk.h"
#include "base/ini_file.h"
#include "support/loopback_server.h"
#include "support/program/running_program.h"
#include "support/sample_run.h"

using namespace std::chrono_literals;
using enum ProgramWindow;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr POINT kConfirmExit = {115, 137};
constexpr POINT kCancelExit = {237, 137};
constexpr std::string_view kStoredLines = "1|600000|201|旧的股东|1\r\n1|600000|900|用户的数据|2\r\n";

class Program : public testing::Test {
protected:
    Program() {
        InstallProgram(folder);
        SetProviderHosts(folder, SampleProviderHost());
    }

    void Launch() {
        program.emplace(folder);
        // The list is still empty here, so these pixels are the baseline for ShowsResults. Taken
        // after a job had started, they could already contain rows.
        emptyResults = program->Pixels(kResultListArea);
    }

    // Compares what is on the screen, so a window lying over the list would count as results too.
    bool ShowsResults() const { return program->Pixels(kResultListArea) != emptyResults; }

    // Starts a job that would take minutes, with 自动更新, and waits for its first rows.
    void LaunchLongJob() {
        SetProviderHosts(folder, SampleProviderHost("QV_SLOW_PROVIDER"));
        folder.Write("extern_user.txt", kStoredLines);
        Launch();
        program->TickItem(Item::Holders);
        program->Click(kAutoUpdateCheck);
        program->Click(kStartButton);
        // Rows on the screen show that the run is under way and already holds data that it could
        // wrongly store.
        ASSERT_TRUE(WaitUntil([&] { return ShowsResults(); }));
    }

    // A run ends when its job next looks at the stop, and until then a click on 导入 does nothing, so it is repeated.
    void ImportOnceTheRunIsOver() const {
        for (int click = 0; click < 10 && !program->Find(FileDialog); ++click) {
            program->Click(kImportButton);
            // A timeout only means that the run was not over yet, and leads to the next click.
            // After ten clicks the Await below throws if there is still no dialog.
            std::ignore = WaitUntil([&] { return program->Find(FileDialog) != nullptr; }, 3s);
        }
        program->Await(FileDialog);
    }

    void SetHost(const char* key, const std::string& host) const {
        IniFile settings(folder.Read("sc.ini"));
        settings.SetValue("Provider", key, host);
        folder.Write("sc.ini", settings.Text());
    }

    void ExpectNothingStored() const {
        EXPECT_EQ(folder.Read("extern_user.txt"), kStoredLines);
        // Neither trace of a finished item may exist: no change in the external data, and no file
        // of the item's own.
        EXPECT_FALSE(folder.Has("流通股东(指标).txt"));
    }

    // Members are destroyed in reverse order, so the program is ended before the folder that it
    // runs from is removed.
    TempFolder folder;
    std::optional<RunningProgram> program;
    std::vector<std::uint32_t> emptyResults;
};

TEST_F(Program, CollectsAllEightItemsAndUpdatesTheExternalData) {
    WriteExternDataBeforeSampleRun(folder);
    const std::string settings = folder.Read("sc.ini");
    const std::string itemTable = folder.Read("数据号.txt");
    const ExpectedItemFile last = ExpectedItemFiles().back();
    Launch();

    program->Click(kSelectAllCheck);
    program->Click(kAutoUpdateCheck);
    program->Click(kStartButton);
    // Looking at the size opens no file, which would keep the program from replacing it.
    const auto externSize = [&] { return std::filesystem::file_size(folder / "extern_user.txt"); };
    ASSERT_TRUE(WaitUntil([&] { return folder.Has(last.name); }, 4min));
    // An item's own file is written just before the external data is updated. Once the last item's
    // file is there, further growth is therefore that item's update, and the whole run can be
    // checked.
    const auto sizeBefore = externSize();
    ASSERT_TRUE(WaitUntil([&] { return externSize() > sizeBefore; }));

    ExpectFilesOfSampleRun(folder);
    EXPECT_EQ(folder.Read("sc.ini"), settings) << "No item's settings may go into another's section";
    EXPECT_EQ(folder.Read("数据号.txt"), itemTable);
}

TEST_F(Program, ShowsProgressUntilStoppedAndThenStoresNothing) {
    LaunchLongJob();
    const auto count = program->Pixels(kCountLabelArea);
    EXPECT_TRUE(WaitUntil([&] { return program->Pixels(kCountLabelArea) != count; }));

    program->Click(kImportButton);
    // This waits out the full second, since a dialog might open late.
    EXPECT_FALSE(WaitUntil([&] { return program->Find(FileDialog); }, 1s)) << "No import during a run";

    program->ChooseFromItemMenu(Item::Holders, ItemMenuEntry::StopAndClear);
    EXPECT_TRUE(WaitUntil([&] { return !ShowsResults(); }));
    // The run is over once an import is possible again.
    ImportOnceTheRunIsOver();
    ExpectNothingStored();
}

TEST_F(Program, StopsAJobThatHasNoRowsBecauseEveryStockFails) {
    SetProviderHosts(folder, SampleProviderHost("QV_SLOW_PROVIDER"));
    // Only the profile requests get the extra path and fail. The other hosts still answer, so the
    // job has stocks to work through.
    SetHost("ProfileHost", SampleProviderHost("QV_SLOW_PROVIDER") + "/missing");
    Launch();
    const auto countAtRest = program->Pixels(kCountLabelArea);
    program->TickItem(Item::Holders);
    program->Click(kStartButton);
    // With no rows to wait for, the changed count label is the sign that the job is running.
    ASSERT_TRUE(WaitUntil([&] { return program->Pixels(kCountLabelArea) != countAtRest; }));
    ASSERT_FALSE(ShowsResults());

    program->ChooseFromItemMenu(Item::Holders, ItemMenuEntry::StopAndClear);
    // There are no rows whose disappearance could be watched, so the import dialog is the proof
    // that the job stopped.
    ImportOnceTheRunIsOver();
}

// The item is ticked only once: each failure must leave it ready for the next Start.
TEST_F(Program, OutlastsAFailingProviderAndALockedFileAndThenUpdates) {
    // The line numbered 3 is the one that a successful update replaces. The two others must
    // survive it.
    const std::string stored = std::string(kStoredLines) + "1|600000|3|旧的成本\r\n";
    const std::filesystem::path externData = folder / "extern_user.txt";
    folder.Write("extern_user.txt", stored);
    Launch();
    program->TickItem(Item::MainForceCost);
    program->Click(kAutoUpdateCheck);
    // The notice closes by itself. The stored data is compared only after that, when the failed
    // run has had its chance to do damage.
    const auto sitOutNotice = [&] {
        program->Await(Notice);
        program->AwaitClosed(Notice);
        EXPECT_EQ(folder.Read("extern_user.txt"), stored);
    };

    // The total of five still comes from the sample provider; only the list goes wrong.
    const std::string wholeList = RawReply("200 OK", "", "[{},{},{},{},{}]      ");
    // No value means that nothing listens, and an empty text means a server that never replies.
    // The cut reply loses only blanks behind a complete list, so Content-Length alone gives the
    // loss away. The last reply lists one record where the total says five.
    const std::pair<const char*, std::optional<std::string>> faults[] = {
        {"refused", std::nullopt},
        {"silent", ""},
        {"error page", RawReply("503 Busy", "", "<html>busy</html>")},
        {"cut short", wholeList.substr(0, wholeList.size() - 3)},
        {"another total", RawReply("200 OK", "", R"([{"Code":"600000"}])")},
    };
    for (const auto& [name, reply] : faults) {
        SCOPED_TRACE(name);
        // Even the refused case needs a server at first, to obtain a port. Destroying it below
        // leaves an address where nothing listens.
        std::optional<LoopbackServer> server(std::in_place, std::vector{reply.value_or("")});
        SetHost("DataCenterHost", server->Host());
        if (!reply) server.reset();
        program->Click(kStartButton);
        sitOutNotice();
    }

    SetHost("DataCenterHost", SampleProviderHost());
    const auto failToSave = [&](const char* obstacle) {
        SCOPED_TRACE(obstacle);
        // The file is left over from an earlier run if there was one. Removed first, its return
        // shows that this run has reached the point of saving.
        std::filesystem::remove(folder / "主控成本.txt");
        program->Click(kStartButton);
        ASSERT_TRUE(WaitUntil([&] { return folder.Has("主控成本.txt"); }));  // written just before the update
        sitOutNotice();
    };
    // Sharing only for reading keeps the program from writing or replacing the file, while the
    // test can still read it for its comparison.
    UniqueKernelHandle reader(
        CreateFileW(externData.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    failToSave("held open");
    // Released before the next obstacle is set, so that the read-only attribute is then the sole
    // cause of the failure.
    reader.reset();
    SetFileAttributesW(externData.c_str(), FILE_ATTRIBUTE_READONLY);
    failToSave("read-only");
    SetFileAttributesW(externData.c_str(), FILE_ATTRIBUTE_NORMAL);

    program->Click(kStartButton);
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::file_size(externData) != stored.size(); }));
    // The old line numbered 3 is gone, the other lines keep their order, and the new ones follow
    // them.
    EXPECT_EQ(folder.Read("extern_user.txt"), std::string(kStoredLines) + folder.Read("主控成本.txt"));
}

TEST_F(Program, ExportsWhatItImportedAndKeepsItWhenAnImportIsCancelledOrFails) {
    const std::string lines = "1|600000|7|20200331|東方\r\n0|000001|7||12.5\r\n";
    folder.Write("导入 数据.txt", lines);
    folder.Write("other.dat", "1|2|3\r\n");
    Launch();
    // With no results there is nothing to export, so a prompt comes up instead of the file dialog.
    program->Click(kExportButton);
    program->DismissPrompt();

    program->Click(kImportButton);
    program->ChooseFile(folder / "导入 数据.txt");
    program->DismissPrompt();
    EXPECT_TRUE(ShowsResults());

    program->Click(kImportButton);
    program->Await(FileDialog);
    program->Press(VK_ESCAPE);
    program->AwaitClosed(FileDialog);
    program->Click(kImportButton);
    // A file in another format brings up a prompt and must leave the earlier import in the list.
    program->ChooseFile(folder / "other.dat");
    program->DismissPrompt();
    EXPECT_TRUE(ShowsResults());

    program->Click(kExportButton);
    // The name is given without an extension, and the program adds .txt.
    program->ChooseFile(folder / "导出");
    program->DismissPrompt();
    EXPECT_EQ(folder.Read("导出.txt"), lines);
}

TEST_F(Program, CollectsWithAChangedDataNumberAndChangedFields) {
    Launch();
    program->TickItem(Item::MainForceCost);
    program->ChooseFromItemMenu(Item::MainForceCost, ItemMenuEntry::SetDataNumber);
    program->Await(SetNumber);
    program->Click(SetNumber, {100, 52});
    // The x is not accepted, so the number becomes 42, as the files show below.
    program->Type(L"4x2");
    program->Click(SetNumber, {217, 53});
    program->AwaitClosed(SetNumber);

    program->ChooseFromItemMenu(Item::MainForceCost, ItemMenuEntry::ChooseFields);
    program->Await(FieldChoice);
    // Both clicks untick a field that was on: the first leaves fields 2 to 6, the second turns 编号
    // off.
    program->Click(FieldChoice, {21, 67});   // 行业综合评分
    program->Click(FieldChoice, {21, 250});  // 编号
    program->Click(FieldChoice, {55, 319});
    program->AwaitClosed(FieldChoice);
    const IniFile settings(folder.Read("sc.ini"));
    EXPECT_EQ(settings.Value("主控成本", "ZKCB"), "2,3,4,5,6");
    EXPECT_EQ(settings.Value("主控成本", "编号"), "假");

    // This item runs first, and has 编号 ticked.
    program->TickItem(Item::ConceptThemes);
    program->Click(kStartButton);
    // The other item ran before this one, so its file is complete as well by now.
    ASSERT_TRUE(WaitUntil([&] { return folder.Has("主控成本.txt"); }));
    // Here 编号 is on and the line starts with 0|. In the next file it is off, and the line starts
    // with the stock code.
    EXPECT_THAT(folder.Read("概念题材.txt"), StartsWith("0|000001|2|"));
    EXPECT_THAT(folder.Read("主控成本.txt"), StartsWith("000001|42|机构参与度"));
    EXPECT_THAT(folder.Read("数据号.txt"), HasSubstr("主控成本| 42 \r\n"));
}

TEST_F(Program, OpensAFormulaAndAsksForTdx) {
    Launch();
    program->PickFirstComboEntry(Item::Holders);
    wchar_t title[64] = {};
    GetWindowTextW(program->Await(Formula), title, std::size(title));
    EXPECT_STREQ(title, L"十大流通股东 - 幅图");

    program->Click(Formula, {585, 20});
    program->Await(Notice);
    program->AwaitClosed(Notice);
    program->Click(Formula, {674, 16});
    program->AwaitClosed(Formula);
}

TEST_F(Program, AsksBeforeItExits) {
    Launch();
    const auto undimmed = program->Pixels(kCountLabelArea);
    // The cancel button and the point in the top right corner must both close the question and
    // leave the program running.
    for (const POINT cancel : {kCancelExit, POINT{338, 10}}) {
        program->Click(kCloseButton);
        program->Await(ExitConfirm);
        // The main window is dimmed while the question is open, and has to return to exactly the
        // same pixels afterwards.
        EXPECT_TRUE(WaitUntil([&] { return program->Pixels(kCountLabelArea) != undimmed; }));
        program->Click(ExitConfirm, cancel);
        program->AwaitClosed(ExitConfirm);
        EXPECT_TRUE(WaitUntil([&] { return program->Pixels(kCountLabelArea) == undimmed; }));
    }

    program->Click(kCloseButton);
    program->Await(ExitConfirm);
    program->Click(ExitConfirm, kConfirmExit);
    // A timeout gives no value, which also differs from 0, so this checks both that the program
    // ended and how.
    EXPECT_EQ(program->WaitForExit(), 0u);
}

TEST_F(Program, ExitsCleanlyFromTheConfirmationDuringARun) {
    LaunchLongJob();
    program->Click(kCloseButton);
    program->Await(ExitConfirm);
    program->Click(ExitConfirm, kConfirmExit);
    EXPECT_EQ(program->WaitForExit(), 0u);
    ExpectNothingStored();
}

TEST_F(Program, ExitsCleanlyFromInsideAMenuDuringARun) {
    LaunchLongJob();
    program->Click(kSettingsButton);
    program->Await(Popup);
    // Pressed while the menu is open, X ends the program without the confirmation.
    program->Press('X');
    EXPECT_EQ(program->WaitForExit(), 0u);
    ExpectNothingStored();
}

}  // namespace
