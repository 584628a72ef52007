// FlxObject.overlapsPoint: a point in the hit box, in the world or as seen on a scrolled camera.
#include "platform/flixel/FlxObject.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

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

// A motion step is velocity += acceleration · elapsed, then position += velocity · elapsed (and the
// same for the angle), to the bit: for objects at rest (where +0 and -0 speeds differ), moving
// ones, and steps that are not finite.
TEST(FlxObject, AMotionStepFollowsTheFormulaToTheBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Row {
        double angularAcceleration, angularVelocity, ax, ay, vx, vy, elapsed;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 0, 1.0 / 60},       {0, 0, 0, 0, -0.0, 0, 1.0 / 60}, {0, -0.0, 0, 0, 0, -0.0, 1.0 / 60},
        {0, 0, 0, 0, 0, 0, nan},            {0, 0, 0, 0, 0, 0, inf},         {0, 0, 0, 0, 0, 0, -1.0 / 60},
        {0, 0, 0, 0, 3, 0, 1.0 / 60},       {0, 0, 10, -5, 0, 0, 0.5},       {2, 0, 0, 0, 0, 0, 0.25},
        {0, 90, 0, 0, 0, 0, 1.0 / 60},      {0, 0, 0, 0, 0, 0, 0}};
    const auto same = [](double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        flixel::FlxObject o(5, 7);
        o.angle = 30;
        o.angularAcceleration = r.angularAcceleration;
        o.angularVelocity = r.angularVelocity;
        o.acceleration->set(r.ax, r.ay);
        o.velocity->set(r.vx, r.vy);
        o.updateMotion(r.elapsed);
        double av = r.angularVelocity + r.angularAcceleration * r.elapsed, angle = 30;
        if (av != 0) angle += av * r.elapsed;
        double vx = r.vx + r.ax * r.elapsed, vy = r.vy + r.ay * r.elapsed, x = 5, y = 7;
        if (vx != 0) x += vx * r.elapsed;
        if (vy != 0) y += vy * r.elapsed;
        EXPECT_TRUE(same(o.angularVelocity, av));
        EXPECT_TRUE(same(o.angle, angle));
        EXPECT_TRUE(same(o.velocity->x, vx));
        EXPECT_TRUE(same(o.velocity->y, vy));
        EXPECT_TRUE(same(o.x, x));
        EXPECT_TRUE(same(o.y, y));
    }
}
