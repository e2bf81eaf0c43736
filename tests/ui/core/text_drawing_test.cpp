#include "ui/core/text_drawing.h"

#include <gtest/gtest.h>

#include "support/ui/pictures.h"
#include "ui/core/drawing.h"

namespace {

class TextDrawing : public testing::Test {
protected:
    TestCanvas canvas_{80, 40};
    Gdiplus::Font font_{L"宋体", 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    Qv_StringFormat format_{Gdiplus::StringFormatFlagsNoWrap};
};

}  // namespace

TEST_F(TextDrawing, ConvertsGbkUpToTheFirstNul) {
    EXPECT_EQ(Qv_AnsiToWide(std::string("股a") + '\0' + 'b'), L"股a");
    EXPECT_EQ(Qv_WideToAnsi(L"股a"), "\xB9\xC9\x61");
    EXPECT_EQ(Qv_WideToAnsi(L"股", CP_UTF8), "\xE8\x82\xA1");
    EXPECT_EQ(Qv_AnsiToWide({}), L"");
}

TEST_F(TextDrawing, AFormatIsReplacedWholeAndHarmlessOnceDeleted) {
    format_.SetAlignment(Gdiplus::StringAlignmentFar);
    EXPECT_EQ(format_.Alignment(), Gdiplus::StringAlignmentFar);
    ASSERT_TRUE(format_.Create(Gdiplus::StringFormatFlagsLineLimit));
    EXPECT_EQ(format_.Alignment(), Gdiplus::StringAlignmentNear);
    EXPECT_EQ(format_.Flags(), Gdiplus::StringFormatFlagsLineLimit);
    format_.Delete();
    format_.SetFlags(1);
    EXPECT_EQ(format_.Flags(), 0);
}

TEST_F(TextDrawing, MeasuresWholeTextsAndRanges) {
    Gdiplus::Graphics& graphics = canvas_.Graphics();
    const Qv_RectF layout{0, 0, 80, 40};
    EXPECT_NEAR(Qv_MeasureString(graphics, L"股票代码", &font_)->width, 50, 4);
    EXPECT_FALSE(Qv_MeasureString(graphics, L"股", nullptr));

    Gdiplus::Region region;
    const auto range = Qv_MeasureCharRange(graphics, L"股票代码", &font_, format_.GetHandle(), 1, 2, layout, &region);
    ASSERT_TRUE(range);
    EXPECT_NEAR(range->x, 14, 2);
    EXPECT_NEAR(range->width, 24, 2);
    EXPECT_EQ(Qv_GetRegionRects(region).size(), 1u);
    EXPECT_EQ(Qv_MeasureCharRange(graphics, L"", &font_, nullptr, 0, 0, layout).value_or(Qv_RectF{}).width, 0);
}

TEST_F(TextDrawing, ALastCharacterThatFitsInPartIsCutAndNotLeftOut) {
    format_.SetTrimming(Gdiplus::StringTrimmingNone);
    Qv_DrawTextEffect(canvas_.Graphics(), {0, 0, 22, 20}, L"国国国", &font_, kRed, format_.GetHandle());
    EXPECT_EQ(InkBounds(*canvas_.Bitmap()).Right(), 22);
}

TEST_F(TextDrawing, AnEffectSurroundsTheTextInTheOppositeShade) {
    Qv_RectF rect{10.9f, 10.9f, 60.5f, 20.5f};
    Qv_DrawTextEffect(canvas_.Graphics(), rect, L"国", &font_, 0xFE000000, nullptr, Qv_TextEffect{2});
    EXPECT_EQ(rect, (Qv_RectF{10, 10, 60, 20}));
    const Qv_RectF plain = InkBounds(*canvas_.Bitmap());
    ASSERT_GT(plain.width, 0);

    for (const Qv_TextEffect effect : {Qv_TextEffect::Halo, Qv_TextEffect::Outline}) {
        for (const Qv_Argb color : {0xFE000000, 0xFEFFFFFF}) {
            TestCanvas canvas(80, 40);
            Qv_DrawTextEffect(canvas.Graphics(), rect, L"国", &font_, color, nullptr, effect);
            const Qv_Argb beside = canvas.At(static_cast<int>(plain.x) - 1, static_cast<int>(plain.y) + 5);
            EXPECT_GT(Qv_SplitArgb(beside).alpha, 0);
            EXPECT_NE(Qv_IsDarkColor(beside), Qv_IsDarkColor(color));
        }
    }
}

TEST_F(TextDrawing, LaysOutIconAndTextInEveryArrangement) {
    const TestCanvas icon(16, 10);
    const Qv_IconTextRects expected[] = {
        {.text = {151, 220, 32, 15}, .icon = {131, 222, 16, 10}},
        {.text = {131, 220, 32, 15}, .icon = {165, 222, 16, 10}},
        {.text = {141, 227, 32, 15}, .icon = {148, 213, 16, 10}},
        {.text = {141, 220, 32, 15}, .icon = {148, 222, 16, 10}},
        {.text = {126, 220, 75, 15}, .icon = {106, 222, 16, 10}},
        {.text = {106, 220, 75, 15}, .icon = {185, 222, 16, 10}},
        {.text = {141, 216, 35, 15}, .icon = {148, 202, 16, 10}},
        {},
    };
    for (int layout = 0; layout < std::ssize(expected); ++layout) {
        SCOPED_TRACE(layout);
        const Qv_IconTextRects rects = Qv_LayoutIconText(icon.Bitmap(), Qv_IconTextLayout{layout}, {100, 200, 101, 50},
                                                         {0, 0, 30.5f, 13.5f}, {.offsetX = 6, .offsetY = 2, .gap = 4});
        EXPECT_EQ(rects.text, expected[layout].text);
        EXPECT_EQ(rects.icon, expected[layout].icon);
    }
}
