/*
 * Checks pop-up menus from their item data and placement arithmetic up to real menus worked by
 * pointer and keyboard. The arithmetic tests call the measuring and placing functions directly.
 * The others give Play a list of steps: Open blocks in the menu's loop, later steps operate it
 * from there, and UntilOpen waits until the expected number of menus is ready. Commands and the
 * return of Popup write to one log, so its order shows what ran and when. A list has to end with
 * the menus closed, since the fixture's destructor expects none to be left.
 */
#include "ui/controls/popup_menu.h"

#include <gmock/gmock.h>

#include <memory>

#include "base/resources.h"
#include "support/ui/pictures.h"
#include "ui/controls/menu_item.h"
#include "ui/controls/menu_window.h"
#include "ui/controls/popup_fixture.h"

namespace {

using testing::ElementsAre;

class PopupMenuTest : public PopupTest {
protected:
    void AddCommand(Qv_Menu& to, const std::string& text, Qv_MenuItemState state = Qv_MenuItemState::Normal) {
        to.AddItem(text, {.state = state, .action = [this, text] { log.push_back(text); }});
    }

    // Two submenu rows and then a command.
    void AddSubmenus() {
        // The submenus differ in size, one row against two, so a test can tell from the number of
        // rows which one is open.
        AddCommand(first, "in first");
        AddCommand(second, "in second");
        AddCommand(second, "also in second");
        menu.AddItem("&First", {.type = Qv_MenuItemType::Submenu, .submenu = &first});
        menu.AddItem("Second", {.type = Qv_MenuItemType::Submenu, .submenu = &second});
        AddCommand(menu, "command");
    }

    // Popup returns only when the menu has closed, so "returned" follows whatever the menu's
    // commands have logged.
    Step Open(int x = 500, int y = 100) {
        return [=, this] {
            menu.Popup(window, x, y);
            log.push_back("returned");
        };
    }

    // Rows count from 1, and level 0 is the outermost menu. A hidden item gets no row, so rows
    // after it have lower numbers than their items.
    static Qv_Control& Row(size_t index, size_t level = 0) {
        return *PopupHost(level).TopLevelControls().at(index - 1);
    }
    static Qv_Argb Highlight(const Qv_Control& row) { return CanvasPixel(row, 26, 10); }

