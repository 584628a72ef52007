// Sprites showing graphics: loading, atlas frames, the pixels they read and the quads they emit.
#include <gtest/gtest.h>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/system/GameHost.h"
#include "tests/platform/flixel/support/AtlasFixture.h"

using namespace flixel;

namespace {

// The frames must be assigned before the name is chosen, since setFrameName picks from the
// sprite's current frames. The position (100, 50) is the base of the camera coordinates expected
// below. A missing atlas is reported with EXPECT_TRUE because gtest's ASSERT macros need a
// function returning void.
std::shared_ptr<FlxSprite> atlasSprite(const char* frameName) {
    auto s = std::make_shared<FlxSprite>(100, 50);
    auto atlas = atlas_fixture::sparrowSheet();
    EXPECT_TRUE(atlas);
    s->frames = atlas;
    s->animation->setFrameName(frameName);
    return s;
}

}  // namespace

// Assigning frames resizes the sprite from frame 0, recentres its origin (4 / 2 = 2) and drops its
// animations. The second assignment is the one measured; the first only provides an animation to
// lose.
TEST(FlxSpriteGraphics, SettingFramesSizesTheSpriteFromTheFirstFrame) {
    FlxG::bitmap->reset();
    auto s = std::make_shared<FlxSprite>();
    FlxFramesCollectionRef atlas = atlas_fixture::sparrowSheet();
    s->frames = atlas;
    s->animation->add("x", {1});
    ASSERT_TRUE(s->animation->exists("x"));
    s->frames = atlas_fixture::sparrowSheet();
    // The fixture must have given a different collection, or the second assignment would not show
    // what a change of frames does. From here on atlas names the one the sprite holds.
    EXPECT_NE(s->frames.get(), atlas);
    atlas = s->frames.get();
    EXPECT_EQ(s->graphic, atlas->parent);
    EXPECT_EQ(s->frame.get(), atlas->getByIndex(0));
    EXPECT_EQ(s->frameWidth, 4);
    EXPECT_EQ(s->width, 4);
    EXPECT_EQ(s->origin->x, 2);
    EXPECT_FALSE(s->animation->exists("x"));  // the animations went with the old frames
}

// The hitbox is the upright frame times the scale: 4 · 2 = 8 by 2 · 3 = 6. The offset is half of
// what the frame lost or gained, (4 - 8) / 2 = -2 and (2 - 6) / 2 = -2, while the origin stays at
// the unscaled centre (2, 1).
TEST(FlxSpriteGraphics, UpdateHitboxUsesTheAtlasFrameSourceSize) {
    FlxG::bitmap->reset();
    auto s = atlasSprite("spin0000");  // upright 4 × 2
    EXPECT_EQ(s->frameWidth, 4);
    EXPECT_EQ(s->frameHeight, 2);
    s->scale->set(2, 3);
    s->updateHitbox();
    EXPECT_EQ(s->width, 8);
    EXPECT_EQ(s->height, 6);
    EXPECT_EQ(s->offset->x, -2);
    EXPECT_EQ(s->offset->y, -2);
    EXPECT_EQ(s->origin->x, 2);
    EXPECT_EQ(s->origin->y, 1);
}

