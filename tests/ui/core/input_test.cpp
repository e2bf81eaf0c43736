// Mouse and keyboard routing.
#include "probe.h"

#include <commctrl.h>

#include "ui/core/popup_window.h"

class InputTest : public HostTest {
protected:
    using SystemRequest = std::pair<UINT, WPARAM>;

    InputTest() {
        // The system's move and size loops would wait for a real mouse.
        host.SetMessageHook([this](HWND, UINT message, WPARAM wParam, LPARAM) {
            // Other messages go on to the host as usual. These two are recorded and answered with
            // 0, so tests can see what the host asked the system to do.
            if (message != WM_NCLBUTTONDOWN && message != WM_SYSCOMMAND) return QV_NOT_HANDLED;
            systemRequests.emplace_back(message, wParam);
            return LRESULT{0};
        });
    }

    // Makes a handler that logs its name and the control's tag, or "-" when the event carries no
    // control. The name is captured by value because the handler is called long after this
    // returns.
    Qv_InputHandler Note(std::string name) {
        return [this, name](const Qv_InputEvent& event) {
            callbacks.push_back(name + " " + (event.control ? event.control->Tag() : "-"));
        };
    }

    static constexpr SystemRequest kDrag{WM_NCLBUTTONDOWN, HTCAPTION};
    std::vector<SystemRequest> systemRequests;
    std::vector<std::string> callbacks;
};

TEST_F(InputTest, HoverClickAndFocusArriveInOrder) {
    Probe a(window, {20, 40, 50, 50}), b(window, {70, 40, 50, 50});
    a.SetTag("a");
    b.SetTag("b");
    host.SetMouseEnterHandler(Note("enter"));
    host.SetMouseLeaveHandler(Note("leave"));
    host.SetMouseDownHandler(Note("down"));
    host.SetMouseUpHandler(Note("up"));
    host.SetClickHandler(Note("click"));
    host.SetDoubleClickHandler(Note("double"));
    host.SetFocusGainedHandler(Note("gained"));
    host.SetFocusLostHandler(Note("lost"));
    host.SetRightDownHandler(Note("right down"));
    host.SetRightUpHandler(Note("right up"));

    // Column 69 is the last one of a, as 20 + 50 is already outside; the next click, at 70, falls
    // on the first column of b.
    Click(69, 50);
    EXPECT_EQ(a.Last(WM_LBUTTONUP).wParam, a.GetHandle());
    EXPECT_THAT(a.TakeCodes(), ElementsAre(QVE_MOUSE_ENTER, WM_MOUSEMOVE, QVE_QUERY_CAPTURE, QVE_FOCUS_GAINED,
                                           WM_LBUTTONDOWN, WM_LBUTTONUP, QVE_CLICK));
    // "lost -" arrives even though nothing had the focus before. Taking the log with exchange
    // empties it for the second half.
    EXPECT_THAT(std::exchange(callbacks, {}),
                ElementsAre("enter a", "down a", "lost -", "gained a", "up a", "click a"));

    RightClick(70, 50);
    // Leave and enter name the control on the other side of the change, so each can tell where the
    // mouse went or came from.
    EXPECT_EQ(a.Last(QVE_MOUSE_LEAVE).lParam, b.AsLParam());
    EXPECT_EQ(b.Last(QVE_MOUSE_ENTER).lParam, a.AsLParam());
    EXPECT_EQ(SendMouse(WM_LBUTTONDBLCLK, 70, 50), 0);
    // A control sees a double click as a normal press with a special wParam. The host's double
    // click handler runs in addition to its mouse down handler.
    EXPECT_EQ(b.Last(WM_LBUTTONDOWN).wParam, QV_DOUBLE_CLICK_WPARAM);
    MouseUp(70, 50);
    MouseLeave();
    EXPECT_THAT(callbacks, ElementsAre("leave a", "enter b", "right down b", "right up b", "down b", "lost a",
                                       "gained b", "double b", "up b", "click b", "leave b"));
    EXPECT_EQ(host.Hovered(), nullptr);
}

