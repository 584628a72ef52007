#include "platform/flixel/FlxCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/system/GameHost.h"

using namespace flixel;

TEST(FlxCamera, FollowSnapsWithLerpOneAndEasesBelow) {
    GameHost host;  // 60 fps stepped
    auto cam = FlxG::camera();
    auto target = std::make_shared<FlxObject>(1000, 600, 20, 40);
    cam->follow(target, FlxCameraFollowStyle::LOCKON, 1);
    host.step();
    EXPECT_DOUBLE_EQ(cam->scroll->x, 1010 - 640);
    EXPECT_DOUBLE_EQ(cam->scroll->y, 620 - 360);
    // Lerp 0.5 per 1/60 s: half the remaining distance each frame.
    cam->scroll->set(0, 0);
    cam->followLerp = 0.5;
    std::vector<double> xs;
    for (int i = 0; i < 3; ++i) {
        host.step();
        xs.push_back(cam->scroll->x);
    }
    EXPECT_NEAR(xs[0], 370 * 0.5, 1e-9);
    EXPECT_NEAR(xs[1], 370 * 0.75, 1e-9);
    EXPECT_NEAR(xs[2], 370 * 0.875, 1e-9);
    cam->focusOn(FlxPoint(640, 360));
    EXPECT_EQ(cam->scroll->x, 0);
    EXPECT_EQ(cam->scroll->y, 0);
}

TEST(FlxCamera, ZoomsAboutItsCentre) {
    GameHost host;
    auto cam = FlxG::camera();
    cam->zoom = 2;
    host.step();
    const auto& t = host.app().frameCommands().cameras[0].transform;
    // The centre stays; (0, 0) of the camera lands half a screen further out.
    EXPECT_DOUBLE_EQ(t.applyX(640, 360), 640);
    EXPECT_DOUBLE_EQ(t.applyY(640, 360), 360);
    EXPECT_DOUBLE_EQ(t.applyX(320, 180), 0);
    EXPECT_DOUBLE_EQ(t.applyY(320, 180), 0);
}

TEST(FlxCamera, FlashAndFadeOverlaysRunTheirCourse) {
    GameHost host(lime::EngineOptions::headless(10));  // 0.1 s frames
    auto cam = FlxG::camera();
    int flashes = 0, fades = 0;
    cam->flash(static_cast<std::int32_t>(0xFFFFFFFF), 0.5, [&] { ++flashes; });
    cam->flash(static_cast<std::int32_t>(0xFFFF0000), 0.5);  // ignored: one runs and no force
    cam->fade(static_cast<std::int32_t>(0xFF000000), 0.2, false, [&] { ++fades; });
    host.step();
    const auto& ov = host.app().frameCommands().cameras[0].overlays;
    ASSERT_EQ(ov.size(), 2u);
    EXPECT_EQ(ov[0].color, 0xCCFFFFFFu);  // 1 - 0.1/0.5 = 0.8
    EXPECT_EQ(ov[1].color, 0x80000000u);  // half of the fade
    host.run(5);
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(fades, 1);
    const auto& after = host.app().frameCommands().cameras[0].overlays;
    ASSERT_EQ(after.size(), 1u);  // a finished fade-out stays
    EXPECT_EQ(after[0].color, 0xFF000000u);
    cam->stopFX();
    host.step();
    EXPECT_TRUE(host.app().frameCommands().cameras[0].overlays.empty());
}

// A NaN duration (a script's 0 / 0) keeps the fade running with a NaN alpha; its overlay is
// drawn transparent instead of casting NaN to a byte.
TEST(FlxCamera, ANanFadeDrawsATransparentOverlay) {
    GameHost host;
    auto cam = FlxG::camera();
    cam->fade(static_cast<std::int32_t>(0xFF000000), std::nan(""), false);
    host.step();
    const auto& ov = host.app().frameCommands().cameras[0].overlays;
    ASSERT_EQ(ov.size(), 1u);
    EXPECT_EQ(ov[0].color, 0x00000000u);
}

TEST(FlxCamera, SpritesDrawIntoTheirCamerasAndBatch) {
    GameHost host;
    auto hud = std::make_shared<FlxCamera>();
    FlxG::cameras->add(hud, false);
    auto state = host.game().state();
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<FlxSprite>(i * 20.0, 0);
        s->makeGraphic(10, 10);
        if (i == 2) s->setCameras({hud});
        state->add(s);
    }
    auto off = std::make_shared<FlxSprite>(5000, 0);  // outside every view: culled
    off->makeGraphic(10, 10);
    state->add(off);
    host.step();
    const auto& f = host.app().frameCommands();
    ASSERT_EQ(f.cameras.size(), 2u);
    EXPECT_EQ(f.cameras[0].quads.size(), 2u);
    EXPECT_EQ(f.cameras[1].quads.size(), 1u);
    // Per camera: one fill plus one batch of solid fills.
    EXPECT_EQ(host.stats().drawCalls, 4);
    EXPECT_EQ(host.stats().quads, 3);
}
