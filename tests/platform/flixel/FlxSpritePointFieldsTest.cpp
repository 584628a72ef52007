// The point members of objects and sprites are references scripts walk into ("scale.x"); a
// write of the whole member by name (null, or any value) must not replace it, or the next draw
// would read through nothing.
#include <gtest/gtest.h>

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
