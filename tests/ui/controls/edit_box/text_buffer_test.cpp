/*
 * Checks the text store behind the edit box: how it splits text into lines, edits it, masks it and
 * lays it out. Lines and byte positions count from 1, and asking for a line that does not exist
 * gives an empty result.
 */
#include "ui/controls/edit_box/text_buffer.h"

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/core/library.h"

namespace {

using Lines = std::vector<std::string_view>;

// Collects views, not copies, so the result is good only while the buffer lives unchanged.
Lines LinesOf(const Qv_TextBuffer& buffer) {
    Lines lines;
    for (int line = 1; line <= buffer.GetLineCount(); ++line) lines.push_back(buffer.GetLineText(line));
    return lines;
}

// A lone line feed is dropped and a lone carriage return stays in its line. Without multiLine the
// text ends at the first CR LF, even if nothing comes before it.
TEST(TextBuffer, OnlyCrLfBreaksALine) {
    const struct {
        const char* text;
        bool multiLine;
        Lines lines;
    } cases[] = {
        {"", true, {""}},
        {"a\r\nb", true, {"a", "b"}},
        {"a\r\n", true, {"a", ""}},
        {"\na\n\n\nb", true, {"ab"}},
        {"a\r\n\nb\rc", true, {"a", "b\rc"}},
        {"x\r\ny", false, {"x"}},
        {"\r\ny", false, {""}},
    };
    for (const auto& [text, multiLine, lines] : cases) {
        Qv_TextBuffer buffer;
        buffer.SetText(text, multiLine);
        EXPECT_EQ(LinesOf(buffer), lines) << text;
    }
}

TEST(TextBuffer, SplicesByBytePosition) {
    Qv_TextBuffer buffer;
    buffer.SetText("abcdef", true);
    // The two positions may come in either order and the higher one is excluded: bytes 2, 3 and 4.
    EXPECT_EQ(buffer.GetTextBetween(5, 2), "bcd");
    buffer.InsertAt(7, "\r\ng", true);
    buffer.DeleteRange(4, 2, true);
    EXPECT_STREQ(buffer.GetTextData(), "adef\r\ng");
    EXPECT_EQ(buffer.GetLineStart(2), 7);

    EXPECT_EQ(buffer.GetLineStart(3), 0);
    EXPECT_EQ(buffer.GetLineText(0), "");
    EXPECT_EQ(buffer.GetLineRect(3), Qv_RectF{});
}

TEST(TextBuffer, DisplaysTabsAsBlanksAndOneMaskPerCharacter) {
    Qv_TextBuffer buffer;
    buffer.SetText("a b\tc", false);
    EXPECT_EQ(buffer.GetDisplayedText(1), "a b c");
    EXPECT_EQ(buffer.GetText(), "a b\tc");
    buffer.SetText("密码", false, Qv_EditMode::Password, "●");
    // The mask also has to cover what is inserted later, still once per character however many
    // bytes that takes.
    buffer.InsertAt(1, "a", false);
    EXPECT_EQ(buffer.GetDisplayedText(1), "●●●");
}

using TextBufferLayout = HostTest;

TEST_F(TextBufferLayout, LinesStackAndWrapOnlyWithTheVerticalBarAlone) {
    const TestCanvas canvas(1, 1);
    Qv_TextBuffer buffer;
    buffer.SetText("一二三四五六七八九十\r\n\r\n末", true);

    buffer.Layout(canvas.Graphics(), {0, 0, 80, 20}, Qv_DefaultFont(), nullptr, Qv_EditScrollFlags::Both);
    const int row = buffer.GetLineHeight();
    ASSERT_GT(row, 0);
    EXPECT_EQ(buffer.GetTextHeight(), 3 * row);
    EXPECT_GT(buffer.GetMaxLineWidth(), 80);

    buffer.Layout(canvas.Graphics(), {0, 0, 80, 20}, Qv_DefaultFont(), nullptr, Qv_EditScrollFlags::Vertical);
    EXPECT_LE(buffer.GetMaxLineWidth(), 80);
    EXPECT_NEAR(buffer.GetLineRect(2).y, 2 * row, 2);
    EXPECT_EQ(buffer.GetLineRect(3).y, buffer.GetLineRect(2).y + row);
}

}  // namespace
