/*
 * Runs real message boxes and checks their results, captions, layout, icons and look, and how they
 * end on Esc, on a quit message or when destroyed early. Qv_MessageBox blocks in a modal loop, so
 * most tests go through Ask, which lets a timer run the test's action inside that loop and returns
 * the box's answer. The action reads the open box through Box and ControlsOfKind, and may answer
 * it with a click or a key. Tests about a box that ends before it shows call Qv_MessageBox
 * directly and act from its creation callback.
 */
#include "ui/controls/message_box.h"

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/controls/button.h"
#include "ui/controls/controls.h"
#include "ui/controls/skins.h"
#include "ui/core/popup_window.h"

namespace {

using Buttons = Qv_MessageBoxButtons;
using Result = Qv_MessageBoxResult;

class MessageBoxTest : public HostTest {
protected:
    // Shows a box and has `user` act on it from inside its modal loop. A box that is left open then gets Esc.
    Result Ask(Qv_MessageBoxOptions options, const std::function<void()>& user, std::string_view text = "完成") {
        // The timer belongs to the test's window and not to `owner`, which may be null. The box's
        // modal loop dispatches its messages, and that is how `user` gets to run while
        // Qv_MessageBox blocks.
        Qv_Control clock;
        clock.Create(window, {}, Qv_ControlKind::None);
        clock.BindEvent(WM_TIMER, [&](const Qv_Event&) {
            // A box that is still hidden or suspended is not ready for input, so this tick does
            // nothing and a later one tries again.
            if (!IsWindowVisible(box) || Box().IsSuspended()) return;
            // Stopped first, so that `user` runs once for a box even if it handles messages
            // itself.
            clock.StopTimer();
            user();
            // If `user` has already answered, this Esc comes too late to change the result.
            PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
        });
        options.beep = false;
        options.onCreated = [&](HWND created, int, int) {
            box = created;
            clock.StartTimer(10);
        };
        const Result result = Qv_MessageBox(owner, text, options);
        EXPECT_FALSE(IsWindow(box));
        return result;
    }

    // Works only while the box exists, so call it from within `user`.
    Qv_Host& Box() const { return *Qv_HostFromWindow(box); }

    std::vector<Qv_Control*> ControlsOfKind(Qv_ControlKind kind) const {
        std::vector<Qv_Control*> found = Box().TopLevelControls();
        // The remaining controls keep their order, which the tests need: buttons are listed from
        // the right.
        std::erase_if(found, [kind](Qv_Control* control) { return control->Kind() != kind; });
        return found;
    }

    // The title is a label too, and comes first.
    Qv_RectF TextRect() const { return ControlsOfKind(Qv_ControlKind::Label).back()->Rect(); }

    Qv_RectF BoxRect() const {
        RECT rect;
        GetWindowRect(box, &rect);
        return Qv_RectToRectF(rect);
    }