    Qv_Menu menu;
    Qv_Menu first;
    Qv_Menu second;
    std::vector<std::string> log;
};

TEST(MenuItemsTest, AreEditedByIndexAndIgnoreBadOnes) {
    Qv_Menu menu;
    menu.AddItem("剪切(&T)");
    menu.AddItem("复制(&C)", {.icon = "icon", .state = Qv_MenuItemState::Ticked});
    const Qv_Menu copy = menu;

    // Items count from 1, so with two of them 0 and 3 lie just outside.
    for (const int bad : {0, 3}) {
        menu.SetItemState(bad, Qv_MenuItemState::Disabled);
        menu.SetItemText(bad, "x");
        menu.SetItemIcon(bad, "x");
        EXPECT_FALSE(menu.DeleteItem(bad));
        EXPECT_EQ(menu.ItemState(bad), Qv_MenuItemState::Normal);
        EXPECT_EQ(menu.ItemText(bad) + menu.ItemIcon(bad), "");
    }
    EXPECT_TRUE(menu.DeleteItem(1));
    // The former second item has moved up to 1. It must keep its icon and state under the new
    // text, and the copy made earlier must keep the old text.
    menu.SetItemText(1, "粘贴");
    EXPECT_EQ(menu.ItemTextBytes(1), L"粘贴");
    EXPECT_EQ(menu.ItemIcon(1), "icon");
    EXPECT_EQ(menu.ItemState(1), Qv_MenuItemState::Ticked);
    EXPECT_EQ(copy.ItemText(2), "复制(&C)");
}

TEST_F(PopupMenuTest, WidthIsGivenOrFitsTheWidestTextShown) {
    Qv_MenuContent content{
        .items = {{{}, L"a"}, {{}, L"the widest"}, {{.state = Qv_MenuItemState::Hidden}, L"wider, but hidden"}}};
    const HDC screen = GetDC(nullptr);
    SIZE widest = {};
    GetTextExtentPoint32W(screen, L"the widest", 10, &widest);
    ReleaseDC(nullptr, screen);

    // A menu is 50 wider than its widest visible text, and 15 more when an item has a submenu. A
    // given width replaces this but does not go below 50.
    EXPECT_EQ(Qv_MeasureMenu(content).cx, widest.cx + 50);
    content.items[0].type = Qv_MenuItemType::Submenu;
    EXPECT_EQ(Qv_MeasureMenu(content).cx, widest.cx + 65);
    content.width = 60;
    EXPECT_EQ(Qv_MeasureMenu(content).cx, 60);
    content.width = 30;
    EXPECT_EQ(Qv_MeasureMenu(content).cx, 50);
}

TEST_F(PopupMenuTest, AnAutomaticWidthShowsTheWholeText) {
    const Qv_MenuItemData item{{}, L"导出为文本文件"};
    Qv_MenuItem fitted, roomy;
    // A row is 16 narrower than its menu, 8 on either side. A text cut short would leave less ink
    // here than in the roomy row.
    fitted.Create(window, 0, 0, Qv_MeasureMenu({.items = {item}}).cx - 16, 22, item);
    roomy.Create(window, 0, 30, 300, 22, item);
    EXPECT_EQ(InkBounds(fitted.Canvas()), InkBounds(roomy.Canvas()));
}

TEST(MenuLayoutTest, TurnsAtTheEdgesOfTheWorkArea) {
    constexpr Qv_WorkArea kArea{100, 40, 900, 660};
    constexpr SIZE kSize{120, 85};
    const auto atCursor = [&](POINT cursor) {
        const POINT position = Qv_PlaceMenuAtCursor(cursor, kSize, kArea);
        return std::pair<int, int>(position.x, position.y);
    };
    // The area ends at 1000 and 700. A menu may pass the right edge by 5, 885 + 120 = 1005, but
    // not the bottom, 615 + 85 = 700. One pixel further it turns left and up: 886 - 120 = 766 and
    // 616 - 85 + 5 = 536.
    EXPECT_EQ(atCursor({885, 615}), std::pair(885, 615));
    EXPECT_EQ(atCursor({886, 616}), std::pair(766, 536));

    const auto beside = [&](LONG left, LONG top) {
        const auto [position, flipped] =
            Qv_PlaceSubmenu({left, top, left + 100, top + 60}, {8, 30, 92, 52}, kSize, kArea);
        return std::tuple<int, int, bool>(position.x, position.y, flipped);
    };
    // A submenu overlaps its parent by 10 and starts 7 above the row: 895 - 10 = 885 and 592 + 30
    // - 7 = 615. One pixel further it goes to the other side, 796 + 10 - 120 = 686, and ends 7
    // below the row, 593 + 52 + 7 - 85 = 567.
    EXPECT_EQ(beside(795, 592), std::tuple(885, 615, false));
    EXPECT_EQ(beside(796, 593), std::tuple(686, 567, true));
}

TEST_F(PopupMenuTest, LaysOutRowsAndRunsTheClickedCommandBeforeReturning) {
    menu.SetWidth(130);
    AddCommand(menu, "one");
    menu.AddItem("", {.type = Qv_MenuItemType::Separator});
    AddCommand(menu, "hidden", Qv_MenuItemState::Hidden);
    AddCommand(menu, "disabled", Qv_MenuItemState::Disabled);
    AddCommand(menu, "last");
    menu.SetOpenCallback([&](HWND popup, bool topLevel) {
        EXPECT_TRUE(topLevel);
        EXPECT_FALSE(IsWindowVisible(popup));
        // The height is 8 + 22 + 3 + 22 + 22 + 8 = 85. The hidden item takes no room, so "last" is
        // row 4 and starts at 8 + 22 + 3 + 22 = 55.
        EXPECT_EQ(ScreenRect(popup), (Qv_RectF{500, 100, 130, 85}));
        EXPECT_EQ(GetWindowLongW(popup, GWL_STYLE) & WS_SYSMENU, 0);
        EXPECT_EQ(Row(1).Rect(), (Qv_RectF{8, 8, 114, 22}));
        EXPECT_EQ(Row(2).Rect(), (Qv_RectF{33, 30, 90, 3}));
        EXPECT_EQ(Row(4).Rect(), (Qv_RectF{8, 55, 114, 22}));
        log.push_back("opening");
    });

    // Clicks on the separator and on the disabled row must leave the menu open, which the second
    // UntilOpen(1) confirms.
    Play({Open(), UntilOpen(1), [] { TapOn(Row(2)); }, [] { TapOn(Row(3)); }, UntilOpen(1), [] { TapOn(Row(4)); },
          UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("opening", "last", "returned"));
    EXPECT_EQ(GetForegroundWindow(), window);
}

TEST_F(PopupMenuTest, NotifiesTheControlThatWasUnderTheCursor) {
    Qv_Control target;
    target.Create(window, {20, 20, 100, 40}, Qv_ControlKind::Label);
    std::vector<std::pair<WPARAM, Qv_ControlHandle>> commands;
    target.BindEvent(WM_COMMAND, [&](const Qv_Event& event) { commands.emplace_back(event.wParam, event.lParam); });
    // With `notify` set, the id goes to the control as WM_COMMAND and the action must not run.
    menu.AddItem("复制(&C)", {.notify = true, .commandId = 67, .action = [] { ADD_FAILURE(); }});

    // The pointer has to be over the control before the menu opens. Popup at 0, 0 then means at
    // the cursor, which is 80, 90 on the screen.
    PointAt(window, 30, 40);
    Play({Open(0, 0), UntilOpen(1),
          [] {
              EXPECT_EQ(ScreenRect(Popups()[0]).x, 80);
              EXPECT_EQ(ScreenRect(Popups()[0]).y, 90);
              TapOn(Row(1));
          },
          UntilOpen(0)});
    EXPECT_THAT(commands, ElementsAre(std::pair(67u, target.GetHandle())));
}

TEST_F(PopupMenuTest, OnlyLetterAndDigitKeysAreMnemonics) {
    AddCommand(menu, "退出(&X)");
    AddCommand(menu, "&a");
    AddCommand(menu, "&1");
    AddCommand(menu, "&Off", Qv_MenuItemState::Disabled);

    // F9 has the code of "x", and the keypad's 1 that of "a".
    Play({Open(), UntilOpen(1), [] { TapKey(VK_F9); }, [] { TapKey('O'); }, [] { TapKey(VK_NUMPAD1); }, UntilOpen(0),
          Open(), UntilOpen(1), [] { TapKey('X'); }, UntilOpen(0)});
    // The first menu closes only on the keypad's 1, which counts as the digit. F9 and the letter
    // of the disabled row have left it open.
    EXPECT_THAT(log, ElementsAre("&1", "returned", "退出(&X)", "returned"));
}

TEST_F(PopupMenuTest, TabAndEnterChooseARowAlsoWithoutAnOwner) {
    AddCommand(menu, "one");
    AddCommand(menu, "two");
    // The first row is chosen when the menu opens, so one Tab leads to "two".
    Play({[&] { menu.Popup(nullptr, 500, 100); }, UntilOpen(1), [] { TapKey(VK_TAB); }, [] { TapKey(VK_RETURN); },
          UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("two"));
}

TEST_F(PopupMenuTest, ACommandMayPumpMessagesAndDeleteItsMenu) {
    auto doomed = std::make_unique<Qv_Menu>();
    auto captured = std::make_shared<int>();
    // The shared pointer moves into the action, so the weak one tells whether the action still
    // exists.
    const std::weak_ptr<int> watch = captured;
    doomed->AddItem("run", {.action = [&, captured = std::move(captured)] {
                        // Deletes the menu whose action is running. The action has to outlive it
                        // until it returns, and be gone once Play is over.
                        doomed.reset();
                        EXPECT_TRUE(PumpUntil([] { return Popups().empty(); }));
                        EXPECT_FALSE(watch.expired());
                        log.push_back("finished");
                    }});

    Play({[&] { doomed->Popup(window, 500, 100); }, UntilOpen(1), [] { TapOn(Row(1)); }, UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("finished"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(PopupMenuTest, HighlightTakesTheItemsColourOrElseTheOwners) {
    constexpr Qv_Argb kMenuColor = Qv_ArgbFromRgb(RGB(200, 200, 200), 150);
    menu.AddItem("own", {.hoverColor = kRed});
    menu.AddItem("present");
    menu.SetHoverColor(kMenuColor);
    menu.AddItem("later");

    std::vector<Qv_Argb> seen;
    // Looking is a step of its own, because PointAt only queues the movement and the rows have to
    // handle it first.
    const auto look = [&](size_t row) -> Step { return [&seen, row] { seen.push_back(Highlight(Row(row))); }; };
    Play({Open(), UntilOpen(1), [] { PointAt(Row(1)); }, look(1), [] { PointAt(Row(2)); }, look(2),
          [] { PointAt(Row(3)); }, look(3), look(1), [] { TapKey(VK_ESCAPE); }, UntilOpen(0)});
    // SetHoverColor reaches the item already present but not the one added later, which takes the
    // window's background at alpha 225. The final 0 is row 1 after the pointer has left it.
    const Qv_Argb expected[] = {kRed, kMenuColor, Qv_ArgbFromRgb(kBackground, 225), 0};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(IsNearColor(seen[i], expected[i])) << i;
    EXPECT_THAT(log, ElementsAre("returned"));
}

TEST_F(PopupMenuTest, IconsAreCutToTheirBoxAndATickReplacesThem) {
    const std::string icon(Resource("images/exit_confirm.jpg"));
    Qv_MenuItem plain, ticked, broken;
    plain.Create(window, 0, 0, 100, 22, {{.icon = icon}});
    ticked.Create(window, 0, 30, 100, 22, {{.icon = icon, .state = Qv_MenuItemState::Ticked}});
    broken.Create(window, 0, 60, 100, 22, {{.icon = "no image"}});

    EXPECT_EQ(InkBounds(plain.Canvas()), (Qv_RectF{2, 1, 20, 20}));
    EXPECT_GT(InkBounds(ticked.Canvas()).width, 0);
    // An icon would fill this corner, as the ink of the plain row starts at 2, 1.
    EXPECT_EQ(CanvasPixel(ticked, 2, 1), 0u);
    EXPECT_EQ(InkBounds(broken.Canvas()), Qv_RectF{});
}

TEST_F(PopupMenuTest, RestingOnARowOpensItsSubmenuAndClosesAnothers) {
    AddSubmenus();
    ULONGLONG entered = 0;
    Play({Open(), UntilOpen(1),
          // Passing over a row opens nothing.
          [] { PointAt(Row(2)); }, [] { PointAt(Row(3)); }, After(QV_SUBMENU_OPEN_MS + 200), UntilOpen(1),
          [&] {
              // Taken before the pointer moves, so the measured time cannot come out shorter than
              // the real wait.
              entered = GetTickCount64();
              PointAt(Row(1));
          },
          UntilOpen(2),
          [&] {
              EXPECT_GE(GetTickCount64() - entered, QV_SUBMENU_OPEN_MS);
              EXPECT_EQ(ScreenRect(Popups()[1]).x, ScreenRect(Popups()[0]).Right() - 10);
              EXPECT_EQ(ScreenRect(Popups()[1]).y, 101);
              // Two menus are open before and after the change, so the next step also waits for
              // the two rows of the second submenu.
              PointAt(Row(2));
          },
          Until([] { return Popups().size() == 2 && PopupHost(1).TopLevelControls().size() == 2; }), UntilOpen(2),
          [] {
              EXPECT_EQ(Highlight(Row(1)), 0u);
              TapOn(Row(2, 1));
          },
          UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("also in second", "returned"));
}

// On a busy machine the closing submenu can still be wiping away when the next one is due.
TEST_F(PopupMenuTest, TheNextSubmenuWaitsUntilTheLastHasClosed) {
    AddSubmenus();
    // Blocks the thread for longer than the recheck interval while the old submenu is still
    // closing, so that the recheck falls due with that submenu in place.
    Step slowFrame([] { Sleep(QV_SUBMENU_RECHECK_MS + 100); });
    slowFrame.ready = [] { return Popups().size() == 2 && PopupHost(1).IsSuspended(); };
    Play({Open(), UntilOpen(1), [] { TapOn(Row(1)); }, UntilOpen(2), [] { PointAt(Row(2)); }, slowFrame,
          Until([] { return Popups().size() == 2 && PopupHost(1).TopLevelControls().size() == 2; }), UntilOpen(2),
          [] { TapOn(Row(1, 1)); }, UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("in second", "returned"));
}

TEST_F(PopupMenuTest, CrossingAnotherRowOnTheWayKeepsTheSubmenu) {
    AddSubmenus();
    Play({Open(), UntilOpen(1), [] { TapOn(Row(1)); }, UntilOpen(2), [] { PointAt(Row(3)); },
          [] {
              // Row 1 loses its highlight at once, but its submenu stays open for the delay.
              // Reaching the submenu within that time keeps it.
              EXPECT_EQ(Highlight(Row(1)), 0u);
              PointAt(Row(1, 1));
          },
          After(QV_SUBMENU_OPEN_MS + 200), UntilOpen(2),
          [] {
              // With the pointer in the submenu, the row it belongs to is lit again.
              EXPECT_NE(Highlight(Row(1)), 0u);
              TapButton();
          },
          UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("in first", "returned"));
}

TEST_F(PopupMenuTest, EscClosesOneLevelAndAClickOutsideAllOfThem) {
    AddSubmenus();
    Play({Open(), UntilOpen(1), [] { TapKey('F'); }, UntilOpen(2), [] { TapKey(VK_ESCAPE); }, UntilOpen(1),
          [] { TapOn(Row(1)); }, UntilOpen(2),
          // A click changes submenus at once.
          [] { TapOn(Row(2)); }, [] { EXPECT_EQ(PopupHost(Popups().size() - 1).TopLevelControls().size(), 2u); },
          UntilOpen(2),
          [&] {
              PointAt(window, 20, 20);
              TapButton();
          },
          UntilOpen(0)});
    // No command has logged anything, so neither Esc nor the click outside chose a row.
    EXPECT_THAT(log, ElementsAre("returned"));
}

TEST_F(PopupMenuTest, QuittingClosesTheChainAndReachesTheOuterLoop) {
    AddSubmenus();
    std::vector<HWND> chain;
    Play({Open(), UntilOpen(1), [] { TapKey('F'); }, UntilOpen(2),
          [&] {
              // Saved now, because Popups cannot list windows that are gone after the quit.
              chain = Popups();
              PostQuitMessage(7);
          }});

    for (const HWND popup : chain) EXPECT_FALSE(IsWindow(popup));
    // The loops of both menus have to pass the quit message on for it to arrive here with its
    // code. Removing it keeps it out of later tests.
    MSG message = {};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(PopupMenuTest, AnEmptyMenuOpensAndCloses) {
    menu.PopupSubmenu(window);  // nothing has the focus
    // There is no row to take a key, so Esc goes straight to the menu's window.
    Play({Open(), UntilOpen(1), [] { SendMessageW(Popups()[0], WM_KEYDOWN, VK_ESCAPE, 0); }, UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("returned"));
}

}  // namespace