TEST_F(InputTest, APressKeepsTheMouseAndAReleaseElsewhereIsNoClick) {
    Probe pressed(window, {20, 40, 50, 50}, kRed, {.focusable = false}), other(window, {70, 40, 50, 50});
    // With this answer to the capture query, the press holds the mouse for the window.
    pressed.answers[QVE_QUERY_CAPTURE] = 0;
    MouseDown(30, 50);
    EXPECT_EQ(GetCapture(), window);
    EXPECT_EQ(host.Focused(), nullptr);
    pressed.events.clear();
    MouseMove(-5, 50);
    MouseMove(80, 50);
    MouseUp(80, 50);
    // While the press lasts, every move goes to the pressed control, even at x = -5 outside the
    // window or above the other control. The release ends this without a click, and only then does
    // the other control learn of the mouse.
    EXPECT_THAT(pressed.TakeCodes(), ElementsAre(WM_MOUSEMOVE, WM_MOUSEMOVE, WM_LBUTTONUP, QVE_MOUSE_LEAVE));
    EXPECT_THAT(other.TakeCodes(), ElementsAre(QVE_MOUSE_ENTER));
    EXPECT_EQ(GetCapture(), nullptr);

    MouseDown(30, 50);
    pressed.events.clear();
    SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    // Losing activation ends the press as if the mouse had left. The focus message comes too,
    // although this control never had the focus.
    EXPECT_THAT(pressed.TakeCodes(), ElementsAre(QVE_MOUSE_LEAVE, QVE_FOCUS_LOST));
    EXPECT_FALSE(host.IsCaptured());
}

TEST_F(InputTest, OtherControlsWorkWhileAClickHandlerPumps) {
    Probe start(window, {20, 40, 50, 50}), stop(window, {70, 40, 50, 50});
    // Clicks the second control from inside the handler of the first, as happens when a handler
    // runs its own message loop.
    start.BindEvent(QVE_CLICK, [&](const Qv_Event&) { Click(stop); });
    Click(start);
    EXPECT_EQ(stop.Count(QVE_CLICK), 1);
    // When the outer click finishes, it must not bring back the hover state it had before the
    // handler ran.
    EXPECT_EQ(host.Hovered(), &stop);
}

TEST_F(InputTest, DisabledControlsAndASuspendedHostTakeNoMouse) {
    Probe beneath(window, {20, 40, 50, 50}), cover(window, {20, 40, 50, 50}), child(cover, {20, 40, 50, 50});
    cover.SetDisabled(true);
    Click(30, 50);
    const Qv_Suspension suspension(&host);
    Click(30, 50);
    // The first click passes through the disabled cover to the control beneath, and the cover's
    // child is shut off with it. The second click comes during the suspension and reaches nobody.
    EXPECT_EQ(beneath.Count(QVE_CLICK), 1);
    EXPECT_THAT(child.events, IsEmpty());
}

TEST_F(InputTest, PressesThatNoControlTakesMoveOrMaximiseTheWindow) {
    OpenWindow({});
    Probe label(window, {20, 40, 50, 50}, kRed, {.focusable = false});
    Click(30, 50);
    Click(200, 200);
    SendMouse(WM_LBUTTONDBLCLK, 200, 30);
    // The two clicks each start a drag, one on a label that cannot take the focus and one on the
    // bare background. The double click at row 30 is already below the caption and asks for
    // nothing.
    EXPECT_THAT(std::exchange(systemRequests, {}), ElementsAre(kDrag, kDrag));
    SendMouse(WM_LBUTTONDBLCLK, 200, 29);
    Pump();
    // Row 29 still belongs to the caption: the double click first starts a drag and then
    // maximises.
    EXPECT_THAT(std::exchange(systemRequests, {}), ElementsAre(kDrag, SystemRequest(WM_SYSCOMMAND, SC_MAXIMIZE)));

    host.SetDraggable(false);
    Click(30, 50);
    EXPECT_THAT(systemRequests, IsEmpty());
    // The label gets its press whether or not the window can be dragged.
    EXPECT_EQ(label.Count(WM_LBUTTONDOWN), 2);
}

TEST_F(InputTest, TheBorderOfASizableWindowStartsSizing) {
    OpenWindow({.sizable = true, .draggable = false});
    // The points straddle the limits of the border. Pixels 8 to 390 across and 8 to 290 down are
    // inside and give 0, and along the top the corner reaches to x = 9, with the plain edge
    // starting at 10.
    const struct {
        int x, y, edge;
    } cases[] = {
        {9, 7, WMSZ_TOPLEFT},
        {10, 7, WMSZ_TOP},
        {391, 0, WMSZ_TOPRIGHT},
        {7, 8, WMSZ_LEFT},
        {8, 8, 0},
        {391, 290, WMSZ_RIGHT},
        {9, 291, WMSZ_BOTTOMLEFT},
        {390, 291, WMSZ_BOTTOM},
        {391, 291, WMSZ_BOTTOMRIGHT},
        {390, 290, 0},
    };
    for (const auto& c : cases) {
        systemRequests.clear();
        MouseDown(c.x, c.y);
        // The sizing command is SC_SIZE plus the edge, so subtracting SC_SIZE leaves the WMSZ
        // value.
        EXPECT_EQ(systemRequests.empty() ? 0 : int(systemRequests[0].second - SC_SIZE), c.edge) << c.x << "," << c.y;
    }
}

