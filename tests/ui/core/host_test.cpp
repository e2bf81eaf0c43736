// Attaching, detaching, the caption and the full render.
#include "ui/core/host.h"

#include "probe.h"
#include "ui/core/popup_window.h"
#include "ui/core/window_utils.h"

namespace {

// A bitmap file of one colour.
std::string SolidBmp(int side, Qv_Argb color) {
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const auto bytesOf = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // At 32 bits a pixel every row is already a multiple of four bytes, so the pixels follow the
    // headers without padding and the file size is simply headers plus side * side * 4.
    std::string file = bytesOf(BITMAPFILEHEADER{0x4D42, kHeaders + side * side * 4, 0, 0, kHeaders}) +
                       bytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), side, side, 1, 32});
    for (int i = 0; i < side * side; ++i) file += bytesOf(color);
    return file;
}

// A snapshot of what the test process holds. Two snapshots are compared to find leaks, so the
// absolute numbers do not matter.
struct Usage {
    int gdiObjects = 0;
    int windows = 0;
    int heapBlocks = 0;  // GDI+ objects and our own

    static Usage Now() {
        Usage usage{.gdiObjects = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))};
        if (usage.gdiObjects == 0) {
            // Wine keeps no count, but answers for a bare table index.
            for (UINT_PTR i = 1; i <= 0xFFFF; ++i) usage.gdiObjects += GetObjectType(HGDIOBJ(i)) != 0;
        }
        // Counts the windows of this thread that are not children, hidden ones included, which is
        // where a forgotten popup or tooltip would show.
        EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&usage.windows));
        HANDLE heaps[64];
        for (const HANDLE heap : std::span(heaps, GetProcessHeaps(64, heaps))) {
            // HeapWalk starts at the first block when the entry is zeroed, so each heap needs a
            // fresh one.
            PROCESS_HEAP_ENTRY entry{};
            while (HeapWalk(heap, &entry)) usage.heapBlocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        }
        return usage;
    }

    // The raised count doubles as the return value: it is never zero here, and so the enumeration
    // goes on to the last window.
    static BOOL CALLBACK CountWindow(HWND, LPARAM count) { return ++*reinterpret_cast<int*>(count); }
};

}  // namespace

// Replaces the caption controls with probes whose tags tell what they stand for: "icon", the title
// text, or the number of the button kind. Tests can then compare the whole caption as a list of
// tags and rectangles.
class CaptionTest : public HostTest {
protected:
    CaptionTest() {
        const auto probe = [](HWND parent, const Qv_RectF& rect, std::string tag) {
            auto control = std::make_unique<Probe>(parent, rect);
            control->SetTag(std::move(tag));
            return control;
        };
        Qv_InitLibrary({
            .createCaptionIcon = [=](HWND parent, const Qv_RectF& rect, HICON) { return probe(parent, rect, "icon"); },
            .createCaptionTitle = probe,
            .setCaptionTitle =
                [](Qv_Control& title, std::wstring_view text) {
                    // Narrows the text character by character, which is enough for ASCII titles
                    // such as "new".
                    title.SetTag({text.begin(), text.end()});
                },
            .createCaptionButton =
                [=](HWND parent, const Qv_RectF& rect, Qv_CaptionKind kind) {
                    return probe(parent, rect, std::to_string(static_cast<int>(kind)));
                },
        });
    }
    // The factories belong to the library and not to the fixture, so they are reset here to keep
    // probes out of the tests that follow.
    ~CaptionTest() override { Qv_InitLibrary(); }

    using Placed = std::pair<std::string, Qv_RectF>;
    // Keeps the order in which the host lists its controls, and the ElementsAre checks depend on
    // that order.
    std::vector<Placed> Caption() const {
        std::vector<Placed> placed;
        for (const Qv_Control* control : host.TopLevelControls()) placed.emplace_back(control->Tag(), control->Rect());
        return placed;
    }
};

