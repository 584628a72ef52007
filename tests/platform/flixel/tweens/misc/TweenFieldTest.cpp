/*
 * Checks that a TweenField, which keeps its look-up between writes, writes correctly through
 * setters, with conversion and into structures, and returns false when nothing was written. Each
 * table row gives a fresh TweenField one kind of owner and writes twice. The end of the test moves
 * a single TweenField between two classes.
 */
#include "platform/flixel/tweens/misc/TweenField.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

TEST(TweenField, WritesAsSetFieldDoesOnEveryKindOfOwner) {
    platform::registerClasses();
    auto sprite = std::make_shared<FlxSprite>();
    auto destroyed = std::make_shared<FlxSprite>();
    // The shared_ptr still holds the object, so its x can be read later to show that the refused 5
    // never arrived.
    destroyed->destroy();
    rt::Value structure = rt::Value::map();
    struct Case {
        const char* what;
        rt::Value owner;
        const char* field;
        rt::Value value;
        bool written;
    };
    const Case cases[] = {
        {"a setter", rt::Value(sprite), "alpha", rt::Value(3.0), true},
        {"a plain field", rt::Value(sprite), "frameWidth", rt::Value(7.9), true},
        {"a read-only field", rt::Value(sprite), "animation", rt::Value(1.0), false},
        {"an unknown field", rt::Value(sprite), "noSuchField", rt::Value(1.0), false},
        {"a destroyed object", rt::Value(destroyed), "x", rt::Value(5.0), false},
        {"a structure", structure, "appears", rt::Value(2.5), true},
        {"null", rt::Value(), "x", rt::Value(1.0), false},
    };
    for (const Case& c : cases) {
        TweenField field(c.field);
        // Twice: the second write goes through the kept look-up.
        EXPECT_EQ(field.write(c.owner, c.value), c.written) << c.what;
        EXPECT_EQ(field.write(c.owner, c.value), c.written) << c.what;
    }
    EXPECT_DOUBLE_EQ(sprite->alpha, 1.0);  // the setter clamped
    EXPECT_EQ(sprite->frameWidth, 7);      // the conversion truncated
    EXPECT_DOUBLE_EQ(destroyed->x, 0);
    // The map had no such key before, so the write created it.
    EXPECT_DOUBLE_EQ(structure.asMap()->get("appears").toFloat(), 2.5);

    // One field written on objects of two classes looks it up in each.
    TweenField x("x");
    auto point = FlxPoint::get(1, 1);
    EXPECT_TRUE(x.write(rt::Value(sprite), rt::Value(4.0)));
    EXPECT_TRUE(x.write(rt::Value(point), rt::Value(6.0)));
    // Returning to the sprite after the point shows that a look-up kept for one class is not
    // reused on the other.
    EXPECT_TRUE(x.write(rt::Value(sprite), rt::Value(8.0)));
    EXPECT_DOUBLE_EQ(sprite->x, 8);
    EXPECT_DOUBLE_EQ(point->x, 6);
}
