// FlxObject.overlapsPoint: a point in the hit box, in the world or as seen on a scrolled camera.
#include "platform/flixel/FlxObject.h"

#include <gtest/gtest.h>

#include "platform/flixel/FlxCamera.h"

namespace {

TEST(FlxObject, OverlapsPointTakesTheLeftAndTopEdgesButNotTheRightAndBottom) {
    flixel::FlxObject box(10, 20, 40, 30);
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{10, 20, true}, {49.9, 49.9, true}, {50, 30, false}, {30, 50, false}, {9.9, 30, false},
                 {30, 19.9, false}, {30, 35, true}};
    for (const Case& c : cases)
        EXPECT_EQ(box.overlapsPoint(flixel::FlxPoint(c.x, c.y)), c.inside) << c.x << ", " << c.y;
}

TEST(FlxObject, OverlapsPointInScreenSpaceCountsTheScrollFactor) {
    auto camera = std::make_shared<flixel::FlxCamera>(0, 0, 640, 360);
    camera->scroll->set(100, 0);
    // Fixed on screen at x 10..50: the world point 120 is seen at 20, inside it.
    flixel::FlxObject fixed(10, 0, 40, 40);
    fixed.scrollFactor->set(0, 0);
    EXPECT_TRUE(fixed.overlapsPoint(flixel::FlxPoint(120, 10), true, camera));
    EXPECT_FALSE(fixed.overlapsPoint(flixel::FlxPoint(120, 10)));
    // In the world the scroll cancels out.
    flixel::FlxObject world(110, 0, 40, 40);
    EXPECT_TRUE(world.overlapsPoint(flixel::FlxPoint(120, 10), true, camera));
    EXPECT_TRUE(world.overlapsPoint(flixel::FlxPoint(120, 10)));
}

}  // namespace
