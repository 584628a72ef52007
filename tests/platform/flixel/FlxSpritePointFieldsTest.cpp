// The point members of objects and sprites are references scripts walk into ("scale.x"); a
// write of the whole member by name (null, or any value) must not replace it, or the next draw
// would read through nothing.
#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

TEST(FlxSprite, PointMembersSurviveWholeWritesByName) {
    auto state = std::make_shared<FlxState>();
    GameHost host(lime::EngineOptions::headless(), [state] { return state; });
    auto sprite = std::make_shared<FlxSprite>(10, 20);
    sprite->makeGraphic(8, 8);
    state->add(sprite);
    rt::Value v(sprite);
    for (const char* name : {"offset", "origin", "scale", "scrollFactor", "velocity", "acceleration"}) {
        rt::setField(v, name, rt::Value());
        rt::setField(v, name, rt::Value(3));
        EXPECT_TRUE(rt::getField(v, name).isObject()) << name;
    }
    EXPECT_TRUE(rt::setPath(v, "scale.x", rt::Value(2)));
    EXPECT_DOUBLE_EQ(sprite->scale->x, 2);
    host.run(2);  // update and draw read every member
}

// The points live inside their sprite: every ask gives the same point, by name and from C++; a
// kept point keeps its sprite alive, and the sprite goes once the last one is let go (no cycle).
// A method that returns the point itself (set) still hands it back by name.
TEST(FlxSprite, PointMembersAreTheSamePointEachTimeAndHoldTheirSprite) {
    platform::registerClasses();
    auto sprite = std::make_shared<FlxSprite>(10, 20);
    rt::Value v(sprite);
    std::weak_ptr<FlxSprite> watch = sprite;
    FlxPointRef kept = sprite->scale;
    EXPECT_EQ(kept.get(), sprite->scale.get());
    EXPECT_EQ(rt::getField(v, "scale").asObject().get(), static_cast<rt::Object*>(sprite->scale.get()));
    for (const char* name : {"offset", "origin", "scrollFactor", "velocity", "acceleration"})
        EXPECT_EQ(rt::getField(v, name).asObject(), rt::getField(v, name).asObject()) << name;
    auto chained = rt::callMethod(rt::getField(v, "velocity"), "set", {rt::Value(3), rt::Value(4)});
    ASSERT_TRUE(chained.ok());
    EXPECT_EQ(chained.value.asObject().get(), static_cast<rt::Object*>(sprite->velocity.get()));
    EXPECT_DOUBLE_EQ(sprite->velocity->y, 4);
    v = rt::Value();
    sprite.reset();
    ASSERT_FALSE(watch.expired());
    kept->x = 2;
    EXPECT_DOUBLE_EQ(watch.lock()->scale->x, 2);
    chained = {};
    kept.reset();
    EXPECT_TRUE(watch.expired());
    // A sprite no shared pointer holds still lends its points, as plain views.
    FlxSprite onStack;
    FlxPointRef view = onStack.origin;
    EXPECT_EQ(view.get(), onStack.origin.get());
}