    // Posted and not sent, so `user` returns before the control reacts. The point lies 10 pixels
    // inside the control, in client coordinates.
    static void PostClick(const Qv_Control& control) {
        const LPARAM point = MAKELPARAM(control.Left() + 10, control.Top() + 10);
        PostMessageW(control.GetHostWindow(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageW(control.GetHostWindow(), WM_LBUTTONUP, 0, point);
    }

    void PressEnter() const { SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0); }

    Qv_Controls controls;
    HWND owner = window;
    HWND box = nullptr;
};

TEST_F(MessageBoxTest, EachButtonGivesItsResult) {
    const struct {
        Buttons set;
        std::vector<std::pair<std::string, Result>> fromTheRight;
    } cases[] = {
        {Buttons::Ok, {{"确认", Result::Ok}}},
        {Buttons::OkCancel, {{"取消", Result::Cancel}, {"确认", Result::Ok}}},
        {Buttons::AbortRetryIgnore, {{"忽略", Result::Ignore}, {"重试", Result::Retry}, {"放弃", Result::Abort}}},
        {Buttons::YesNoCancel, {{"取消", Result::Cancel}, {"否(&N)", Result::No}, {"是(&Y)", Result::Yes}}},
        {Buttons::YesNo, {{"否(&N)", Result::No}, {"是(&Y)", Result::Yes}}},
        {Buttons::RetryCancel, {{"取消", Result::Cancel}, {"重试", Result::Retry}}},
    };
    for (const auto& test : cases) {
        // A click ends the box, so every button needs a new one.
        for (int i = 0; i < std::ssize(test.fromTheRight); ++i) {
            const auto clickIt = [&] {
                const auto buttons = ControlsOfKind(Qv_ControlKind::Button);
                // A failed ASSERT leaves only this lambda, and the Esc from Ask then still closes
                // the box.
                ASSERT_EQ(buttons.size(), test.fromTheRight.size());
                EXPECT_EQ(static_cast<Qv_Button*>(buttons[i])->Caption(), test.fromTheRight[i].first);
                // Buttons are 70 wide with gaps of 5 and go leftwards: 237, 162, 87.
                EXPECT_EQ(buttons[i]->Rect(), Qv_MakeRectF(237 - 75 * i, 115, 70, 24));
                PostClick(*buttons[i]);
            };
            EXPECT_EQ(Ask({.buttons = test.set}, clickIt), test.fromTheRight[i].second);
        }
    }
}

TEST_F(MessageBoxTest, EnterAnswersWithTheFocusedButtonOrElseTheFirst) {
    // Positions count from 1 at the right, so 1 is No and 2 is Yes. 0 and 3 lie outside a set of
    // two and fall back to the first button, No.
    const std::pair<int, Result> cases[] = {{2, Result::Yes}, {1, Result::No}, {0, Result::No}, {3, Result::No}};
    for (const auto& [position, result] : cases) {
        EXPECT_EQ(Ask({.buttons = Buttons::YesNo, .focusedButton = position}, [this] { PressEnter(); }), result);
    }
}

TEST_F(MessageBoxTest, MnemonicAnswersWhileEscAndTheCloseButtonCancel) {
    const Qv_MessageBoxOptions options = {.buttons = Buttons::YesNo};
    EXPECT_EQ(Ask(options, [this] { SendMessageW(box, WM_SYSCHAR, 'y', 0); }), Result::Yes);
    // Doing nothing leaves the box to the Esc from Ask. It gives Cancel although the set has no
    // such button.
    EXPECT_EQ(Ask(options, [] {}), Result::Cancel);
    EXPECT_EQ(Ask(options, [this] { PostClick(*ControlsOfKind(Qv_ControlKind::CaptionButton).at(0)); }),
              Result::Cancel);
}

TEST_F(MessageBoxTest, AKeyDuringTheCloseAnimationAnswersNothing) {
    const auto closeThenEnter = [this] {
        // Both messages are queued together, so Enter arrives when the box has already begun to
        // fade. The Cancel of WM_CLOSE has to stand against the No that Enter would otherwise
        // give.
        PostMessageW(box, WM_CLOSE, 0, 0);
        PostMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    };
    EXPECT_EQ(Ask({.buttons = Buttons::YesNo, .closeAnimation = Qv_CloseAnimation::Fade}, closeThenEnter),
              Result::Cancel);
}

TEST_F(MessageBoxTest, OwnCaptionsGetOneButtonEachAsFarAsTheSetGoes) {
    std::vector<std::string> captions;
    const auto readCaptions = [&] {
        captions.clear();
        for (auto* button : ControlsOfKind(Qv_ControlKind::Button)) {
            captions.push_back(static_cast<Qv_Button*>(button)->Caption());
        }
        PressEnter();
    };
    // The only button takes the first place from the right, which is that of No.
    EXPECT_EQ(Ask({.buttons = Buttons::YesNo, .buttonTexts = {"a"}}, readCaptions), Result::No);
    EXPECT_EQ(captions, std::vector<std::string>{"a"});
    Ask({.buttons = Buttons::YesNo, .buttonTexts = {"a", "b", "c"}}, readCaptions);
    EXPECT_EQ(captions, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessageBoxTest, TagOfAButtonHasNoSayInTheResult) {
    const auto forgeTag = [this] {
        // Enter presses this very button, so a result read from its tag would show.
        Box().Focused()->SetTag("16|5|1");
        PressEnter();
    };
    EXPECT_EQ(Ask({}, forgeTag), Result::Ok);
}

TEST_F(MessageBoxTest, GrowsAroundItsTextAndStaysCentred) {
    const auto expectCentredIn = [this](const Qv_RectF& area) {
        const Qv_RectF rect = BoxRect();
        // Equal margins on opposite sides mean centred. The tolerance of 2 allows for rounding.
        EXPECT_NEAR(rect.x - area.x, area.Right() - rect.Right(), 2);
        EXPECT_NEAR(rect.y - area.y, area.Bottom() - rect.Bottom(), 2);
    };
    Ask({.centerOnOwner = true}, [&] {
        EXPECT_EQ(TextRect(), Qv_MakeRectF(30, 47, 260, 50));
        RECT ownerRect;
        GetWindowRect(owner, &ownerRect);
        expectCentredIn(Qv_RectToRectF(ownerRect));
    });

    // Fifty wide letters and five lines push the box past its smallest size in both directions.
    const std::string text = std::string(50, 'W') + "\n2\n3\n4\n5";
    // Cut to whole pixels, because the box's own sizes are whole numbers built on the text: 120
    // wider and 100 higher.
    const Qv_RectF size =
        Qv_TruncateRect(*Qv_MeasureString(host.BackGraphics(), Qv_AnsiToWide(text), Qv_DefaultFont()));
    const auto checkLarge = [&] {
        EXPECT_EQ(TextRect(), (Qv_RectF{85, 43, size.width + 10, size.height + 5}));
        EXPECT_EQ(BoxRect().width, size.width + 120);
        EXPECT_EQ(BoxRect().height, size.height + 100);
        EXPECT_EQ(ControlsOfKind(Qv_ControlKind::GlowButton).at(0)->Rect(),
                  (Qv_RectF{size.width + 120 - 83, size.height + 100 - 35, 70, 26}));
        const Qv_WorkArea work = Qv_GetWorkArea();
        expectCentredIn(Qv_MakeRectF(work.left, work.top, work.width, work.height));
        // The skin's bands lighten the dark background without a seam.
        for (int y = 95; y < Box().Size().cy - 41; ++y) {
            EXPECT_GT(Qv_SplitArgb(PixelOf(Box().BackBuffer(), 20, y)).red, 200) << y;
        }
    };
    Ask({.icon = Qv_MessageBoxIcon::Warning, .glow = true}, checkLarge, text);
}

TEST_F(MessageBoxTest, ButtonsFollowTheCornerOfAResizedBox) {
    Ask({}, [this] {
        MoveWindow(box, 0, 0, 400, 200, FALSE);
        // The button keeps its distance from the bottom right corner: 400 - 85 = 315 and 200 - 35
        // = 165.
        EXPECT_EQ(Box().Focused()->Rect(), Qv_MakeRectF(315, 165, 70, 24));
    });
}

TEST_F(MessageBoxTest, ShowsTheBadgeOfItsIcon) {
    // Pairs an icon's value with the left edge of its cell, 40 pixels wide, in the strip of icons.
    // 7 has no cell of its own and gets the first. For 32, the point 8, 20 is read at 38, 60 in
    // the box and at 88, 20 in the strip.
    const std::pair<int, int> cellOfIcon[] = {{16, 0}, {48, 40}, {32, 80}, {64, 120}, {128, 160}, {7, 0}};
    for (const auto& test : cellOfIcon) {
        Ask({.icon = static_cast<Qv_MessageBoxIcon>(test.first)}, [&] {
            for (const POINT at : {POINT{8, 20}, POINT{20, 16}, POINT{25, 14}}) {
                EXPECT_TRUE(IsNearColor(PixelOf(Box().BackBuffer(), 30 + at.x, 40 + at.y),
                                        Qv_GetPixel(*Qv_MessageBoxIcons(), test.second + at.x, at.y)))
                    << test.first;
            }
        });
    }
}

TEST_F(MessageBoxTest, TakesItsOwnLookOrItsOwnersOrTheDefault) {
    const auto expectLook = [this](COLORREF color, int alpha, Qv_FrameStyle frame) {
        // Copies the expected values, since the check runs after expectLook has returned.
        return [=, this] {
            EXPECT_EQ(Box().BackgroundColor(), color);
            EXPECT_EQ(Box().LayeredAlpha(), alpha);
            EXPECT_EQ(Box().FrameStyle(), frame);
        };
    };
    OpenWindow({.backgroundColor = RGB(1, 2, 3), .layeredAlpha = 99, .frameStyle = Qv_FrameStyle::None});
    // OpenWindow has changed `window`, so the owner has to be set again.
    owner = window;
    // Colour and alpha come from the owner but the frame does not: the owner has None and the box
    // still gets Rounded.
    Ask({}, expectLook(RGB(1, 2, 3), 99, Qv_FrameStyle::Rounded));
    Ask({.look = Qv_MessageBoxLook{.backgroundColor = 2, .layeredAlpha = 230},
         .showAnimation = Qv_ShowAnimation::Zoom,
         .closeAnimation = Qv_CloseAnimation::SwellAndShrink},
        expectLook(2, 230, Qv_FrameStyle::Square));
    owner = nullptr;
    Ask({}, expectLook(RGB(0, 136, 255), 210, Qv_FrameStyle::Rounded));
}

TEST_F(MessageBoxTest, OtherWindowsGetNoClicksMeanwhile) {
    Qv_Button behind;
    behind.Create(window, 20, 20, 70, 24, "");
    behind.BindEvent(QVE_CLICK, [](const Qv_Event&) { ADD_FAILURE(); });
    Ask({}, [&] { PostClick(behind); });
    // A click still waiting in the queue would reach the button now and fail the test.
    Pump();
}

TEST_F(MessageBoxTest, QuitDestroysTheBoxAndReachesTheOuterLoop) {
    const auto quit = [](HWND, int, int) { PostQuitMessage(3); };
    EXPECT_EQ(Qv_MessageBox(owner, "", {.title = "quitting", .onCreated = quit}), Result::Cancel);
    EXPECT_EQ(FindWindowW(nullptr, L"quitting"), nullptr);
    // The box's loop has to pass the quit message on for it to be found here. Taking it out of the
    // queue keeps it from ending a loop in a later test.
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) DispatchMessageW(&message);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(MessageBoxTest, BoxDestroyedBeforeItShowsCancels) {
    const auto destroy = [](HWND created, int, int) { DestroyWindow(created); };
    EXPECT_EQ(Qv_MessageBox(owner, "", {.onCreated = destroy}), Result::Cancel);
}

}  // namespace
