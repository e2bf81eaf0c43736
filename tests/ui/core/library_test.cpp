// Start-up, fonts, pop-up windows and their loops.
#include "ui/core/library.h"

#include "probe.h"
#include "ui/core/popup_window.h"
#include "ui/core/window_utils.h"

using LibraryTest = HostTest;

TEST_F(LibraryTest, AnUnknownFamilyGivesWayToTheDefaultFont) {
    ASSERT_NE(Qv_DefaultFont(), nullptr);
    EXPECT_EQ(Qv_DefaultFont()->GetSize(), 12);
    const Qv_FontPtr font = Qv_CreateFont("no such family", 20, Gdiplus::FontStyleBold);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Qv_GetFontFamilyName(font.get()), Qv_GetFontFamilyName(Qv_DefaultFont()));
    EXPECT_EQ(font->GetSize(), 20);
    EXPECT_EQ(font->GetStyle(), Gdiplus::FontStyleBold);
}

TEST_F(LibraryTest, TheScratchBufferOnlyGrows) {
    const SIZE before = Qv_EnsureScratchBuffer(1, 1).Size();
    const SIZE after = Qv_EnsureScratchBuffer(1, before.cy + 10).Size();
    EXPECT_EQ(after.cx, before.cx);
    EXPECT_EQ(after.cy, before.cy + 10);
}

TEST_F(LibraryTest, TheModalLoopDropsOnlyInputForOtherWindows) {
    Probe behind(window, {20, 20, 50, 50});
    host.SetFocus(&behind);
    behind.events.clear();
    const HWND popup = Qv_CreatePopupWindow({.owner = window, .title = "提示："});
    EXPECT_EQ(Qv_GetWindowTextAnsi(popup), "提示：");

    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    behind.PostEvent(QVE_SHOWN);
    PostMessageW(popup, WM_CLOSE, 0, 0);
    Qv_RunModalLoop(popup);
    EXPECT_THAT(behind.TakeCodes(), ElementsAre(QVE_SHOWN));
}

TEST_F(LibraryTest, QuitEndsEveryNestedLoopAndIsLeftForTheOuterOne) {
    PostQuitMessage(3);
    Qv_RunModalLoop(window);
    Qv_RunPopupLoop(window);
    host.Show(Qv_ShowAnimation::Fade);
    EXPECT_FALSE(Qv_PumpMessages());

    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) DispatchMessageW(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 3u);
}
