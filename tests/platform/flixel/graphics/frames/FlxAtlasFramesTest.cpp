/*
 * Checks how sheet descriptions, in XML or packer text, and plain grids turn a bitmap into ordered
 * frame collections, and when those collections are shared. The atlas tests compare whole frame
 * lists with expected tables through expectFrames, while the others probe single frames, corner
 * points or pointers. Since graphics are cached globally, the tests that make one reset the cache
 * first.
 */
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"

#include <gtest/gtest.h>

#include "platform/flixel/graphics/frames/FlxTileFrames.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/flixel/support/AtlasFixture.h"

using namespace flixel;

namespace {

// The first four numbers are the region as stored in the sheet. The source size and offset
// describe the untrimmed, upright picture and where the region sits in it, so for a turned frame
// the two groups have their axes swapped.
struct FrameCase {
    const char* name;
    double x, y, w, h;
    double sourceW, sourceH, offsetX, offsetY;
    int angle;
};

// Cases are matched by position, so the order of the frames is checked too. The count is asserted
// first, because a mismatch would pair the wrong frames.
void expectFrames(const FlxFramesCollection& fc, std::initializer_list<FrameCase> cases) {
    ASSERT_EQ(fc.numFrames(), static_cast<int>(cases.size()));
    int i = 0;
    for (const auto& c : cases) {
        auto f = fc.getByIndex(i++);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->name, c.name);
        EXPECT_EQ(f->frame->x, c.x) << c.name;
        EXPECT_EQ(f->frame->y, c.y) << c.name;
        EXPECT_EQ(f->frame->width, c.w) << c.name;
        EXPECT_EQ(f->frame->height, c.h) << c.name;
        EXPECT_EQ(f->sourceSize->x, c.sourceW) << c.name;
        EXPECT_EQ(f->sourceSize->y, c.sourceH) << c.name;
        EXPECT_EQ(f->offset->x, c.offsetX) << c.name;
        EXPECT_EQ(f->offset->y, c.offsetY) << c.name;
        EXPECT_EQ(f->angle, c.angle) << c.name;
        EXPECT_FALSE(f->flipX);
        EXPECT_EQ(f->parent, fc.parent);
    }
}

}  // namespace

TEST(FlxAtlasFrames, ReadsSpriteSheetXmlWithTrimsAndRotation) {
    FlxG::bitmap->reset();
    auto atlas = atlas_fixture::sparrowSheet();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->type, FlxFrameCollectionType::ATLAS);
    // In idle1 a 3 × 2 region at offset (1, 2) fills the lower right of its 4 × 4 source, as 1 + 3
    // and 2 + 2 both reach 4. The region of spin0001 is 2 × 3 as stored, so it stands 3 × 2
    // upright, one pixel below the top of its source.
    expectFrames(*atlas, {
                             {"idle0", 0, 0, 4, 4, 4, 4, 0, 0, 0},
                             {"idle1", 4, 0, 3, 2, 4, 4, 1, 2, 0},      // trimmed
                             {"spin0000", 8, 0, 2, 4, 4, 2, 0, 0, -90},  // turned: upright 4 × 2
                             {"spin0001", 10, 0, 2, 3, 4, 4, 0, 1, -90},
                         });
    EXPECT_EQ(atlas->getByName("spin0001"), atlas->getByIndex(3));
    EXPECT_EQ(atlas->getIndexByName("nope"), -1);
}

TEST(FlxAtlasFrames, RotatedRegionsAreStoredTurnedClockwise) {
    FlxG::bitmap->reset();
    auto atlas = atlas_fixture::sparrowSheet();
    ASSERT_TRUE(atlas);
    // Upright pixel (u, v) of a frame stored turned clockwise comes from region pixel
    // (regionWidth - 1 - v, u).
    auto f = atlas->getByName("spin0000");
    auto t = f->regionToFrame();
    struct Case {
        double lx, ly, fx, fy;
    };
    // The points are the region's corners, not pixel centres. For this region, 2 wide and 4 high,
    // the transform is (x, y) to (y, 2 - x): the corner (2, 4) lands on (4, 0), the top right of
    // the upright 4 × 2 frame.
    for (auto c : {Case{0, 0, 0, 2}, Case{2, 0, 0, 0}, Case{0, 4, 4, 2}, Case{2, 4, 4, 0}}) {
        EXPECT_DOUBLE_EQ(t.applyX(c.lx, c.ly), c.fx) << c.lx << "," << c.ly;
        EXPECT_DOUBLE_EQ(t.applyY(c.lx, c.ly), c.fy) << c.lx << "," << c.ly;
    }
}

TEST(FlxAtlasFrames, ReadsPackerTextAndSkipsBadLines) {
    FlxG::bitmap->reset();
    auto atlas = FlxAtlasFrames::fromSpriteSheetPacker(rt::Value(atlas_fixture::sheetBitmap()),
                                                       atlas_fixture::fixtureText("sheet.txt"));
    ASSERT_TRUE(atlas);
    // No trim is expected here: idle1 has the same region as in the XML sheet, but its source size
    // is the region's own 3 × 2 and its offset is zero.
    expectFrames(*atlas, {
                             {"idle0", 0, 0, 4, 4, 4, 4, 0, 0, 0},
                             {"idle1", 4, 0, 3, 2, 3, 2, 0, 0, 0},
                             {"tail", 12, 4, 4, 4, 4, 4, 0, 0, 0},
                         });
}

