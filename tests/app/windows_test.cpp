#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "app/forms/shadow_overlay.h"
#include "app/windows/field_choice_window.h"
#include "app/windows/formula_window.h"
#include "app/windows/main_window.h"
#include "app/windows/set_number_window.h"
#include "support/ui/host_fixture.h"
#include "ui/controls/controls.h"
#include "ui/core/popup_window.h"
#include "ui/core/window_utils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The topmost control of a class under a point.
template <typename Control>
Control& ControlAt(const Form& form, int x, int y) {
    return dynamic_cast<Control&>(*Qv_HitTest(Qv_HostFromWindow(form.Window())->TopLevelControls(), x, y));
}

class AppWindows : public HostTest {
protected:
    void ClickOn(const Form& form, int x, int y) {
        const HWND own = std::exchange(window, form.Window());
        Click(x, y);
        window = own;
    }

    const Qv_Controls controls;
};

TEST_F(AppWindows, ANoticeThatIsShownAgainCountsDownAfresh) {
    NoticeWindow notice;
    const auto line = [&] { return notice.Window() ? ControlAt<Qv_Label>(notice, 100, 40).Text() : "closed"; };
    notice.Open("甲");
    const HWND first = notice.Window();
    ASSERT_TRUE(PumpUntil([&] { return line() != "甲,4 秒后自动关闭！"; }));
    ASSERT_THAT(line(), StartsWith("甲,"));

    const auto reopened = std::chrono::steady_clock::now();
    notice.Open("乙");
    EXPECT_EQ(notice.Window(), first);
    EXPECT_EQ(line(), "乙,4 秒后自动关闭！");
    // It goes by the clock, so a late tick skips a number, and none can close it early.
    std::string counted;
    EXPECT_TRUE(PumpUntil([&] {
        if (!notice.Window()) return true;
        if (const char left = line().at(std::string_view("乙,").size()); !counted.ends_with(left)) counted += left;
        return false;
    }));
    EXPECT_GT(std::chrono::steady_clock::now() - reopened, 4500ms);
    EXPECT_TRUE(std::ranges::is_sorted(counted, std::greater{})) << counted;
}

TEST_F(AppWindows, AnEarlierCloseDoesNotHitTheNextItemsFieldChoice) {
    std::vector<FieldChoice> confirmed;
    FieldChoiceWindow dialog({.confirm = [&](const FieldChoice& choice) { confirmed.push_back(choice); }});
    const FieldChoice next = {Item::EarningsPreview, {false, true, true, false, true}, {true, false, false, true}};
    dialog.Open({Item::MainBusiness, {true, true, true, true, true}, {true}}, false);
    dialog.Close();
    dialog.Open(next, true);
    // The close was posted before, so it has come by the time the dialog takes input.
    ASSERT_TRUE(PumpUntil([&] { return dialog.Window() && TakesInput(dialog.Window()); }));

    ClickOn(dialog, 55, 319);
    EXPECT_THAT(confirmed, ElementsAre(next));
    EXPECT_TRUE(PumpUntil([&] { return !dialog.Window(); }));
}

TEST_F(AppWindows, TheSetNumberDialogNeverConfirmsItsHint) {
    std::vector<std::string> events;
    SetNumberWindow dialog({.confirm = [&](const std::string& typed) { events.push_back(typed); },
                            .closeRequested = [&] { events.push_back("close request"); }});
    for (const bool visitsTheBox : {false, true}) {
        dialog.Open("3");
        if (visitsTheBox) ClickOn(dialog, 100, 52);
        ClickOn(dialog, 217, 53);
        ASSERT_TRUE(PumpUntil([&] { return !dialog.Window(); }));
    }
    EXPECT_THAT(events, IsEmpty());

    dialog.Open("3");
    SendMessageW(dialog.Window(), WM_CLOSE, 0, 0);
    EXPECT_THAT(events, ElementsAre("close request"));
    EXPECT_FALSE(dialog.Window());
}