TEST_F(InputTest, TheTooltipAndTheCursorFollowTheHoveredControl) {
    Probe withTip(window, {20, 40, 50, 50}), without(window, {70, 40, 50, 50});
    withTip.SetTooltipText("关闭");
    withTip.SetCursor(IDC_HAND);
    const auto cursor = [&] {
        // Sends what the system would send for a mouse over the client area, since no real mouse
        // moves here.
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
        return GetCursor();
    };
    wchar_t text[80] = {};
    // The tooltip writes its text into the buffer that lpszText points to, so it must be set
    // before the query.
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = window, .lpszText = text};

    MouseMove(30, 50);
    SendMessageW(host.TooltipWindow(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, L"关闭");
    EXPECT_EQ(Qv_RectToRectF(tool.rect), withTip.Rect());
    EXPECT_EQ(cursor(), withTip.Cursor());
    MouseMove(80, 50);
    // Over a control without a tip the tool is removed altogether, not just emptied.
    EXPECT_EQ(SendMessageW(host.TooltipWindow(), TTM_GETTOOLCOUNT, 0, 0), 0);
    EXPECT_EQ(cursor(), Qv_DefaultCursor());
}

TEST_F(InputTest, TabWalksTheTopLevelControlsThatCanTakeTheFocus) {
    for (const int key : {VK_TAB, VK_RETURN, VK_SPACE}) PressKey(key);  // an empty host

    // Declares what the walk must leave out, a child and a hidden control, between the two it may
    // visit; the caption button below is the third.
    Probe first(window, {}), child(first, {}), hidden(window, {}, kRed, {.visible = false});
    Probe caption(window, {}, kRed, {}, Qv_ControlKind::CaptionButton), last(window, {});
    // With no focus yet, the first Tab lands on the last control and the second on the first.
    PressKey(VK_TAB);
    EXPECT_TRUE(last.HasFocusCue());
    PressKey(VK_TAB);
    EXPECT_EQ(host.Focused(), &first);
    EXPECT_EQ(last.Last(QVE_FOCUS_LOST).lParam, first.AsLParam());
    EXPECT_EQ(first.Last(QVE_FOCUS_GAINED).lParam, last.AsLParam());

    SendMessageW(window, QVM_SET_FOCUS, 0, child.AsLParam());
    // Focus that is set by message shows no cue, in contrast to focus that comes from Tab.
    EXPECT_EQ(host.FocusCue(), nullptr);
    PressKey(VK_TAB);
    EXPECT_EQ(host.Focused(), &last);
}

TEST_F(InputTest, EnterAndSpaceClickUnlessTheFocusedControlKeepsTheKey) {
    Probe probe(window, {}), other(window, {});
    host.SetClickHandler(Note("click"));
    host.SetFocus(&probe);
    PressKey(VK_RETURN);
    PressKey(VK_SPACE);
    // An answer of 0 means that the control keeps the key: the next Enter makes no click and Tab
    // does not move the focus. The count thus stays at the 2 clicks made before.
    probe.answers[WM_KEYDOWN] = 0;
    PressKey(VK_RETURN);
    PressKey(VK_TAB);
    TypeText(L"中");
    EXPECT_EQ(probe.Count(QVE_CLICK), 2);
    EXPECT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(probe.Last(WM_CHAR).wParam, L'中');
    EXPECT_EQ(host.Focused(), &probe);
}

TEST_F(InputTest, AMnemonicClicksTheFirstUsableControlThatHasIt) {
    Probe first(window, {}), second(window, {});
    first.SetMnemonic('Q');
    // Replaces 'Q', so Alt+Q finds nothing afterwards.
    first.SetMnemonic('X');
    second.SetMnemonic('x');
    const auto clicked = [&](wchar_t key) {
        PressAlt(key);
        const std::pair clicks(first.Count(QVE_CLICK), second.Count(QVE_CLICK));
        // Clears the events so that each call counts the clicks of a single key press.
        first.events = second.events = {};
        return clicks;
    };
    EXPECT_EQ(clicked('q'), std::pair(0, 0));
    // Both controls answer to X, whatever the case, and the earlier one wins. Once it is hidden,
    // the key passes to the second.
    EXPECT_EQ(clicked('x'), std::pair(1, 0));
    first.SetVisible(false);
    EXPECT_EQ(clicked('X'), std::pair(0, 1));
    // Zero takes the mnemonic away.
    EXPECT_TRUE(second.SetMnemonic(0));
    EXPECT_EQ(clicked('x'), std::pair(0, 0));
}