TEST(FlxAtlasFrames, BadInputGivesNullOrEmptyNeverACrash) {
    FlxG::bitmap->reset();
    auto bmp = rt::Value(atlas_fixture::sheetBitmap());
    struct Case {
        const char* text;
        bool sparrow;
        int frames;  // -1: null
    };
    // Null and empty are different answers. Null means no description could be read at all; an
    // empty collection means it was read but held no usable entry, as with packer lines of three
    // or five numbers. Odd attribute values still yield a frame.
    const Case cases[] = {
        {"<TextureAtlas><SubTexture name='a'", true, -1},           // cut off
        {"<Other/>", true, -1},                                       // no TextureAtlas
        {"<TextureAtlas/>", true, 0},                                 // nothing in it
        {"<TextureAtlas><SubTexture x='nan' width='-5'/></TextureAtlas>", true, 1},
        {"assets/missing.xml", true, -1},                             // an unknown asset id
        {"= = =\n\n", false, 0},
        {"a = 1 2 3\nb = 1 2 3 4 5\n", false, 0},
        {"assets/missing.txt", false, -1},
    };
    for (const auto& c : cases) {
        auto atlas = c.sparrow ? FlxAtlasFrames::fromSparrow(bmp, c.text) : FlxAtlasFrames::fromSpriteSheetPacker(bmp, c.text);
        if (c.frames < 0) {
            EXPECT_FALSE(atlas) << c.text;
        } else {
            ASSERT_TRUE(atlas) << c.text;
            EXPECT_EQ(atlas->numFrames(), c.frames) << c.text;
        }
    }
    EXPECT_FALSE(FlxAtlasFrames::fromSparrow(rt::Value(), "<TextureAtlas/>"));  // no graphic
}

TEST(FlxAtlasFrames, GridFramesInReadingOrder) {
    FlxG::bitmap->reset();
    auto g = FlxGraphic::fromBitmapData(atlas_fixture::sheetBitmap());
    struct Case {
        int fw, fh, count;
        int probe;
        double x, y;
    };
    // The sheet is 16 × 8, and only whole cells count: 5 × 3 gives 16 / 5 = 3 columns and 8 / 3 =
    // 2 rows, so 6 cells, and index 4 is column 1 of row 1, at (5, 3). A zero size or a cell wider
    // than the sheet gives an empty collection, not null.
    const Case cases[] = {
        {4, 4, 8, 5, 4, 4},  // 4 × 2 cells: the sixth is the second of the second row
        {8, 8, 2, 1, 8, 0},
        {5, 3, 6, 4, 5, 3},  // leftover pixels are not cells
        {0, 4, 0, 0, 0, 0},
        {17, 8, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto fc = FlxTileFrames::fromGraphic(g, c.fw, c.fh);
        ASSERT_EQ(fc->numFrames(), c.count) << c.fw << "x" << c.fh;
        if (c.count == 0) continue;
        EXPECT_EQ(fc->getByIndex(c.probe)->frame->x, c.x);
        EXPECT_EQ(fc->getByIndex(c.probe)->frame->y, c.y);
        EXPECT_EQ(fc->type, FlxFrameCollectionType::TILES);
    }
}

TEST(FlxAtlasFrames, OneCutOfAGraphicIsSharedWhileSomeoneHoldsIt) {
    FlxG::bitmap->reset();
    auto g = FlxGraphic::fromBitmapData(atlas_fixture::sheetBitmap());
    auto cells = FlxTileFrames::fromGraphic(g, 4, 4);
    EXPECT_EQ(FlxTileFrames::fromGraphic(g, 4, 4), cells) << "the same cut";
    EXPECT_NE(FlxTileFrames::fromGraphic(g, 8, 8), cells) << "another size is another cut";
    auto image = g->imageFrame();
    EXPECT_EQ(g->imageFrame(), image);
    EXPECT_NE(image, cells);
    EXPECT_EQ(image->numFrames(), 1);

    // Once nobody holds a cut it is made afresh; a replaced bitmap is cut again.
    std::weak_ptr<FlxFramesCollection> dropped = cells;
    cells.reset();
    // The test held the only owning pointer, so the weak one expires unless something else, such
    // as the graphic, owns the cut as well.
    EXPECT_TRUE(dropped.expired()) << "the graphic does not keep its cuts alive";
    auto again = FlxTileFrames::fromGraphic(g, 4, 4);
    EXPECT_EQ(again->numFrames(), 8);
    g->bitmap = std::make_shared<openfl::BitmapData>(8, 4, true, 0xFF00FF00u);
    auto recut = FlxTileFrames::fromGraphic(g, 4, 4);
    // The old cut is still held here, so it is the new bitmap and not an expired entry that forces
    // a fresh one. An 8 × 4 bitmap holds two 4 × 4 cells.
    EXPECT_NE(recut, again);
    EXPECT_EQ(recut->numFrames(), 2);
    EXPECT_NE(g->imageFrame(), image);
}

TEST(FlxAtlasFrames, NullFrameGeometryWrittenByNameStoresAnEmptyOne) {
    auto f = std::make_shared<FlxFrame>();
    f->frame = FlxRect::get(1, 2, 3, 4);
    rt::Value v(f);
    // These fields are read straight through their pointers, as in f->frame->width, so a stored
    // null would crash the next reader. Writing null by name therefore leaves an empty object, and
    // the width of 3 becomes 0.
    for (const char* field : {"frame", "sourceSize", "offset"}) {
        ASSERT_TRUE(rt::setField(v, field, rt::Value())) << field;
        EXPECT_FALSE(rt::getField(v, field).isNull()) << field;
    }
    EXPECT_EQ(f->frame->width, 0);
    EXPECT_EQ(f->uprightWidth(), 0);
    auto point = FlxPoint::get(5, 6);
    ASSERT_TRUE(rt::setField(v, "offset", rt::Value(point)));
    EXPECT_EQ(f->offset, point);  // a real value is kept as written (shared)
}