TEST_F(AppWindows, AnOpenFormulaWindowTakesTheNextFormula) {
    NoticeWindow notice;
    FormulaWindow formulas(notice);
    formulas.Open(*FormulaTemplateOf(Item::Holders));
    const HWND first = formulas.Window();
    formulas.Open(*FormulaTemplateOf(Item::ProfitGap));
    EXPECT_EQ(formulas.Window(), first);
    EXPECT_EQ(Qv_GetWindowTextAnsi(first), "利润断层监测 - 选股公式");
    EXPECT_EQ(ControlAt<Qv_EditBox>(formulas, 100, 100).Text(), FormulaTemplateOf(Item::ProfitGap)->text);
}

TEST_F(AppWindows, ADoubleClickOnImportFormulaStillShowsTheNotice) {
    NoticeWindow notice;
    FormulaWindow formulas(notice);
    formulas.Open(*FormulaTemplateOf(Item::ProfitGap));
    static bool appeared;
    appeared = false;
    const UINT_PTR watcher = SetTimer(
        nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) __stdcall {
            // Of the two forms, only the notice has no title.
            const HWND shown = FindWindowW(L"Quellvane_Form", L"");
            appeared = appeared || (IsWindowVisible(shown) && !Qv_HostFromWindow(shown)->IsSuspended());
            if (appeared) PostMessageW(shown, WM_CLOSE, 0, 0);
        });
    for (const UINT message : {WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        PostMessageW(formulas.Window(), message, 0, MAKELPARAM(585, 20));
    }
    ClickOn(formulas, 585, 20);
    KillTimer(nullptr, watcher);
    EXPECT_TRUE(appeared);
    EXPECT_FALSE(notice.Window());
}

TEST_F(AppWindows, SelectAllAndReverseSetEveryRow) {
    MainWindow main({});
    main.Open(std::vector<ItemTableRow>(2, {"主营业务", "[ 1 ]"}));
    const auto ticksAfterClickAt = [&](int x) {
        ClickOn(main, x, 52);
        return main.Items().Ticked(1) + main.Items().Ticked(2);
    };
    main.Items().SetTicked(1, true);
    EXPECT_EQ(ticksAfterClickAt(815), 0);
    EXPECT_EQ(ticksAfterClickAt(815), 2);
    EXPECT_EQ(ticksAfterClickAt(760), 2);
    EXPECT_EQ(ticksAfterClickAt(760), 0);
}

TEST_F(AppWindows, TheMainWindowGoesToTheTrayAndComesBackCentred) {
    MainWindow main({});
    main.Open({});
    ShowWindow(main.Window(), SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(main.Window()));

    SendMessageW(main.Window(), FormTrayIcon::kMessage, 0, WM_LBUTTONUP);
    RECT place;
    GetWindowRect(main.Window(), &place);
    EXPECT_TRUE(IsWindowVisible(main.Window()));
    EXPECT_EQ(place.right - place.left, 1024);
    EXPECT_EQ(place.left, (Qv_GetWorkArea().width - 1024) / 2);
}

TEST_F(AppWindows, AWindowHasOneMaskWhichLeavesNoTrace) {
    const LONG_PTR procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    const HWND first = BrevorMask_Show(window);
    const HWND second = BrevorMask_Show(window);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(GetPropW(window, L"BrevorMask_hWnd"), second);
    EXPECT_EQ(Qv_GetWindowSize(second).cx, kWindowSize.cx);

    BrevorMask_Remove();
    EXPECT_FALSE(IsWindow(second));
    EXPECT_FALSE(GetPropW(window, L"BrevorMask_hWnd"));
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), procedure);

    const HWND last = BrevorMask_Show(window);
    DestroyWindow(window);
    EXPECT_FALSE(IsWindow(last));
    BrevorMask_Remove();
    EXPECT_FALSE(BrevorMask_Show(window));
}

}  // namespace