TEST(FlxSpriteGraphics, FramePixelsUndoTrimAndRotation) {
    FlxG::bitmap->reset();
    using atlas_fixture::colourAt;
    struct Case {
        const char* frame;
        int x, y;
        std::uint32_t expect;
    };
    // A trimmed and rotated example: spin0001 is stored at sheet (10, 0) and its upright picture
    // starts at frame (0, 1). Frame pixel (2, 2) is therefore upright (2, 1), region (1 - 1, 2) =
    // (0, 2), sheet (10, 2).
    const Case cases[] = {
        {"idle0", 3, 2, colourAt(3, 2)},
        {"idle1", 0, 0, 0},               // trimmed away: transparent
        {"idle1", 1, 2, colourAt(4, 0)},  // stored pixels start at the offset (1, 2)
        {"idle1", 3, 3, colourAt(6, 1)},
        {"spin0000", 0, 0, colourAt(9, 0)},  // upright (u, v) = region (1 - v, u)
        {"spin0000", 3, 1, colourAt(8, 3)},
        {"spin0001", 0, 0, 0},
        {"spin0001", 0, 1, colourAt(11, 0)},
        {"spin0001", 2, 2, colourAt(10, 2)},
    };
    for (const auto& c : cases) {
        auto s = atlasSprite(c.frame);
        EXPECT_EQ(s->getPixel32(c.x, c.y), c.expect) << c.frame << " " << c.x << "," << c.y;
    }
    auto s = atlasSprite("idle0");
    EXPECT_EQ(s->getPixels()->width(), 16);  // pixels: the whole graphic
    s->flipX = true;
    EXPECT_EQ(s->getPixel32(0, 2), colourAt(3, 2));
    // The clip keeps frame columns 0 and 1, which the flip shows at x 3 and 2. Reading x 3 gives
    // column 0, while x 0 would be column 3, outside the clip, and so is transparent.
    s->clipRect = FlxRect::get(0, 0, 2, 4);  // in frame pixels before the flip
    EXPECT_EQ(s->getPixel32(3, 2), colourAt(0, 2));
    EXPECT_EQ(s->getPixel32(0, 2), 0u);
}

TEST(FlxSpriteGraphics, QuadOfATrimmedRotatedFlippedFrame) {
    FlxG::bitmap->reset();
    GameHost host;
    auto s = atlasSprite("spin0001");  // region (10, 0) 2 × 3, upright 3 × 2 at (0, 1) in 4 × 4
    s->flipX = true;
    backend::Quad q;
    ASSERT_TRUE(s->buildQuad(*FlxG::camera(), q));
    EXPECT_EQ(q.texture, s->graphic->bitmap->textureHandle());
    // The source rectangle stays the region as stored in the sheet, 2 × 3 and still rotated;
    // turning, trim offset and mirroring are left to the transform.
    EXPECT_EQ(q.source.x, 10);
    EXPECT_EQ(q.source.y, 0);
    EXPECT_EQ(q.source.width, 2);
    EXPECT_EQ(q.source.height, 3);
    struct Corner {
        double lx, ly, cx, cy;  // region pixel → camera pixel
    };
    // Region (lx, ly) → frame (ly, 1 + 2 - lx) → mirrored (4 - x) → + position (100, 50).
    for (auto c : {Corner{0, 0, 104, 53}, Corner{2, 0, 104, 51}, Corner{0, 3, 101, 53}, Corner{2, 3, 101, 51}}) {
        // Region corner (2, 3) goes to frame (3, 1), mirrored to (1, 1), and lands at (101, 51).
        EXPECT_DOUBLE_EQ(q.transform.applyX(c.lx, c.ly), c.cx) << c.lx << "," << c.ly;
        EXPECT_DOUBLE_EQ(q.transform.applyY(c.lx, c.ly), c.cy) << c.lx << "," << c.ly;
    }
    // An animation's flip undoes the sprite's.
    s->animation->addByPrefix("spin", "spin", 24, true, true);
    // Starting at index 1 keeps spin0001 on show. With the two flips cancelling out, region (0, 0)
    // is back at frame x 0, camera x 100.
    s->animation->play("spin", true, false, 1);
    ASSERT_TRUE(s->buildQuad(*FlxG::camera(), q));
    EXPECT_DOUBLE_EQ(q.transform.applyX(0, 0), 100);
}

// Only the overlap of clip and stored pixels is drawn. The clip spans x 2..12, y 0..3 and the
// pixels x 1..4, y 2..4, leaving x 2..4, y 2..3: a 2 × 1 source. It starts one column into the
// region, 4 + 1 = 5, and is drawn at (100 + 2, 50 + 2).
TEST(FlxSpriteGraphics, ClipRectShrinksTheSourceRectangle) {
    FlxG::bitmap->reset();
    GameHost host;
    auto s = atlasSprite("idle1");  // stored 3 × 2 at (1, 2) of a 4 × 4 frame, region (4, 0)
    s->clipRect = FlxRect::get(2, 0, 10, 3);
    backend::Quad q;
    ASSERT_TRUE(s->buildQuad(*FlxG::camera(), q));
    EXPECT_EQ(q.source.x, 5);
    EXPECT_EQ(q.source.width, 2);
    EXPECT_EQ(q.source.height, 1);
    EXPECT_DOUBLE_EQ(q.transform.applyX(0, 0), 102);
    EXPECT_DOUBLE_EQ(q.transform.applyY(0, 0), 52);
    s->clipRect = FlxRect::get(0, 0, 1, 4);  // only the trimmed-away column
    EXPECT_FALSE(s->buildQuad(*FlxG::camera(), q));
}

