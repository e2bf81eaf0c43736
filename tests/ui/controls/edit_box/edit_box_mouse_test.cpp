/*
 * Feeds mouse input to an edit box and checks the caret, selection, scroll offset and clipboard
 * that result. In the strings compared with State(), | marks the caret and ^ the other end of the
 * selection. The menu tests need a helper: while the right click is still being handled, a timer
 * looks for the popup and posts a key to it, so that the test can go on. Which commands were
 * enabled is read from the shared menu after it has closed.
 */
#include "edit_box_fixture.h"
#include "ui/controls/controls.h"
#include "ui/controls/edit_box/clipboard.h"
#include "ui/controls/edit_box/edit_menu.h"
#include "ui/controls/popup_hook.h"
#include "ui/controls/popup_menu.h"

namespace {

TEST_F(EditBox, AClickOnTheCaretsPlaceFindsThatPosition) {
    for (const auto flags : {Qv_EditScrollFlags::Both, Qv_EditScrollFlags::Vertical}) {
        // The 34 wide characters do not fit in one row of the box, so they wrap when only the
        // vertical flag is set; the tab, the trailing blanks and the empty line add other kinds of
        // position.
        Open({.text = "  a 中\tb  \r\n\r\n一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四",
              .multiLine = true,
              .scrollFlags = flags});
        // Lines count from 1, so {0, 0} is no real position and the loop gets started. It ends
        // when VK_RIGHT leaves the caret where it was.
        for (Position last = {0, 0}; box.Caret() != last; PressKey(VK_RIGHT)) {
            last = box.Caret();
            const POINT point = CaretPoint();
            // Near the top and the bottom of the row.
            ASSERT_EQ(box.HitTest(point.x, point.y - 3), last);
            ASSERT_EQ(box.HitTest(point.x, point.y + 6), last);
        }
        EXPECT_EQ(box.Caret(), (Position{3, 34}));
    }
}

TEST_F(EditBox, AClickBesideTheTextGoesToTheNearestPosition) {
    Open({.text = "first\r\nab", .multiLine = true});
    Click(190, 28);
    EXPECT_EQ(State(), "first|\r\nab");
    Click(22, 100);
    EXPECT_EQ(State(), "first\r\n|ab");
    Click(20, 20);
    EXPECT_EQ(State(), "first\r\n|ab") << "the margin is not part of the text";
}

TEST_F(EditBox, ADoubleClickSelectsAWordAndAThirdClickTheLine) {
    const std::pair<int, const char*> cases[] = {
        {3, "^aB12|  泆x"},
        {5, "aB12 ^ |泆x"},
        {7, "aB12  泆^x|"},
    };
    for (const auto& [column, state] : cases) {
        Open({.text = "aB12  泆x"});
        const POINT point = PointOf({1, column});
        Click(point.x, point.y);
        SendMouse(WM_LBUTTONDBLCLK, point.x, point.y);
        // A move on the spot before the release must not shrink the selected word to the pointer's
        // position.
        MouseMove(point.x, point.y);
        MouseUp(point.x, point.y);
        EXPECT_EQ(State(), state);
        Click(point.x, point.y);
        EXPECT_EQ(State(), "^aB12  泆x|");
    }

    Open({.text = "中"});
    DoubleClick(200, 30);
    EXPECT_EQ(box.Caret(), (Position{1, 1}));
}

TEST_F(EditBox, DraggingSelectsAndScrollsBeyondTheEdges) {
    Open({.text = "ab" + std::string(80, 'm')});
    const POINT start = PointOf({1, 2});
    MouseDown(start.x, start.y);
    MouseMove(0, 200);
    EXPECT_EQ(box.GetSelectedText(), "ab");
    // A move beyond the edge scrolls only part of the way, hence the many moves. The anchor stays
    // after "ab", so the selection flips from "ab" to the letters behind it.
    for (int move = 0; move < 80; ++move) MouseMove(300, 0);
    EXPECT_EQ(box.GetSelectedText(), std::string(80, 'm'));
    EXPECT_LT(box.ScrollOffset().x, 0);
    for (int move = 0; move < 80; ++move) MouseMove(0, 30);
    EXPECT_EQ(box.GetSelectedText(), "ab");
    EXPECT_EQ(box.ScrollOffset().x, 0);
}

class EditBoxMenu : public EditBox {
protected:
    // Opens the menu of a box and presses a key in it.
    void Choose(const Qv_EditBox& target, int key) {
        keyToPress = key;
        opened = false;
        // Started before the right click, because LookForMenu can only run while messages are
        // dispatched inside that call. Without a window the timer gets a new id, which KillTimer
        // needs.
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookForMenu);
        RightClick(target.Left() + 10, target.Top() + 10);
        KillTimer(nullptr, timer);
    }

    static void CALLBACK LookForMenu(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), PressInMenu, 0);
    }

    // Returning TRUE goes on to the next window and FALSE ends the search. The exchange also
    // records in `opened` that a menu was seen at all.
    static BOOL CALLBACK PressInMenu(HWND candidate, LPARAM) {
        if (Qv_GetPopupKind(candidate) != Qv_PopupKind::Menu || !IsWindowVisible(candidate)) return TRUE;
        // The second key closes a menu that took no notice of the first.
        PostMessageW(candidate, WM_KEYDOWN, std::exchange(opened, true) ? VK_ESCAPE : keyToPress, 0);
        return FALSE;
    }

    // The letters of the items that were enabled.
    static std::string Enabled() {
        std::string letters;
        for (const auto& [item, letter] : {std::pair{1, 'T'}, {2, 'C'}, {3, 'P'}, {5, 'A'}}) {
            if (Qv_EditMenu().ItemState(item) != Qv_MenuItemState::Disabled) letters += letter;
        }
        return letters;
    }

    static inline int keyToPress = 0;
    static inline bool opened = false;
    Qv_Controls controls;
};

TEST_F(EditBoxMenu, CommandsActOnTheBoxThatWasClicked) {
    Open({.text = "focused"});
    Qv_EditBox clicked;
    clicked.Create(window, 20, 60, 200, 20, {.text = "中"});
    ASSERT_TRUE(Qv_SetClipboardText(window, "文"));

    Choose(clicked, 'P');
    EXPECT_EQ(clicked.Text(), "文中");
    Choose(clicked, 'A');
    Choose(clicked, 'T');
    EXPECT_EQ(clicked.Text(), "");
    EXPECT_EQ(Qv_GetClipboardText(window), "文中");
    EXPECT_EQ(box.Text(), "focused");
}

TEST_F(EditBoxMenu, OffersWhatTheBoxCanDo) {
    ASSERT_TRUE(Qv_SetClipboardText(window, ""));
    Open({});
    Choose(box, VK_ESCAPE);
    EXPECT_EQ(Enabled(), "");

    ASSERT_TRUE(Qv_SetClipboardText(window, "x"));
    box.SetText("ab");
    Choose(box, 'A');
    // The states date from the opening of the menu, when nothing was selected yet; what 'A'
    // selected shows at the next opening, as "TCPA".
    EXPECT_EQ(Enabled(), "PA");
    Choose(box, VK_ESCAPE);
    EXPECT_EQ(Enabled(), "TCPA");
    box.SetInputMode(Qv_EditMode::ReadOnly);
    Choose(box, VK_ESCAPE);
    EXPECT_EQ(Enabled(), "CA");

    box.SetInputMode(Qv_EditMode::Password);
    Choose(box, VK_ESCAPE);
    // No menu appeared for a password box, so PressInMenu never got as far as setting the flag.
    EXPECT_FALSE(opened);
}

}  // namespace
