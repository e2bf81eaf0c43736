/*
 * Plays mouse and keyboard steps against a combo box and its popup list, and checks the selection,
 * the text and the order of the callbacks. The fixture's box writes its drop-down, close-up and
 * selection callbacks to one `log`, so a single comparison covers both what was reported and in
 * which order. `Play` takes steps that act and steps that wait for a number of open popups; a step
 * that reads the list has to follow such a wait. Item and row numbers start at 1.
 */
#include "ui/controls/combo_box.h"

#include <gmock/gmock.h>

#include <memory>

#include "support/ui/pictures.h"
#include "ui/controls/combo_drop_down.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/list_view/list_view.h"
#include "ui/controls/popup_fixture.h"

namespace {

using testing::ElementsAre;
using Look = Qv_ComboBox::Look;

class ComboBoxTest : public PopupTest {
protected:
    void CreateBox(Qv_ComboBoxOptions options = {}) {
        if (options.items.empty()) options.items = {"甲", "乙", "丙"};
        box.Create(window, 20, 30, 100, 22, options);
        box.SetDropDownCallback([this] { log.push_back("down"); });
        box.SetCloseUpCallback([this] { log.push_back("up"); });
        // The entry joins the index and the text that the box holds during the callback, so
        // picking the third default item logs "3丙".
        box.SetSelChangeCallback([this](int index) { log.push_back(std::to_string(index) + box.Text()); });
    }

    // The step keeps a reference to the box, which must outlive the step.
    static Step TapArrow(const Qv_ComboBox& combo) {
        return [&combo] {
            PointAt(combo.GetHostWindow(), combo.Left() + combo.Width() - 10, combo.Top() + 10);
            TapButton();
        };
    }

    static Qv_ListView& List() { return static_cast<Qv_ListView&>(*PopupHost().TopLevelControls().at(0)); }

    // The row is looked up when the step runs, because the list does not exist yet while the steps
    // are being put together. Row rectangles are relative to the rows viewport, so its offset and
    // the list's own are added.
    static Step Pick(int row) {
        return [row] {
            const Qv_RectF rect = List().GetRowRect(row);
            PointAt(Popups()[0], 20,
                    static_cast<int>(List().Top() + List().RowsViewport().y + rect.y + rect.height / 2));
            TapButton();
        };
    }

    Qv_EditBox& Edit() const { return static_cast<Qv_EditBox&>(*Qv_ControlFromHandle(box.GetEditHandle())); }