// buildQuad returns false where there is nothing to draw, and pixel reads give 0. This covers a
// sprite never given a graphic, a file that does not exist and a graphic destroyed while the
// sprite still holds it; the last must also survive an update.
TEST(FlxSpriteGraphics, SpritesWithoutPicturesDrawNothing) {
    FlxG::bitmap->reset();
    GameHost host;
    backend::Quad q;
    auto empty = std::make_shared<FlxSprite>();
    EXPECT_FALSE(empty->buildQuad(*FlxG::camera(), q));
    EXPECT_FALSE(empty->getFramePixels());
    EXPECT_EQ(empty->getPixel32(0, 0), 0u);
    empty->loadGraphic(rt::Value("assets/images/not-there.png"));
    EXPECT_FALSE(empty->buildQuad(*FlxG::camera(), q));
    auto s = atlasSprite("idle0");
    FlxG::bitmap->reset();  // destroys the graphic under the sprite
    EXPECT_FALSE(s->buildQuad(*FlxG::camera(), q));
    EXPECT_EQ(s->getPixel32(0, 0), 0u);
    s->update(0.1);
}

TEST(FlxSpriteGraphics, LoadGraphicAndMakeGraphic) {
    FlxG::bitmap->reset();
    auto bmp = atlas_fixture::sheetBitmap();
    struct Case {
        bool animated;
        int fw, fh;
        int frames, frameWidth, frameHeight;
    };
    // The sheet is 16 × 8, so 4 × 4 cells make 4 · 2 = 8 frames and 8 × 8 cells make 2. Without
    // the animated flag the whole image is one frame.
    const Case cases[] = {
        {false, 0, 0, 1, 16, 8},
        {true, 4, 4, 8, 4, 4},
        {true, 0, 0, 2, 8, 8},  // square cells of the image height
        {true, 8, 0, 2, 8, 8},
    };
    for (const auto& c : cases) {
        auto s = std::make_shared<FlxSprite>();
        s->loadGraphic(rt::Value(bmp), c.animated, c.fw, c.fh);
        EXPECT_EQ(s->frames.get()->numFrames(), c.frames) << c.fw;
        EXPECT_EQ(s->frameWidth, c.frameWidth) << c.fw;
        EXPECT_EQ(s->frameHeight, c.frameHeight) << c.fw;
    }
    auto a = std::make_shared<FlxSprite>(), b = std::make_shared<FlxSprite>(), u = std::make_shared<FlxSprite>();
    a->makeGraphic(3, 2, static_cast<std::int32_t>(0xFF00FF00u));
    b->makeGraphic(3, 2, static_cast<std::int32_t>(0xFF00FF00u));
    u->makeGraphic(3, 2, static_cast<std::int32_t>(0xFF00FF00u), true);
    // Equal size and colour share one cached graphic, unless the last argument asks for a unique
    // one. The key holds the colour as a signed number: 0xFF00FF00 is -16711936.
    EXPECT_EQ(a->graphic, b->graphic);
    EXPECT_NE(a->graphic, u->graphic);
    EXPECT_EQ(a->graphic->key, "3x2:-16711936");
    EXPECT_EQ(a->getPixel32(2, 1), 0xFF00FF00u);
    // A pixel was already read above, so a copy of the pixels kept from that read would now be
    // stale.
    a->getPixels()->fillRect(std::make_shared<openfl::Rectangle>(0, 0, 1, 1), 0);
    EXPECT_EQ(a->getPixel32(0, 0), 0u);  // framePixels follow the bitmap's changes
}
