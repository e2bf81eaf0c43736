/*
 * Checks what an edit box shows: the layout of text and scroll bars, scrolling by wheel, thumb and
 * caret, the highlight, the password mask and the caret. Two sources of pixels are used: Pixel
 * takes window coordinates and is used for the caret, while CanvasPixel reads the box's own canvas
 * from its top left corner. Scroll offsets are zero or negative, as the text moves up and left,
 * whereas the bars count the same distance upwards from zero.
 */
#include "edit_box_fixture.h"

namespace {

constexpr Qv_Argb kSelection = 0xFE3399FF;

std::string NumberedLines(int count) {
    std::string text = "1";
    for (int line = 2; line <= count; ++line) text += "\r\n" + std::to_string(line);
    return text;
}

class EditBoxView : public EditBox {
protected:
    // The casts are unchecked and rest on the order of the children: the vertical bar comes first
    // and the horizontal one last. With a single child both methods would return the same bar.
    Qv_ScrollBar& VerticalBar() const { return static_cast<Qv_ScrollBar&>(*box.Children().front()); }
    Qv_ScrollBar& HorizontalBar() const { return static_cast<Qv_ScrollBar&>(*box.Children().back()); }
    // The point lies just below the top edge of the text, so the line found there is the first one
    // in view.
    int TopLine() const { return box.HitTest(30, 28).line; }

    bool CaretIsDrawn() const {
        const POINT point = CaretPoint();
        return Qv_SplitArgb(Pixel(point.x, point.y)).red < 40;
    }

    // Takes a point of the window, as PointOf gives it, and turns it into one of the canvas.
    bool IsHighlighted(POINT point) const {
        return IsNearColor(CanvasPixel(box, point.x - box.Left(), point.y - box.Top()), kSelection);
    }

