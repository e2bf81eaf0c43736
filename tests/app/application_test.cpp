#include "app/application.h"

#include <gmock/gmock.h>

#include "support/program/running_program.h"
#include "support/temp_folder.h"
#include "support/ui/host_fixture.h"
#include "ui/core/window_utils.h"

using testing::ElementsAre;

namespace {

constexpr std::string_view kUnsavedTable = "主营业务|1\r\n概念题材|2\r\n";

// Runs an action again and again from whichever message loop is turning, as a user acts on whatever shows.
class Meanwhile {
public:
    explicit Meanwhile(std::function<void()> action) {
        action_ = std::move(action);
        timer_ = SetTimer(nullptr, 0, 20, Tick);
    }
    ~Meanwhile() { KillTimer(nullptr, timer_); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { action_(); }

    static inline std::function<void()> action_;
    UINT_PTR timer_;
};

class ApplicationTest : public HostTest {
protected:
    ApplicationTest() {
        folder.Write("数据号.txt", kUnsavedTable);
        mainWindow = application.OpenMainWindow();
    }

    void PostClick(POINT point) const {
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
            PostMessageW(mainWindow, message, 0, MAKELPARAM(point.x, point.y));
        }
    }

    // Handles the posted clicks, gives any file dialog the name, and returns the texts of the prompts that it closed.
    std::vector<std::string> Answer(std::string_view fileName = "") const {
        std::vector<std::string> prompts;
        HWND answered = nullptr;
        const Meanwhile user([&] {
            const HWND dialog = FindWindowW(L"#32770", nullptr);
            if (dialog && dialog != answered && IsWindowVisible(dialog) && IsChild(dialog, GetFocus())) {
                answered = dialog;
                SetWindowTextW(GetFocus(), (folder / fileName).c_str());
                PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            }
            for (HWND prompt = nullptr; (prompt = FindWindowExW(nullptr, prompt, nullptr, L"提示："));) {
                const Qv_Host* box = Qv_HostFromWindow(prompt);
                if (!box || box->IsSuspended() || !IsWindowVisible(prompt)) continue;
                prompts.push_back(dynamic_cast<Qv_Label&>(*box->TopLevelControls().back()).Text());
                PostMessageW(prompt, WM_CLOSE, 0, 0);
            }
        });
        Pump();
        return prompts;
    }

    // Sends the mouse to the main window or another one of the program's.
    void On(HWND target, const std::function<void()>& input) {
        const HWND own = std::exchange(window, target);
        input();
        window = own;
    }

    // Through the item's menu, as a user does. Null when it did not open.
    HWND OpenFieldChoice(Item item) {
        HWND chosen = nullptr;
        const Meanwhile user([&] {
            const HWND menu = FindWindowW(nullptr, L"Qv_Window_Menu");
            if (!menu || menu == chosen || !IsWindowVisible(menu)) return;
            chosen = menu;
            const SIZE size = Qv_GetWindowSize(menu);
            for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
                PostMessageW(menu, message, 0, MAKELPARAM(size.cx / 2, size.cy / 2));
            }
        });
        On(mainWindow, [&] { RightClick(InItemRow(item, 850).x, InItemRow(item, 850).y); });
        HWND dialog = nullptr;
        // It takes no clicks while it fades in.
        const bool ready = PumpUntil([&] {
            dialog = FindWindowW(L"Quellvane_Form", L"");
            return dialog && TakesInput(dialog);
        });
        return ready ? dialog : nullptr;
    }

    bool RunHasStarted() const { return folder.Read("数据号.txt") != kUnsavedTable; }

    TempFolder folder;
    Application application{folder.Path(), [] { ADD_FAILURE() << "The program must stay"; }};
    HWND mainWindow = nullptr;
};

TEST_F(ApplicationTest, APromptClaimsSuccessOnlyAfterOne) {
    folder.Write("rows.txt", "1|600000|7||甲\r\n");
    folder.Write("rows.dat", "1|600000|7||乙\r\n");
    std::filesystem::create_directory(folder / "blocked.txt.qvtmp");
    const struct {
        POINT button;
        std::string_view file;
        std::string_view prompt;
    } steps[] = {
        {kImportButton, "rows.dat", ProblemText(FileStatus::UnsupportedExtension)},
        {kExportButton, "", "请先采集数据或导入数据后再试！"},
        {kImportButton, "rows.txt", "数据导入完成！"},
        {kExportButton, "blocked.txt", ProblemText(FileStatus::CannotWrite)},
        {kExportButton, "copy.txt", "数据导出完成！"},
    };
    for (const auto& step : steps) {
        PostClick(step.button);
        EXPECT_THAT(Answer(step.file), ElementsAre(step.prompt));
    }
    EXPECT_EQ(folder.Read("copy.txt"), folder.Read("rows.txt"));
}

TEST_F(ApplicationTest, ClicksWhileAPromptZoomsInAreIgnored) {
    for (const POINT button : {kExportButton, kExportButton, kStartButton}) PostClick(button);
    EXPECT_EQ(Answer().size(), 1u);
    const Meanwhile quit([] { PostQuitMessage(0); });
    application.RunMessageLoop();
    EXPECT_FALSE(RunHasStarted());
}

TEST_F(ApplicationTest, ARunWaitsUntilAClosingWindowIsGone) {
    SendMessageW(mainWindow, WM_CLOSE, 0, 0);
    const HWND confirmation = FindWindowW(L"Quellvane_Form", L"");
    ASSERT_TRUE(confirmation);
    PostMessageW(confirmation, WM_CLOSE, 0, 0);
    PostClick(kStartButton);

    const Meanwhile watch([&] {
        if (!IsWindow(confirmation)) return PostQuitMessage(0);
        EXPECT_FALSE(RunHasStarted());
    });
    application.RunMessageLoop();
    EXPECT_TRUE(RunHasStarted());
}

// The window writes the section that it was opened for, and only while that row is still ticked and current.
TEST_F(ApplicationTest, AFieldChoiceIsSavedOnlyForTheTickedCurrentRow) {
    constexpr std::string_view kSettings = "[主营业务]\r\n编号=真\r\n";
    const auto clickItem = [&](Item item, int x) {
        On(mainWindow, [&] { Click(InItemRow(item, x).x, InItemRow(item, x).y); });
    };
    clickItem(Item::MainBusiness, 760);
    clickItem(Item::ConceptThemes, 760);
    const struct {
        const char* meanwhile;
        std::function<void()> change;
        bool saves;
    } cases[] = {
        {"nothing", [] {}, true},
        {"another row picked", [&] { clickItem(Item::ConceptThemes, 850); }, false},
        {"its row unticked", [&] { clickItem(Item::MainBusiness, 760); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.meanwhile);
        folder.Write("sc.ini", kSettings);
        const HWND dialog = OpenFieldChoice(Item::MainBusiness);
        ASSERT_TRUE(dialog);
        test.change();
        On(dialog, [&] { Click(55, 319); });
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }));
        EXPECT_EQ(folder.Read("sc.ini") != kSettings, test.saves);
    }
}

}  // namespace
