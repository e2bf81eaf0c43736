/*
 * Checks how pictures are loaded, converted, drawn and kept in an image list. Loading is tried on
 * embedded resources and on bytes that must fail. The drawing tests build a small source with
 * known colours, draw it on the fixture's canvas, which is new for each test, and read single
 * pixels back. Icons are made from four pixels and a mask, so that alpha channel and mask can be
 * told apart.
 */
#include "ui/core/image.h"

#include <gtest/gtest.h>

#include "base/handle.h"
#include "base/resources.h"
#include "support/ui/pictures.h"
#include "ui/core/drawing.h"
#include "ui/core/image_list.h"

namespace {

class Image : public testing::Test {
protected:
    TestCanvas canvas_{100, 30};
};

// Two by two pixels; the mask hides the top-right one.
UniqueIcon MakeIcon(const std::array<Qv_Argb, 4>& pixels) {
    // Rows of a monochrome bitmap are padded to two bytes, and the leftmost pixel is the highest
    // bit. 0x40 in the first byte is therefore the second pixel of the top row.
    const BYTE maskRows[] = {0x40, 0, 0, 0};
    const UniqueBitmap mask(CreateBitmap(2, 2, 1, 1, maskRows));
    const UniqueBitmap colors(CreateBitmap(2, 2, 1, 32, pixels.data()));
    ICONINFO info{.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = colors.get()};
    // The system copies both bitmaps into the icon, so they may be freed on return.
    return UniqueIcon(CreateIconIndirect(&info));
}

}  // namespace

TEST_F(Image, EveryEmbeddedPictureLoadsInItsSize) {
    const struct {
        std::string name;
        int width;
        int height;
    } pictures[] = {
        {"caption_skin.pngbody", 729, 20},
        {"check_glyph.pngbody", 68, 17},
        {"glow_button.png", 55, 28},
        {"combo_skin.png", 40, 26},
        {"combo_arrow.png", 30, 12},
        {"menu_check.png", 20, 20},
        {"message_box_skin.png", 2, 160},
        {"message_box_icons.png", 200, 40},
        {"prompt_background.jpg", 433, 209},
        {"exit_confirm.jpg", 350, 167},
        {"notice.jpg", 353, 72},
        {"formula_background.png", 700, 300},
        {"item_list_header.jpg", 258, 25},
        {"field_list_caption.jpg", 180, 25},
        {"field_column_caption.jpg", 180, 25},
        {"field_box_captions.png", 180, 64},
        {"line_218x2.jpg", 218, 2},
        {"line_2x415.jpg", 2, 415},
        {"line_237x2.jpg", 237, 2},
        {"line_1006x1.jpg", 1006, 1},
        {"line_1x19.jpg", 1, 19},
        {"row_tick.bmp", 57, 22},
        {"tray.png", 16, 16},
    };
    for (const auto& [name, width, height] : pictures) {
        // Files ending in .pngbody need the second argument set; the others are decoded as they
        // are.
        const Qv_BitmapPtr image = Qv_LoadImageFromBytes(Resource("images/" + name), name.ends_with(".pngbody"));
        EXPECT_EQ(Qv_ImageWidth(image.get()), width) << name;
        EXPECT_EQ(Qv_ImageHeight(image.get()), height) << name;
    }
}

TEST_F(Image, UnreadableBytesGiveNoImage) {
    EXPECT_FALSE(Qv_LoadImageFromBytes({}, true));
    EXPECT_FALSE(Qv_LoadImageFromBytes("no picture"));
    // The same resource loads in the test above, where the flag is passed; this loader is given no
    // such hint and must fail cleanly with no image.
    EXPECT_FALSE(Qv_LoadImageWithFrames(Resource("images/check_glyph.pngbody")));
}