    std::vector<Qv_Argb> Picture() const {
        std::vector<Qv_Argb> pixels;
        for (int y = 0; y < box.Height(); ++y) {
            for (int x = 0; x < box.Width(); ++x) pixels.push_back(CanvasPixel(box, x, y));
        }
        return pixels;
    }
};

TEST_F(EditBoxView, TextAndBarsShareTheBoxAtAnySize) {
    Open({.text = NumberedLines(20), .multiLine = true});
    // TextRect is relative to the box, the bars' rectangles to the window: 20 + 2 + 186 = 208 is
    // where the vertical bar starts, and 20 + 3 + 85 = 108 where the horizontal one does.
    EXPECT_EQ(box.TextRect(), (Qv_RectF{2, 3, 186, 85}));
    EXPECT_EQ(VerticalBar().Rect(), (Qv_RectF{208, 23, 10, 85}));
    EXPECT_EQ(HorizontalBar().Rect(), (Qv_RectF{22, 108, 186, 10}));

    Wheel(-1);
    // The new height leaves 400 - 15 = 385 for the text, enough for the 20 lines, so the offset
    // left by the wheel has to go back to 0.
    box.Move(0, 0, 100, 400);
    EXPECT_EQ(VerticalBar().Rect(), (Qv_RectF{88, 3, 10, 385}));
    EXPECT_EQ(box.ScrollOffset().y, 0) << "the text fits now";
    EXPECT_EQ(VerticalBar().ThumbLength(), 0);
}

TEST_F(EditBoxView, WheelBarAndCaretScrollTogether) {
    Open({.text = NumberedLines(20), .multiLine = true});
    Wheel(1);
    Wheel(-2);
    EXPECT_EQ(TopLine(), 4);
    EXPECT_EQ(VerticalBar().Position(), -box.ScrollOffset().y);

    // Two pixels inside the thumb, so that the press grabs it. The drag then ends far below the
    // box and has to stop at the bar's maximum.
    const int thumb = VerticalBar().Top() + VerticalBar().ThumbOffset() + 2;
    MouseDown(212, thumb);
    MouseMove(212, 250);
    MouseUp(212, 250);
    const int bottom = -VerticalBar().Maximum();
    EXPECT_EQ(box.ScrollOffset().y, bottom);
    Wheel(-1);
    EXPECT_EQ(box.ScrollOffset().y, bottom);
    Wheel(1);
    EXPECT_GT(box.ScrollOffset().y, bottom) << "the bar must not have taken the wheel with the focus";

    PressKey(VK_RIGHT);
    EXPECT_EQ(TopLine(), 1);
    for (int line = 2; line <= 20; ++line) {
        PressKey(VK_DOWN);
        ASSERT_TRUE(CaretIsDrawn()) << line;
    }
}

TEST_F(EditBoxView, TheCaretStaysInViewAsTheTextChanges) {
    Open({.multiLine = true});
    box.SetText(NumberedLines(30) + std::string(60, 'm'), true);
    // The last line is "30" followed by 60 letters, so its end is column 62.
    EXPECT_EQ(box.Caret(), (Position{30, 62}));
    EXPECT_TRUE(CaretIsDrawn());
    EXPECT_EQ(VerticalBar().Position(), VerticalBar().Maximum());
    EXPECT_EQ(HorizontalBar().Position(), -box.ScrollOffset().x);

    PressKey(VK_RETURN);
    EXPECT_TRUE(CaretIsDrawn());
    // The caret now stands on a new, empty line, so the view must return to the left edge.
    EXPECT_EQ(box.ScrollOffset().x, 0);
    EXPECT_EQ(VerticalBar().Position(), VerticalBar().Maximum());

    box.SetText(NumberedLines(30));
    box.InsertText(NumberedLines(15));
    EXPECT_TRUE(CaretIsDrawn());
    PressKey('A', VK_CONTROL);
    PressKey(VK_DELETE);
    EXPECT_TRUE(CaretIsDrawn());
    EXPECT_EQ(box.ScrollOffset().y, 0);
}

TEST_F(EditBoxView, ASelectionIsHighlightedFromEitherEndAndGoesWhenDraggedBack) {
    // The points probed lie among blanks, where no glyph can disturb the colour of the highlight.
    Open({.text = "a      \r\n\r\n      b", .multiLine = true});
    const POINT head = PointOf({1, 3});
    const POINT empty = PointOf({2, 0});
    const POINT tail = PointOf({3, 3});
    const auto plain = Picture();
    for (const auto& [from, to] : {std::pair{head, tail}, {tail, head}}) {
        MouseDown(from.x, from.y);
        MouseMove(to.x, to.y);
        EXPECT_FALSE(IsHighlighted({head.x - 2, head.y}));
        EXPECT_TRUE(IsHighlighted({head.x + 2, head.y}));
        // An empty line inside the selection still shows a strip of highlight.
        EXPECT_TRUE(IsHighlighted({empty.x + 2, empty.y}));
        EXPECT_TRUE(IsHighlighted({tail.x - 2, tail.y}));
        EXPECT_FALSE(IsHighlighted({tail.x + 2, tail.y}));

        MouseMove(from.x, from.y);
        MouseUp(from.x, from.y);
        // Back at the anchor nothing is selected. The caret is not where it was when `plain` was
        // taken, so the match also needs the caret to stay out of the canvas.
        EXPECT_TRUE(Picture() == plain);
    }
}

TEST_F(EditBoxView, SwitchingToPasswordMasksAtOnce) {
    Open({.text = "**"});
    const auto masked = Picture();
    box.SetText("密码");
    const auto plain = Picture();
    // Without a visible difference between the two pictures the comparisons below would prove
    // nothing.
    ASSERT_FALSE(plain == masked);

    box.SetInputMode(Qv_EditMode::Password);
    EXPECT_TRUE(Picture() == masked);
    box.SetInputMode(Qv_EditMode::Normal);
    EXPECT_TRUE(Picture() == plain);
}

TEST_F(EditBoxView, TheCaretBlinksOnlyInAFocusedBoxThatShows) {
    Open({});
    EXPECT_TRUE(CaretIsDrawn());
    EXPECT_TRUE(PumpUntil([&] { return !CaretIsDrawn(); }));
    EXPECT_TRUE(PumpUntil([&] { return CaretIsDrawn(); }));

    box.SetVisible(false);
    // Here the wait has to run out: a hidden box must not draw its caret again.
    EXPECT_FALSE(PumpUntil([&] { return CaretIsDrawn(); }, 1200));
}

TEST_F(EditBoxView, TheCaretLeavesNoTrailAboveALowBox) {
    Open({});
    box.SetHeight(12);
    // Taken from the row just above the box before anything is typed; no place the caret passes on
    // its way may change that row.
    const Qv_Argb background = Pixel(100, box.Top() - 1);
    TypeText(L"abc");
    ASSERT_TRUE(CaretIsDrawn());
    for (int x = box.Left(); x <= CaretPoint().x; ++x) ASSERT_EQ(Pixel(x, box.Top() - 1), background) << x;
}

TEST_F(EditBoxView, TheSystemCaretFollowsTheFocusedBox) {
    Open({});
    Qv_EditBox other;
    other.Create(window, 20, 60, 200, 20);
    Click(other);
    TypeText(L"abc");
    // A thread has one system caret. Destroying and creating the box without focus must neither
    // remove it nor move it away from `other`.
    box.Destroy();
    box.Create(window, 20, 20, 200, 20);

    GUITHREADINFO thread = {.cbSize = sizeof thread};
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
    EXPECT_EQ(thread.hwndCaret, window);
    // Windows reports the caret relative to its window, while CaretRect is relative to the box, so
    // the box's place is added.
    EXPECT_EQ(thread.rcCaret.left, other.Left() + static_cast<int>(other.CaretRect().x));
    EXPECT_EQ(thread.rcCaret.top, other.Top() + static_cast<int>(other.CaretRect().y));
}

}  // namespace