TEST_F(CaptionTest, FlagsChooseTheControlsAndTheRenderPlacesThem) {
    using enum Qv_CaptionFlags;
    OpenWindow({.captionFlags = Defaults | Settings});
    // The host reports the single flags that the defaults stand for, together with the added one.
    EXPECT_EQ(host.CaptionFlags(), Icon | Title | Close | Maximize | Minimize | Settings | Shadow);
    // The buttons are packed from the right edge leftwards, and the title takes what is left: it
    // starts at 28 and is 243 wide, so it ends at 271, where the leftmost button begins.
    EXPECT_THAT(Caption(), ElementsAre(Placed("icon", {11, 11, 16, 16}), Placed("测试", {28, 10, 243, 20}),
                                       Placed("4", {355, 7, 39, 19}), Placed("8", {327, 7, 28, 19}),
                                       Placed("16", {299, 7, 28, 19}), Placed("256", {271, 7, 28, 19})));
    MINMAXINFO limits{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 28 * 4 + 11 + 36);
    EXPECT_EQ(limits.ptMaxSize.x, Qv_GetWorkArea().width + 14);

    OpenWindow({.captionFlags = Title | Skin});
    // With no icon the title starts at 11, and with a single button it runs on to 367.
    EXPECT_THAT(Caption(), ElementsAre(Placed("测试", {11, 10, 356, 20}), Placed("64", {367, 7, 28, 19})));
    EXPECT_FALSE(Qv_HasWindowStyleBit(window, WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    SetWindowTextW(window, L"new");
    EXPECT_EQ(Caption()[0].first, "new");
    // A null text pointer must clear the title rather than be read.
    SendMessageW(window, WM_SETTEXT, 0, 0);
    EXPECT_EQ(Caption()[0].first, "");
}

TEST_F(CaptionTest, ANewSizeRebuildsTheWindowAfterTheSizeHandler) {
    OpenWindow({.backgroundColor = kBackground, .captionFlags = Qv_CaptionFlags::Close});
    Probe probe(window, {20, 40, 20, 20});
    int calls = 0;
    host.SetSizeHandler([&](HWND, int width, int height) {
        // At 600 by 400 this puts the probe at (550,350). The pixel checks below find it there,
        // which shows that the window was drawn after the handler had moved it.
        probe.Move(width - 50, height - 50);
        ++calls;
    });
    MoveWindow(window, 50, 50, 600, 400, FALSE);
    // MoveWindow has already reported the new size. This second message comes while the window is
    // still 600 by 400 and must not call the handler again.
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(calls, 1);
    // The close button keeps its distance of 45 from the right edge: 355 in a window 400 wide, 555
    // in this one.
    EXPECT_EQ(Caption()[0].second.x, 555);
    EXPECT_TRUE(IsNearColor(Pixel(560, 360), kRed));
    EXPECT_TRUE(IsNearColor(Pixel(500, 360), kGrey));
    EXPECT_EQ(probe.Count(QVE_BACKGROUND_REDRAWN), 0);
}

TEST_F(CaptionTest, TwoHundredLivesLeakNothing) {
    const std::string image = SolidBmp(20, kGreen);
    // One full life of a window. The index picks the variant: odd lives are layered, the first two
    // of every ten fade in and the first two of every fifty shrink on closing, so both animations
    // meet a layered and a plain window.
    const auto live = [&](int i) {
        OpenWindow({.backgroundImage = image, .layeredAlpha = i % 2 ? std::optional(230) : std::nullopt}, {160, 60});
        Probe probe(window, {20, 30, 20, 20});
        probe.SetTooltipText("tip", true);
        host.SetCloseAnimation(i % 50 < 2 ? Qv_CloseAnimation::Shrink : Qv_CloseAnimation::None);
        host.Show(i % 10 < 2 ? Qv_ShowAnimation::Fade : Qv_ShowAnimation::None, 0);
        // Closed with a transition, a fade and a posted event all under way.
        probe.SetTransitionFrames(5, 60);
        probe.Redraw();
        host.Render({.present = Qv_PresentMode::FadeIn});
        probe.PostEvent(QVE_CLICK);
        SendMessageW(window, WM_CLOSE, 0, 0);
        // Runs the messages that are still queued, so that an event posted to a control that is
        // gone is also put to the test.
        Pump();
    };
    // Warm-up lives, which cover both kinds of window with and without animations. What is
    // allocated once and then kept is thus part of the first snapshot and does not look like a
    // leak.
    for (int i = 0; i < 4; ++i) live(i);
    const Usage before = Usage::Now();
    for (int i = 0; i < 200; ++i) live(i);
    const Usage after = Usage::Now();
    EXPECT_EQ(after.gdiObjects, before.gdiObjects);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_LT(after.heapBlocks - before.heapBlocks, 50);  // the system's caches; a leak would be 100 or more

    // Tests the meter itself, as counters that saw nothing would pass the checks above. The bitmap
    // accounts for the two GDI objects; a GDI+ brush is no GDI object and shows up on the heap.
    const Qv_MemoryDib dib(1, 1);
    const Gdiplus::SolidBrush brush(kRed);
    const Usage meterCheck = Usage::Now();
    EXPECT_EQ(meterCheck.gdiObjects, after.gdiObjects + 2);
    EXPECT_GT(meterCheck.heapBlocks, after.heapBlocks);
}

TEST_F(HostTest, AttachTakesOverTheFrameAndDetachGivesTheWindowBack) {
    Qv_Host second;
    // The fixture's host already owns this window, so neither that host nor a second one may
    // attach to it, and a null window is refused as well.
    EXPECT_FALSE(host.Attach(window));
    EXPECT_FALSE(second.Attach(window));
    EXPECT_FALSE(second.Attach(nullptr));

    const UniqueWindow framed(Qv_CreatePopupWindow({.width = 200, .height = 100, .style = WS_OVERLAPPEDWINDOW}));
    // Kept to prove later that detaching puts the very same window procedure back.
    const LONG_PTR procedure = GetWindowLongPtrW(framed.get(), GWLP_WNDPROC);
    ASSERT_TRUE(second.Attach(framed.get(), {.blur = true}));
    RECT client;
    GetClientRect(framed.get(), &client);
    // The client area now equals the full window size, although the style asks for a system frame.
    EXPECT_EQ(Qv_RectToRectF(client), (Qv_RectF{0, 0, 200, 100}));
    EXPECT_TRUE(second.Sizable());
    EXPECT_FALSE(second.Blur());
    EXPECT_EQ(GetPropW(framed.get(), L"Qv_Wnd_Control"), reinterpret_cast<HANDLE>(second.GetHandle()));

    Probe probe(framed.get(), {});
    probe.SetTooltipText("tip", true);
    second.Detach();
    // Controls are told of the end with WM_DESTROY on a detach too, while the window itself lives
    // on.
    EXPECT_THAT(probe.TakeCodes(), ElementsAre(WM_DESTROY));
    EXPECT_EQ(GetWindowLongPtrW(framed.get(), GWLP_WNDPROC), procedure);
    EXPECT_EQ(GetPropW(framed.get(), L"Qv_Wnd_Control"), nullptr);
    EXPECT_EQ(second.Window(), nullptr);
}

TEST_F(HostTest, AHookAnswersInsteadOfTheHostButCannotKeepItOnADeadWindow) {
    // The hook claims every message, including those sent during destruction. Closing is therefore
    // stopped, but the host must still let go of a window that is really destroyed.
    host.SetMessageHook([](HWND, UINT, WPARAM, LPARAM) { return 5; });
    EXPECT_EQ(SendMessageW(window, WM_CLOSE, 0, 0), 5);
    EXPECT_TRUE(IsWindow(window));
    DestroyWindow(window);
    EXPECT_EQ(host.Window(), nullptr);
}

TEST_F(HostTest, APlainWindowGetsARegionAndALayeredOneAShadow) {
    RECT box{};
    GetWindowRgnBox(window, &box);
    // The region cuts off the outer six pixels, so row 5 below is the last one outside it.
    EXPECT_EQ(Qv_RectToRectF(box), (Qv_RectF{6, 6, 388, 288}));
    EXPECT_EQ(Pixel(100, 5), 0u);

    host.SetShadowColor(RGB(255, 0, 0));
    OpenWindow({.backgroundColor = RGB(0, 0, 255), .layeredAlpha = 128});
    EXPECT_EQ(GetWindowRgnBox(window, &box), ERROR);
    // Pixels of a layered window are premultiplied: full blue at alpha 128 is stored as 0x80 in
    // both the alpha and the blue byte.
    EXPECT_TRUE(IsNearColor(Pixel(100, 100), 0x80000080));
    // The shadow gets stronger from row 1 to row 5. Red equals alpha in each value because these
    // are premultiplied too.
    const Qv_Argb rings[] = {0, 0x05050000, 0x0A0A0000, 0x19190000, 0x2D2D0000};
    for (int y = 1; y <= 5; ++y) EXPECT_TRUE(IsNearColor(Pixel(100, y), rings[y - 1], 1)) << y;

    OpenWindow({.backgroundColor = RGB(0, 0, 255), .layeredAlpha = 255, .frameStyle = Qv_FrameStyle::None});
    Probe inCorner(window, {0, 0, 5, 5});
    // Without a frame the background colour is not painted, and controls may reach into the corner
    // that a frame would otherwise keep.
    EXPECT_EQ(Pixel(100, 100), 0u);
    EXPECT_TRUE(IsNearColor(Pixel(0, 0), kRed));
}

TEST_F(HostTest, ImageModesPlaceTheBackground) {
    const std::string image = SolidBmp(40, kGreen);
    using enum Qv_ImageMode;
    // The picture is 40 by 40 and green on a blue background. At its natural place it covers
    // pixels 5 to 44, hence the pair of points at 44 and 45; centred it starts at (400 - 40) / 2 =
    // 180 and (300 - 40) / 2 = 130. The points with faded edges lie where green has partly or
    // almost wholly given way to blue.
    const struct {
        Qv_AttachOptions options;
        POINT point;
        Qv_Argb expected;
    } cases[] = {
        {{.imageMode = Natural, .fadeEdges = false}, {44, 44}, kGreen},
        {{.imageMode = Natural, .fadeEdges = false}, {45, 44}, kBlue},
        {{.imageMode = Natural}, {36, 15}, 0xFF00867A},
        {{.imageMode = Stretched}, {380, 280}, kGreen},
        {{.imageMode = Centered, .fadeEdges = false}, {180, 130}, kGreen},
        {{.imageMode = Centered, .fadeEdges = false}, {179, 130}, kBlue},
        {{.imageMode = Centered}, {219, 130}, 0xFF000CF3},
        {{.imageMode = Centered}, {180, 169}, 0xFF000CF3},
        {{.imageMode = Qv_ImageMode{3}}, {20, 20}, kBlue},
        {{.layeredAlpha = 128}, {15, 15}, 0x80008000},
        {{.layeredAlpha = 128}, {200, 200}, 0x80000080},
        {{.frameStyle = Qv_FrameStyle::None}, {200, 200}, 0},
        {{.frameStyle = Qv_FrameStyle::None, .nineGridCentre = {5, 5, 35, 35}}, {200, 200}, kGreen},
    };
    // The options are taken by value because the loop adds the picture and the colour, which all
    // cases share.
    for (auto [options, point, expected] : cases) {
        options.backgroundImage = image;
        options.backgroundColor = RGB(0, 0, 255);
        OpenWindow(options);
        EXPECT_TRUE(IsNearColor(Pixel(point.x, point.y), expected, 10)) << point.x << "," << point.y;
    }
}

TEST_F(HostTest, ASkinIsLentAndOutlivesItsOwner) {
    host.Render({.backgroundImage = SolidBmp(40, 0xFFF0E0D0)});
    // The background colour is derived from the picture, here a single colour throughout.
    EXPECT_EQ(host.BackgroundColor(), RGB(0xF0, 0xE0, 0xD0));
    EXPECT_FALSE(Qv_IsBackgroundDark(window, {10, 10, 20, 20}));

    const UniqueWindow popup(Qv_CreatePopupWindow({}));
    Qv_Host borrower;
    borrower.Attach(popup.get(), {.backgroundColor = RGB(1, 2, 3), .skinSource = window});
    host.Render({.backgroundImage = "", .backgroundColor = RGB(9, 9, 9)});
    EXPECT_TRUE(Qv_IsBackgroundDark(window, {10, 10, 20, 20}));
    DestroyWindow(window);
    borrower.Render();
    // The owner has since turned dark and been destroyed, yet the borrower still paints the light
    // skin it was lent and not its own RGB(1, 2, 3).
    EXPECT_TRUE(IsNearColor(PixelOf(borrower.BackBuffer(), 15, 15), 0xFFF0E0D0));
}

TEST_F(HostTest, ThePainterDrawsUnderTheControlsAndInsideTheFrame) {
    Probe probe(window, {20, 20, 20, 20});
    // The probe repaints itself whenever the background beneath it is redrawn; otherwise the
    // painter's green would cover it.
    probe.BindEvent(QVE_BACKGROUND_REDRAWN, [&](const Qv_Event&) { probe.Paint(kBlue); });
    host.SetBackgroundPainter([](HWND, Gdiplus::Graphics& graphics, int width, int height) {
        const Gdiplus::SolidBrush brush(0xFE00FF00);
        graphics.FillRectangle(&brush, 0, 0, width, height);
    });
    host.Render();
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kBlue));
    // The painter fills the full width and height, so an empty pixel here shows that its output is
    // clipped to the frame.
    EXPECT_EQ(Pixel(2, 2), 0u);
    probe.SetLeft(100);
    // Moving the probe away uncovers the painter's green, so the painted background was kept
    // without the probe in it.
    EXPECT_TRUE(IsNearColor(Pixel(30, 30), kGreen));
}
