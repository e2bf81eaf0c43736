/*
 * Drives the title bar buttons with simulated mouse input and checks the commands they send, the
 * skin cells they draw and that they stay out of the keyboard focus. The fixture opens a window
 * with a full caption and hooks its messages, so that close and system commands land in `commands`
 * instead of acting on the window. A test finds a button by its kind, works it, and compares its
 * canvas with the skin or the record with the expected commands.
 */
#include "ui/controls/caption_button.h"

#include <algorithm>

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/controls/controls.h"
#include "ui/controls/label.h"

namespace {

class CaptionTest : public HostTest {
protected:
    CaptionTest() {
        using enum Qv_CaptionFlags;
        OpenWindow(
            {.backgroundColor = kBackground, .captionFlags = Icon | Title | Close | Maximize | Minimize | Settings});
        host.SetMessageHook([this](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
            // Returning 0 for these two messages ends them here: a clicked Close leaves the window
            // alive, and a clicked Maximize leaves its size alone.
            if (message != WM_CLOSE && message != WM_SYSCOMMAND) return QV_NOT_HANDLED;
            commands.push_back(message == WM_CLOSE ? WM_CLOSE : wParam);
            return 0;
        });
    }

    // The control kind is tested before the cast, which is valid only for caption buttons. The
    // search result is dereferenced unchecked, so ask only for a kind that the constructor opened.
    Qv_CaptionButton& Button(Qv_CaptionKind kind) const {
        const auto isWanted = [kind](Qv_Control* control) {
            return control->Kind() == Qv_ControlKind::CaptionButton &&
                   static_cast<Qv_CaptionButton*>(control)->GetKind() == kind;
        };
        return static_cast<Qv_CaptionButton&>(**std::ranges::find_if(host.TopLevelControls(), isWanted));
    }

    // Whether the canvas holds the skin's cell that starts at `cellLeft`.
    static bool Shows(const Qv_CaptionButton& button, int cellLeft) {
        for (int y = 0; y < button.Height(); ++y) {
            for (int x = 0; x < button.Width(); ++x) {
                const Qv_Argb wanted = Qv_GetPixel(*Qv_CaptionSkin(), cellLeft + x, 2 + y);
                const Qv_Argb drawn = CanvasPixel(button, x, y);
                if (std::abs(Qv_SplitArgb(wanted).alpha - Qv_SplitArgb(drawn).alpha) > 3) return false;
                // Pixels of half opacity or less have to match in alpha only, not in colour.
                if (Qv_SplitArgb(wanted).alpha > 128 && !IsNearColor(drawn, wanted)) return false;
            }
        }
        return true;
    }

    Qv_Controls controls;
    std::vector<WPARAM> commands;
};

TEST_F(CaptionTest, ButtonsCommandTheWindowAndLeaveTheFocusAlone) {
    int clicks = 0;
    host.SetClickHandler([&](const Qv_InputEvent&) { ++clicks; });
    using enum Qv_CaptionKind;
    // Settings counts as a click but sends no command, which gives four clicks and three commands.
    // The disabled Close button then adds to neither.
    for (const Qv_CaptionKind kind : {Close, Maximize, Minimize, Settings}) Click(Button(kind));
    Button(Close).SetDisabled(true);
    Button(Close).SendEvent(QVE_CLICK);
    Pump();
    EXPECT_EQ(commands, (std::vector<WPARAM>{WM_CLOSE, SC_MAXIMIZE, SC_MINIMIZE}));
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(host.Focused(), nullptr);
}

TEST_F(CaptionTest, AbandonedPressFadesBackAndClosesNothing) {
    Qv_CaptionButton& close = Button(Qv_CaptionKind::Close);
    const int x = close.Left() + 19;
    const Qv_Argb glyph = Pixel(x, 15);
    MouseMove(x, 15);
    EXPECT_TRUE(Shows(close, 40));
    MouseDown(x, 15);
    EXPECT_TRUE(Shows(close, 80));
    MouseUp(100, 100);
    // The canvas is back at the normal cell at once, but the window may still be fading, so its
    // pixel is compared only after the transition frames have run out.
    EXPECT_TRUE(Shows(close, 0));

    ASSERT_TRUE(PumpUntil([&] { return close.TransitionFrames() == 0; }));
    host.PaintRect(close.Rect());
    EXPECT_EQ(Pixel(x, 15), glyph);
    EXPECT_TRUE(commands.empty());
}

TEST_F(CaptionTest, MaximiseButtonTurnsIntoRestoreAndBack) {
    Qv_CaptionButton& button = Button(Qv_CaptionKind::Maximize);
    ShowWindow(window, SW_MAXIMIZE);
    EXPECT_TRUE(Shows(button, 207));
    Click(button);
    Pump();
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_RESTORE});
    // The hook swallowed SC_RESTORE, so the window is still maximized and has to be restored
    // directly.
    ShowWindow(window, SW_RESTORE);
    EXPECT_TRUE(Shows(button, 120));
}

TEST_F(CaptionTest, UnknownKindDrawsNothing) {
    Qv_CaptionButton button;
    button.Create(window, 50, 50, 28, 19, static_cast<Qv_CaptionKind>(5));
    EXPECT_EQ(InkBounds(button.Canvas()), Qv_RectF{});
}

TEST_F(CaptionTest, TitleFollowsTheWindowTextAndTabPassesTheCaptionBy) {
    const auto* title = static_cast<Qv_Label*>(Qv_FindNextControl(window, nullptr, nullptr, Qv_ControlKind::Label));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(Qv_FindNextControl(window, nullptr, nullptr, Qv_ControlKind::ImageBox), nullptr);
    SetWindowTextW(window, L"数据下载");
    EXPECT_EQ(title->Text(), "数据下载");
    PressKey(VK_TAB);
    EXPECT_EQ(host.Focused(), nullptr);
}

}  // namespace
