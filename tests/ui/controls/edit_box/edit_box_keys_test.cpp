/*
 * Sends keys, typed characters, clipboard shortcuts and input method results to a focused edit box
 * and checks its text, caret and selection. Expected states use the notation of `State()`, with |
 * for the caret and ^ for the anchor, so one string shows all three. `Open` builds a new box and
 * resets the change count, so cases in a loop do not affect each other. Line breaks are the pair
 * \r\n and count as one step for the caret.
 */
#include "edit_box_fixture.h"

#include <imm.h>

#include "ui/controls/control_helpers.h"
#include "ui/controls/edit_box/clipboard.h"

namespace {

// A window whose input method has been switched off has no context. The handle is only compared
// with null after its release.
bool ImeIsOn(HWND window) {
    const HIMC context = ImmGetContext(window);
    ImmReleaseContext(window, context);
    return context != nullptr;
}

// Each step starts from the state the one before it left. Up and Down keep the character column
// and clamp it to a shorter line: from the end of 中文a the caret goes behind b, and from behind b
// it later returns to behind 中. Control with Home does nothing.
TEST_F(EditBox, KeysMoveByCharacterAndLine) {
    const struct {
        int key;
        int held;
        const char* state;
    } steps[] = {
        {VK_LEFT, 0, "|中文a\r\nb\r\n"},
        {VK_UP, 0, "|中文a\r\nb\r\n"},
        {VK_RIGHT, 0, "中|文a\r\nb\r\n"},
        {VK_END, VK_SHIFT, "中^文a|\r\nb\r\n"},
        {VK_HOME, VK_SHIFT, "|中^文a\r\nb\r\n"},
        {VK_END, 0, "中文a|\r\nb\r\n"},
        {VK_HOME, VK_CONTROL, "中文a|\r\nb\r\n"},
        {VK_DOWN, VK_SHIFT, "中文a^\r\nb|\r\n"},
        {VK_RIGHT, 0, "中文a\r\nb\r\n|"},
        {VK_RIGHT, 0, "中文a\r\nb\r\n|"},
        {VK_DOWN, 0, "中文a\r\nb\r\n|"},
        {VK_LEFT, 0, "中文a\r\nb|\r\n"},
        {VK_UP, 0, "中|文a\r\nb\r\n"},
    };
    Open({.text = "中文a\r\nb\r\n", .multiLine = true});
    for (const auto& [key, held, state] : steps) {
        PressKey(key, held);
        ASSERT_EQ(State(), state);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(EditBox, EachEditReportsOneChange) {
    Open({.text = "中文\r\nb", .multiLine = true});
    // At the start of the text Backspace has nothing to remove, and Delete acts only on a
    // selection, so neither is a change.
    Press({VK_BACK, VK_DELETE});
    EXPECT_EQ(changes, 0);

    Press({VK_DOWN, VK_BACK});
    EXPECT_EQ(State(), "中文|b");
    Press({VK_BACK, VK_RETURN});
    EXPECT_EQ(State(), "中\r\n|b");
    PressKey(VK_UP, VK_SHIFT);
    PressKey(VK_DELETE);
    EXPECT_EQ(State(), "|b");
    PressKey('A', VK_CONTROL);
    TypeText(L"x");
    EXPECT_EQ(State(), "x|");
    box.SetText("x");
    EXPECT_EQ(State(), "|x");
    // The six are joining the lines, removing 文, the line break, deleting the selection, typing x
    // over everything, and `SetText`, which counts even with the same text. Replacing a selection
    // is one change, not two.
    EXPECT_EQ(changes, 6);
}

TEST_F(EditBox, TheModeFiltersTyping) {
    const std::pair<Qv_EditMode, const char*> cases[] = {
        {Qv_EditMode::Normal, "1a-. /5."}, {Qv_EditMode::Password, "1a-. /5."}, {Qv_EditMode::Integer, "1-5"},
        {Qv_EditMode::Decimal, "1-./5"},   {Qv_EditMode::ReadOnly, ""},
    };
    for (const auto& [mode, text] : cases) {
        Open({.mode = mode});
        // The low byte of 丰 is the digit 0.
        TypeText(L"1a-. /5.\t\r\x1C\x1F\x7F丰");
        EXPECT_EQ(box.Text(), text);
    }
}

TEST_F(EditBox, PastingKeepsTheTextAfterTheCaret) {
    const struct {
        const char* pasted;
        bool multiLine;
        const char* state;
    } cases[] = {
        {"一\r\n二\r\n三", true, "a一\r\n二\r\n三|z"},
        {"一\r\n二", false, "a一|z"},
        {"\r\n二", false, "a|z"},
        {"\n\n", true, "a|z"},
        {"1\n2\r3\x1B\t", true, "a123|z"},
        // DEL is never a second byte; 亊 ends in the byte below it.
        {"\x7F亊\x7F", false, "a亊|z"},
    };
    for (const auto& [pasted, multiLine, state] : cases) {
        Open({.text = "az", .multiLine = multiLine});
        ASSERT_TRUE(Qv_SetClipboardText(window, pasted));
        PressKey(VK_RIGHT);
        PressKey('V', VK_CONTROL);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(EditBox, CutMovesTheSelectionToTheClipboard) {
    Open({.text = "中文\r\nab", .multiLine = true});
    ASSERT_TRUE(Qv_SetClipboardText(window, "old"));
    // Without a selection, copy and cut leave the clipboard as it was.
    Press({'C', 'X'}, VK_CONTROL);
    EXPECT_EQ(Qv_GetClipboardText(window), "old");

    PressKey(VK_RIGHT);
    PressKey(VK_DOWN, VK_SHIFT);
    PressKey('X', VK_CONTROL);
    EXPECT_EQ(State(), "中|b");
    EXPECT_EQ(Qv_GetClipboardText(window), "文\r\na");
}

TEST_F(EditBox, AReadOnlyBoxOnlyCopies) {
    Open({.text = "ab", .multiLine = true, .mode = Qv_EditMode::ReadOnly});
    ASSERT_TRUE(Qv_SetClipboardText(window, "old"));
    Press({VK_END, VK_BACK, VK_RETURN});
    EXPECT_EQ(State(), "ab|");
    // Selecting everything works, but cut neither removes the text nor copies it, so the clipboard
    // still holds the old text.
    Press({'A', 'X', 'V'}, VK_CONTROL);
    Press({VK_DELETE, VK_BACK});
    EXPECT_EQ(State(), "^ab|");
    EXPECT_EQ(Qv_GetClipboardText(window), "old");
    EXPECT_EQ(changes, 0);

    PressKey('C', VK_CONTROL);
    EXPECT_EQ(Qv_GetClipboardText(window), "ab");
}

TEST_F(EditBox, APasswordCannotBeSelectedOrCopied) {
    Open({.text = "secret", .mode = Qv_EditMode::Password, .mask = "<>"});
    ASSERT_TRUE(Qv_SetClipboardText(window, "old"));
    // The point is measured first because `PointOf` sets the text again and walks the caret, which
    // also makes it right for a mask of two characters.
    const POINT point = PointOf({1, 2});
    PressKey(VK_END, VK_SHIFT);
    Press({'A', 'C', 'X', 'V'}, VK_CONTROL);
    EXPECT_EQ(State(), "secret|");
    EXPECT_EQ(Qv_GetClipboardText(window), "old");

    DoubleClick(point.x, point.y);
    MouseDown(point.x, point.y);
    MouseMove(point.x + 30, point.y);
    MouseUp(point.x + 30, point.y);
    // A double click and a drag both leave just a caret where the button went down.
    EXPECT_EQ(State(), "se|cret");
}

TEST_F(EditBox, TabLeavesTheBoxButEnterAndSpaceDoNotClickIt) {
    Open({.text = "ab"});
    Qv_EditBox next;
    next.Create(window, 20, 60, 200, 20);
    int clicks = 0;
    box.BindEvent(QVE_CLICK, [&](const Qv_Event&) { ++clicks; });
    PressKey('A', VK_CONTROL);
    Press({VK_RETURN, VK_SPACE, VK_TAB});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(next.HasFocus());
    EXPECT_EQ(State(), "ab|");
}

TEST_F(EditBox, AnImeResultIsInsertedOnceAndWithoutControlCodes) {
    Open({});
    ShowWindow(window, SW_SHOW);
    // The input method works on the window that has the real keyboard focus, so the window is
    // shown and focused before composing.
    SetFocus(window);
    Pump();
    EXPECT_EQ(Qv_GetImeResultText(window), "");

    const auto commit = [&](std::wstring text) {
        const HIMC context = ImmGetContext(window);
        ImmSetOpenStatus(context, TRUE);
        ImmSetCompositionStringW(context, SCS_SETSTR, text.data(), text.size() * sizeof(wchar_t), nullptr, 0);
        ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
        ImmReleaseContext(window, context);
        Pump();
    };
    commit(L"A股A");
    // Windows can deliver a result both as a composition message and as single characters.
    // Handling both would insert the text twice.
    EXPECT_EQ(State(), "A股A|");
    commit(L"Ab");
    EXPECT_EQ(State(), "A股AAb|");
    commit(L"\x7F股\x7F");
    EXPECT_EQ(State(), "A股AAb股|");
}

TEST_F(EditBox, TheImeComesBackHoweverTheBoxLetsGo) {
    const std::function<void()> ways[] = {
        [&] { PressKey(VK_TAB); },
        [&] { box.SetInputMode(Qv_EditMode::Normal); },
        [&] { box.Destroy(); },
        [&] { box.SetDisabled(true); },
    };
    // Gives Tab another control to move the focus to.
    Qv_EditBox next;
    next.Create(window, 20, 60, 200, 20);
    for (const auto& letGo : ways) {
        Open({.mode = Qv_EditMode::Integer});
        // Activating the window tells the pressed control a second time that it has the focus.
        Click(box);
        // This second focus notice comes while the input method is already off, and must not make
        // the box lose what it needs to switch it on again.
        SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_FALSE(ImeIsOn(window));
        letGo();
        Pump();
        SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_TRUE(ImeIsOn(window));
    }
}

TEST_F(EditBox, TheChangeCallbackMayDeleteTheBox) {
    const std::function<void()> edits[] = {
        [&] { TypeText(L"x"); },
        [&] { PressKey(VK_BACK); },
        [&] {
            Press({'A', 'X'}, VK_CONTROL);
        },
    };
    for (const auto& edit : edits) {
        auto doomed = std::make_unique<Qv_EditBox>();
        doomed->Create(window, 20, 20, 200, 100, {.fontSize = 14, .multiLine = true});
        // This runs before the callback is set, because `SetText` reports a change too. The caret
        // must not end up at the start, where Backspace changes nothing and the box would survive.
        doomed->SetText("ab", true);
        // The box is destroyed inside its own callback, so the editing code must not touch it
        // after the callback returns.
        doomed->SetChangeCallback([&](Qv_EditBox&) { doomed.reset(); });
        host.SetFocus(doomed.get());
        edit();
        EXPECT_FALSE(doomed);
        EXPECT_TRUE(host.TopLevelControls().empty());
    }
}

}  // namespace