    Qv_ComboBox box;
    std::vector<std::string> log;
};

// A box at 30 in an owner at 200 ends at 200 + 30 + 22 = 252, where the list starts. At 415 a list
// of 63 ends at 637 + 63 = 700, exactly the bottom of the area (40 + 660). One pixel lower it no
// longer fits and opens above the box, at 616 - 63 = 553. An empty list gets the same height as
// one of seven items.
TEST(ComboDropDownTest, GrowsWithItsItemsAndOpensUpwardAtTheBottom) {
    const struct {
        int items;
        float boxTop;
        Qv_RectF expected;
    } cases[] = {
        {3, 30, {120, 252, 90, 63}},  {7, 30, {120, 252, 90, 130}}, {0, 30, {120, 252, 90, 130}},
        {3, 415, {120, 637, 90, 63}}, {3, 416, {120, 553, 90, 63}},
    };
    for (const auto& [items, boxTop, expected] : cases) {
        EXPECT_EQ(Qv_RectToRectF(Qv_PlaceComboDropDown({100, 200}, {20, boxTop, 90, 22}, items, {0, 40, 1000, 660})),
                  expected);
    }
}

TEST_F(ComboBoxTest, TheFrameHasNoSeamAtAnySize) {
    for (int size = 20; size <= 200; ++size) {
        const TestCanvas canvas(size, size);
        Qv_PaintComboDropDown(nullptr, canvas.Graphics(), size, size);
        // The diagonal crosses the frame in both directions, so a gap or a doubled strip at any
        // size would show up as a different alpha. The outer four pixels are left out.
        for (int i = 4; i < size - 4; ++i) {
            ASSERT_NEAR(Qv_SplitArgb(canvas.At(i, i)).alpha, 230, 2) << "at " << i << " of " << size;
        }
    }
}

TEST_F(ComboBoxTest, TheCurrentIndexKeepsItsNumberUnlessItsItemIsDeleted) {
    CreateBox({.currentIndex = 9, .itemData = {10}});
    const auto current = [&] { return std::to_string(box.CurSel()) + box.Text(); };
    // An index beyond the items is kept as given and has no text.
    EXPECT_EQ(current(), "9");
    EXPECT_EQ(box.GetItemData(1), 10);
    EXPECT_EQ(box.GetItemData(3), 0);

    box.SetCurSel(3);
    box.SetCurSel(4);
    // With three items, selecting 4 or inserting at 5 changes nothing, and edits at 0 or 4 return
    // false.
    box.InsertItem(5, "bad");
    EXPECT_FALSE(box.DeleteItem(0) || box.SetItemText(4, "bad") || box.SetItemData(4, 1));
    EXPECT_EQ(current(), "3丙");

    // Inserting in front moves 丙 to item 4, yet the box keeps both the number 3 and the text it
    // showed. Only setting the text of item 3, formerly 乙, refreshes what is shown.
    box.InsertItem(1, "零", 5);
    EXPECT_EQ(current(), "3丙");
    EXPECT_EQ(box.GetItemData(2), 10);
    box.SetItemText(3, "二");
    EXPECT_EQ(current(), "3二");
    box.DeleteItem(4);
    EXPECT_EQ(current(), "3二");
    // Deleting the current item selects the one before it. At the first item the index stays 1,
    // even when the list is empty.
    for (const char* expected : {"2甲", "1零", "1"}) {
        EXPECT_TRUE(box.DeleteItem(box.CurSel()));
        EXPECT_EQ(current(), expected);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(ComboBoxTest, IsHighlightedUnderThePointerUntilItRepaints) {
    CreateBox();
    const Qv_Argb normalEdge = Pixel(70, 31);
    MouseMove(50, 40);
    EXPECT_NE(Pixel(70, 31), normalEdge);
    box.SetText("甲");
    EXPECT_EQ(box.LastLook(), Look::Highlighted);
    // Unlike setting the text it already shows, selecting another item redraws the box in its
    // normal look although the pointer has not moved.
    box.SetCurSel(2);
    EXPECT_EQ(Pixel(70, 31), normalEdge);
}

TEST_F(ComboBoxTest, AReportDateShowsWholeInANarrowBox) {
    const auto inkedPixels = [this](int width, const char* date) {
        Qv_ComboBox combo;
        combo.Create(window, 20, 30, width, 22, {.items = {date}, .textColor = kRed});
        int count = 0;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < combo.Height(); ++y) {
                const Qv_ArgbChannels pixel = Qv_SplitArgb(Qv_GetPixel(combo.Canvas(), x, y));
                count += pixel.red > pixel.green + 50;
            }
        }
        return count;
    };
    for (const char* date : {"2020-03-31", "2020-06-30"}) {
        EXPECT_GT(inkedPixels(90, date), 0);
        // Equal counts of red pixels in the narrow and the wide box mean that no part of the date
        // is cut off. The check before it rules out two blank boxes.
        EXPECT_EQ(inkedPixels(90, date), inkedPixels(200, date)) << date;
    }
}

TEST_F(ComboBoxTest, APickIsReportedAlsoWhenItIsTheCurrentItem) {
    CreateBox({.currentIndex = 2});
    Play({TapArrow(box), UntilOpen(1),
          [] {
              EXPECT_EQ(ScreenRect(Popups()[0]), (Qv_RectF{70, 102, 100, 63}));
              EXPECT_EQ(List().CurrentRow(), 2);
              EXPECT_FALSE(List().VerticalBar().Visible());
          },
          Pick(3), UntilOpen(0), [] { TapKey(VK_SPACE); }, UntilOpen(1), Pick(3), UntilOpen(0)});
    // The close-up callback runs before the selection is reported, and picking the current item
    // again is still reported.
    EXPECT_THAT(log, ElementsAre("down", "up", "3丙", "down", "up", "3丙"));
    EXPECT_EQ(box.CurSel(), 3);
}

TEST_F(ComboBoxTest, EscOrAnotherClickOnTheBoxClosesTheListAndChangesNothing) {
    CreateBox();
    host.SetFocus(&box);
    Play({[] { TapKey(VK_RETURN); }, UntilOpen(1), [] { PointAt(List()); }, [] { TapKey(VK_ESCAPE); }, UntilOpen(0),
          TapArrow(box), UntilOpen(1), TapArrow(box), UntilOpen(0), After(100)});
    EXPECT_THAT(log, ElementsAre("down", "up", "down", "up"));
    EXPECT_EQ(box.Text(), "甲");
}

TEST_F(ComboBoxTest, ALongListOpensAtTheCurrentItem) {
    Qv_ComboBoxOptions options{.currentIndex = 40};
    for (int i = 1; i <= 50; ++i) options.items.push_back("-" + std::to_string(i));
    CreateBox(options);
    Play({TapArrow(box), UntilOpen(1),
          [] {
              EXPECT_LT(List().FirstVisibleRow(), 39);
              EXPECT_GE(List().LastVisibleRow(), 40);
          },
          Pick(39), UntilOpen(0)});
    EXPECT_EQ(log.back(), "39-39");
}

TEST_F(ComboBoxTest, OpeningASecondListGivesItsPickToItsOwnBoxOnly) {
    CreateBox();
    Qv_ComboBox other;
    other.Create(window, 200, 30, 100, 22, {.items = {"a", "b", "c"}});
    Play({TapArrow(box), UntilOpen(1), TapArrow(other),
          Until([] { return Popups().size() == 1 && List().GetCellText(1) == "a"; }), UntilOpen(1), Pick(2),
          UntilOpen(0)});
    EXPECT_EQ(other.Text(), "b");
    EXPECT_EQ(box.CurSel(), 1);
    EXPECT_THAT(log, ElementsAre("down", "up"));
}

TEST_F(ComboBoxTest, APickOfAnItemThatHasGoneIsDropped) {
    CreateBox();
    // The open list still shows the deleted row, so the click lands on it, but its number no
    // longer names an item in the box.
    Play({TapArrow(box), UntilOpen(1), [&] { box.DeleteItem(3); }, Pick(3), UntilOpen(0)});
    EXPECT_THAT(log, ElementsAre("down", "up"));
    EXPECT_EQ(box.CurSel(), 1);
}

TEST_F(ComboBoxTest, ACallbackMayDeleteTheBox) {
    auto doomed = std::make_unique<Qv_ComboBox>();
    doomed->Create(window, 20, 30, 100, 22, {.items = {"a", "b"}, .editable = true});
    // Close-up comes before the selection report, so the box is already gone when the pick would
    // be reported. The selection callback must then not run.
    doomed->SetCloseUpCallback([&] { doomed.reset(); });
    doomed->SetSelChangeCallback([](int) { ADD_FAILURE(); });
    Play({TapArrow(*doomed), UntilOpen(1), Pick(2), UntilOpen(0)});
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(host.TopLevelControls().empty());
}

TEST_F(ComboBoxTest, QuittingClosesTheListAndReachesTheOuterLoop) {
    CreateBox();
    HWND popup = nullptr;
    Play({TapArrow(box), UntilOpen(1), [&] {
              popup = Popups()[0];
              PostQuitMessage(0);
          }});
    EXPECT_FALSE(IsWindow(popup));
    // The quit message arrives while the list is open, and has to remain visible to the next pump
    // after the list has closed.
    EXPECT_FALSE(Qv_PumpMessages());
    EXPECT_THAT(log, ElementsAre("down", "up"));
}

TEST_F(ComboBoxTest, AnEditableBoxTakesPickedAndTypedText) {
    CreateBox({.editable = true});
    std::string seenByCallback;
    box.SetEditChangeCallback([&] { seenByCallback = box.Text(); });
    Play({TapArrow(box), UntilOpen(1), Pick(2), UntilOpen(0)});
    EXPECT_TRUE(box.HasFocus());

    TypeText(L"x");
    EXPECT_EQ(box.Text(), "乙x");
    EXPECT_EQ(seenByCallback, "乙x");

    box.SetReadOnly(Qv_EditMode::ReadOnly);
    TypeText(L"y");
    EXPECT_EQ(box.Text(), "乙x");
}

TEST_F(ComboBoxTest, TheEditBoxFollowsItsBox) {
    CreateBox({.editable = true, .visible = false});
    box.SetVisible(true);
    box.Move(40, 50, 150, 30);
    box.SetAlpha(99);
    // The edit box sits 2 from the left and 4 from the top, and leaves 24 of the width and 8 of
    // the height: 150 - 24 = 126 and 30 - 8 = 22.
    EXPECT_EQ(Edit().Rect(), (Qv_RectF{42, 54, 126, 22}));
    EXPECT_EQ(Edit().Alpha(), 99);

    Click(60, 60);
    EXPECT_EQ(host.Focused(), &Edit());
    box.SetDisabled(true);
    EXPECT_TRUE(Edit().Disabled());
    EXPECT_EQ(host.Focused(), nullptr);
    box.SetDisabled(false);
    EXPECT_FALSE(Edit().Disabled());
}

}  // namespace