TEST_F(Image, FramesOutliveTheBytesButACopyHasOnlyTheFirst) {
    const Qv_BitmapPtr animated = Qv_LoadImageWithFrames(RedGreenBlueGif());
    ASSERT_TRUE(animated);
    // The bytes were a temporary and are gone by now, so the image must have kept what it needs to
    // decode frame 2, the third one.
    animated->SelectActiveFrame(&Gdiplus::FrameDimensionTime, 2);
    EXPECT_EQ(Qv_GetPixel(*animated, 0, 0), kBlue);

    const Qv_BitmapPtr copy = Qv_LoadImageFromBytes(RedGreenBlueGif());
    EXPECT_EQ(copy->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(Qv_GetPixel(*copy, 0, 0), kRed);
}

TEST_F(Image, ANineGridKeepsItsCornersAndStretchesTheRest) {
    // Builds a skin with four red corners of 5 by 5, since a fill of 6 paints 5 pixels. Row 5 and
    // column 5 stay green, and their crossing is blue.
    TestCanvas skin(11, 11, kGreen);
    for (const int x : {0, 6}) {
        for (const int y : {0, 6}) Qv_FillRect(skin.Graphics(), Qv_MakeRectF(x, y, 6, 6), kRed);
    }
    skin.Bitmap()->SetPixel(5, 5, kBlue);
    // Sampling the nearest pixel keeps the colours pure. With smoothing, the stretched single row
    // and column would blend with their neighbours and the exact comparisons would fail.
    canvas_.Graphics().SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    canvas_.Graphics().SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    Qv_DrawImageNineGrid(canvas_.Graphics(), skin.Bitmap(), {0, 0, 100, 30}, {5, 5, 1, 1});
    EXPECT_EQ(canvas_.At(4, 4), kRed);
    // The first pixel of the bottom right corner, at 100 - 5 and 30 - 5: the corner is moved
    // there, not stretched.
    EXPECT_EQ(canvas_.At(95, 25), kRed);
    EXPECT_EQ(canvas_.At(5, 4), kGreen);
    EXPECT_EQ(canvas_.At(95, 10), kGreen);
    EXPECT_EQ(canvas_.At(40, 10), kBlue);

    TestCanvas faded(100, 30);
    Qv_DrawImageNineGrid(faded.Graphics(), skin.Bitmap(), {0, 0, 100, 30}, {5, 5, 1, 1}, 128);
    EXPECT_NEAR(Qv_SplitArgb(faded.At(2, 2)).alpha, 128, 1);
}

TEST_F(Image, NaturalSizeIgnoresResolutionAndRoundsHalvesAwayFromZero) {
    TestCanvas glyph(17, 17, kRed);
    // At 72 dpi GDI+ would by default scale the picture to its physical size; the result must
    // still be 17 pixels.
    glyph.Bitmap()->SetResolution(72, 72);
    Qv_DrawImageNatural(canvas_.Graphics(), glyph.Bitmap(), {4, 4, 20, 16}, true);
    // Centring gives 4 + (20 - 17) / 2 = 5.5 and 4 + (16 - 17) / 2 = 3.5, which round to 6 and 4.
    // The glyph is taller than its box and is not cut.
    EXPECT_EQ(InkBounds(*canvas_.Bitmap()), (Qv_RectF{6, 4, 17, 17}));
}

TEST_F(Image, ANegativeSourceHeightMirrors) {
    TestCanvas source(4, 8, kRed);
    Qv_FillRect(source.Graphics(), {0, 4, 5, 5}, kBlue);
    // The source starts at the bottom edge, 8, and runs upwards by 8 rows, so the blue lower half
    // comes out on top.
    Qv_DrawImagePart(canvas_.Graphics(), source.Bitmap(), {0, 0, 4, 8}, Qv_RectF{0, 8, 4, -8});
    EXPECT_EQ(canvas_.At(1, 2), kBlue);
    EXPECT_EQ(canvas_.At(1, 6), kRed);
}

TEST_F(Image, AnIconKeepsItsAlphaChannelOrElseItsMask) {
    // One pixel with alpha is enough for the alpha channel to be used.
    const Qv_BitmapPtr withAlpha = Qv_BitmapFromIcon(MakeIcon({0, 0, 0, 0x80FF0000}).get());
    ASSERT_TRUE(withAlpha);
    EXPECT_EQ(Qv_GetPixel(*withAlpha, 1, 1), 0x80FF0000);
    EXPECT_EQ(InkBounds(*withAlpha), (Qv_RectF{1, 1, 1, 1}));

    // No pixel has any alpha here, so the mask decides: 0xFF turns into opaque blue, and the top
    // right pixel, which the mask hides, becomes transparent.
    const Qv_BitmapPtr masked = Qv_BitmapFromIcon(MakeIcon({0xFF, 0, 0xFF, 0xFF}).get());
    ASSERT_TRUE(masked);
    EXPECT_EQ(Qv_GetPixel(*masked, 0, 0), kBlue);
    EXPECT_EQ(Qv_SplitArgb(Qv_GetPixel(*masked, 1, 0)).alpha, 0);
    EXPECT_FALSE(Qv_BitmapFromIcon(nullptr));
}

TEST_F(Image, OnlyADeviceBitmapIsCopiedToADibSection) {
    const UniqueBitmap device(CreateBitmap(1, 1, 1, 32, &kRed));
    EXPECT_FALSE(Qv_DibHasAlpha(device.get()));
    const UniqueBitmap dib(Qv_ToDibSection(device.get()));
    ASSERT_NE(dib, device);
    EXPECT_TRUE(Qv_DibHasAlpha(dib.get()));
    // A DIB section comes back as the same handle and not as a copy, so the result must not be
    // given a second owner.
    EXPECT_EQ(Qv_ToDibSection(dib.get()), dib.get());
    EXPECT_EQ(Qv_ToDibSection(nullptr), nullptr);
}

TEST_F(Image, AListKeepsItsCellSizeWhateverIsAdded) {
    Qv_ImageList list;
    ASSERT_TRUE(list.Create(16, 16));
    // A failed add takes no slot, which is why the next picture gets index 0.
    EXPECT_EQ(list.AddImageBytes("no picture"), -1);
    EXPECT_EQ(list.AddImageBytes(Resource("images/tray.png")), 0);
    EXPECT_EQ(list.AddIcon(MakeIcon({}).get()), 1);
    // This picture is 57 by 22, larger than the cell, and must not change the cell size.
    EXPECT_EQ(list.AddImageBytes(Resource("images/row_tick.bmp")), 2);
    EXPECT_EQ(list.GetIconHeight(), 16);

    EXPECT_TRUE(list.ReplaceIcon(MakeIcon({}).get(), 0));
    EXPECT_FALSE(list.Remove(99));
    list.RemoveAll();
    EXPECT_EQ(ImageList_GetImageCount(list.GetHandle()), 0);
    EXPECT_TRUE(list.Destroy());
    // A second Destroy finds no list and says so, and the sizes then read as 0.
    EXPECT_FALSE(list.Destroy());
    EXPECT_EQ(list.GetIconWidth(), 0);
}
