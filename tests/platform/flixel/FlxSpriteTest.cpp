/*
 * Checks how a solid sprite's frame size, hitbox, scale, offset and origin follow from one
 * another, how writes by name reach its fields, and which transform it hands to the camera. Plain
 * geometry needs only a sprite. Where the screen or a camera matters, a GameHost is created first,
 * and quads can be read only after a step has drawn the state that holds the sprite.
 */
#include "platform/flixel/FlxSprite.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

TEST(FlxSprite, MakeGraphicSetsFrameAndHitbox) {
    auto s = std::make_shared<FlxSprite>(5, 6);
    s->makeGraphic(40, 20, static_cast<std::int32_t>(0xFF336699));
    EXPECT_EQ(s->frameWidth, 40);
    EXPECT_EQ(s->frameHeight, 20);
    EXPECT_EQ(s->width, 40);
    EXPECT_EQ(s->height, 20);
    EXPECT_EQ(s->origin->x, 20);
    EXPECT_EQ(s->origin->y, 10);
    EXPECT_EQ(s->fillColor(), 0xFF336699u);
}

TEST(FlxSprite, SetGraphicSizeThenUpdateHitbox) {
    struct Case {
        double w, h;
        double scaleX, scaleY, width, height, offsetX, offsetY;
    };
    // Frame 100 × 50.
    const Case cases[] = {
        {200, 0, 2, 2, 200, 100, -50, -25},     // width only keeps the aspect ratio
        {0, 25, 0.5, 0.5, 50, 25, 25, 12.5},     // height only
        {50, 100, 0.5, 2, 50, 100, 25, -25},     // both
        {0, 0, 1, 1, 100, 50, 0, 0},             // nothing: unchanged
    };
    for (const auto& c : cases) {
        auto s = std::make_shared<FlxSprite>();
        s->makeGraphic(100, 50);
        s->setGraphicSize(c.w, c.h);
        s->updateHitbox();
        EXPECT_DOUBLE_EQ(s->scale->x, c.scaleX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s->scale->y, c.scaleY) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s->width, c.width) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s->height, c.height) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s->offset->x, c.offsetX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s->offset->y, c.offsetY) << c.w << "x" << c.h;
        // The origin stays at the centre of the unscaled frame, 100 / 2, whatever the scale.
        EXPECT_DOUBLE_EQ(s->origin->x, 50);
    }
}

TEST(FlxSprite, CentersOffsetsAndOnScreen) {
    GameHost host;
    auto s = std::make_shared<FlxSprite>(10, 10);
    s->makeGraphic(100, 100);
    s->width = 60;
    s->height = 40;
    // The offset becomes half of frame minus hitbox, (100 - 60) / 2 = 20 and (100 - 40) / 2 = 30.
    // Passing true moves the position by the same amounts, from 10 to 30 and 40, so the picture
    // stays where it was.
    s->centerOffsets(true);
    EXPECT_EQ(s->offset->x, 20);
    EXPECT_EQ(s->offset->y, 30);
    EXPECT_EQ(s->x, 30);
    EXPECT_EQ(s->y, 40);
    s->screenCenter(FlxAxes::X);
    // Centring goes by the hitbox width of 60, not the frame's 100, and leaves y alone.
    EXPECT_EQ(s->x, (1280 - 60) / 2.0);
    EXPECT_EQ(s->y, 40);
    auto mid = s->getGraphicMidpoint();
    // The graphic's midpoint uses half the frame, 50, rather than half the hitbox, and does not
    // count the offset.
    EXPECT_EQ(mid->x, s->x + 50);
    EXPECT_EQ(mid->y, 90);
}

TEST(FlxSprite, WritesByNameRunSetters) {
    platform::registerClasses();
    auto s = std::make_shared<FlxSprite>();
    rt::Value v(s);
    struct Case {
        double written, read;
    };
    // Alpha is clamped to 0..1 even when written by name: 2 reads back as 1 and -1 as 0.
    for (auto c : {Case{2, 1}, Case{-1, 0}, Case{0.25, 0.25}}) {
        EXPECT_TRUE(rt::setField(v, "alpha", rt::Value(c.written)));
        EXPECT_DOUBLE_EQ(s->alpha, c.read);
    }
    EXPECT_TRUE(rt::setPath(v, "scale.x", rt::Value(3.0)));
    EXPECT_EQ(s->scale->x, 3);
    EXPECT_EQ(rt::getField(v, "x").toFloat(), 0);
    s->x = 12.5;
    EXPECT_EQ(rt::getField(v, "x").toFloat(), 12.5);
}

TEST(FlxSprite, EmitsOneQuadPerCameraWithTheDocumentedTransform) {
    GameHost host;
    auto state = host.game().state();
    auto cam = FlxG::camera();
    auto s = std::make_shared<FlxSprite>(100, 50);
    s->makeGraphic(10, 20);
    s->scale->set(2, 2);
    s->offset->set(1, 1);
    s->scrollFactor->set(0.5, 1);
    cam->scroll->set(40, 10);
    state->add(s);
    host.step();
    const auto& frame = host.app().frameCommands();
    ASSERT_EQ(frame.cameras.size(), 1u);
    ASSERT_EQ(frame.cameras[0].quads.size(), 1u);
    const auto& q = frame.cameras[0].quads[0];
    // Frame pixel (0, 0): (0 - origin)·2 + origin + (100 - 40·0.5 - 1, 50 - 10 - 1).
    EXPECT_DOUBLE_EQ(q.transform.applyX(0, 0), -5 + 79);
    EXPECT_DOUBLE_EQ(q.transform.applyY(0, 0), -10 + 39);
    // The far corner scales away from the origin too: (10 - 5) · 2 + 5 = 15.
    EXPECT_DOUBLE_EQ(q.transform.applyX(10, 20), 15 + 79);
    EXPECT_NE(q.texture, 0u);  // makeGraphic makes a real bitmap
    EXPECT_EQ(host.stats().quads, 1);
    // Flipped: the frame mirrors inside its box, so the same area is covered.
    s->flipX = true;
    host.step();
    // Fetched again because the step produced a new frame. Column 10 now lands on the left edge at
    // 74 and column 0 on the right at 94.
    const auto& fq = host.app().frameCommands().cameras[0].quads[0];
    EXPECT_DOUBLE_EQ(fq.transform.applyX(10, 0), -5 + 79);
    EXPECT_DOUBLE_EQ(fq.transform.applyX(0, 0), 15 + 79);
}
