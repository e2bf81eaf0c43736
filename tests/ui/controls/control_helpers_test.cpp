/*
 * Checks the text helpers that controls share: converting character columns to bytes, finding the
 * character under a point, and reading the result of an input method. The narrow strings are in a
 * double-byte encoding, so byte counts and character counts differ.
 */
#include "ui/controls/control_helpers.h"

#include "support/ui/host_fixture.h"
#include "support/ui/pictures.h"
#include "ui/core/library.h"
#include "ui/core/text_drawing.h"

namespace {

using ControlHelpers = HostTest;

TEST_F(ControlHelpers, ColumnsStepOverWholeCharacters) {
    // The second byte of 泆 is the letter u, and 0x80 is a character by itself.
    const std::string text = std::string("a泆") + '\x80' + "b中";
    EXPECT_EQ(Qv_WideLength(text), 5);
    int columns = -1;
    // Columns run from -1 to 6. Column 2 covers a and 泆, 1 + 2 = 3 bytes; column 3 adds the single
    // byte 0x80. Columns outside the text are clamped to 0 and 7.
    for (const int bytes : {0, 0, 1, 3, 4, 5, 7, 7}) EXPECT_EQ(Qv_ColumnToByteCount(text, columns++), bytes);
    // A lead byte with nothing after it counts as one character of one byte.
    EXPECT_EQ(Qv_ColumnToByteCount("a\xD6", 2), 2);

    EXPECT_TRUE(Qv_HasHighByte(text));
    EXPECT_FALSE(Qv_HasHighByte("abc\x80"));
}

TEST_F(ControlHelpers, APointFindsTheNearerSideOfItsCharacter) {
    const TestCanvas canvas(1, 1);
    Qv_StringFormat format(Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    const Qv_RectF layout = {10, 20, 200, 30};
    const auto find = [&](float x) {
        return Qv_FindCharAtX(canvas.Graphics(), "一二三四", Qv_DefaultFont(), format.GetHandle(), layout,
                              static_cast<int>(x), 25);
    };
    for (int column = 0; column < 4; ++column) {
        const Qv_RectF box =
            Qv_MeasureCharBox(canvas.Graphics(), L"一二三四", Qv_DefaultFont(), format.GetHandle(), column, layout)
                .value();
        EXPECT_EQ(find(box.x + 1), (Qv_CharHit{column, true}));
        EXPECT_EQ(find(box.Right() - 1), (Qv_CharHit{column + 1, true}));
    }
    // Both points miss the text, which starts at 10 and ends before 190, so the nearest end is
    // returned with false.
    EXPECT_EQ(find(0), (Qv_CharHit{0, false}));
    EXPECT_EQ(find(190), (Qv_CharHit{4, false}));
}

// An input method that holds 股, and answers the question for the size and then the reading with these values.
template <LONG kSize, LONG kCopied>
LONG WINAPI ImeAnswering(HIMC, DWORD, void* buffer, DWORD bytes) {
    if (!buffer) return kSize;
    if (bytes >= sizeof(wchar_t)) *static_cast<wchar_t*>(buffer) = L'股';
    return kCopied;
}

TEST_F(ControlHelpers, ANegativeImeLengthIsNoText) {
    const std::pair<Qv_ImeReader, const char*> cases[] = {
        {ImeAnswering<2, 2>, "股"},
        {ImeAnswering<IMM_ERROR_NODATA, 2>, ""},
        {ImeAnswering<IMM_ERROR_GENERAL, 2>, ""},
        {ImeAnswering<2, IMM_ERROR_GENERAL>, ""},
    };
    for (const auto& [read, text] : cases) EXPECT_EQ(Qv_GetImeResultText(window, read), text);
}

}  // namespace
