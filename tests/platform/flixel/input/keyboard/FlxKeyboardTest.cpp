#include "platform/flixel/input/keyboard/FlxKeyboard.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

TEST(FlxKey, NamesAndCodes) {
    EXPECT_EQ(FlxKey::entries().size(), 94u);
    EXPECT_EQ(FlxKey::fromString("ENTER"), 13);
    EXPECT_EQ(FlxKey::fromString("PRINTSCREEN"), 301);
    EXPECT_EQ(FlxKey::fromString("nope"), FlxKey::NONE);
    EXPECT_EQ(FlxKey::toString(-2), "ANY");
    EXPECT_EQ(FlxKey::toString(-1), "");
    EXPECT_EQ(FlxKey::toString(300), "");
}

TEST(FlxKeyboard, TriggerStatesAcrossFrames) {
    GameHost host;
    auto& k = *FlxG::keys;
    const int A = FlxKey::fromString("A");
    struct Frame {
        const char* events;  // d: down, u: up, r: auto-repeat, -: nothing
        bool pressed, justPressed, justReleased;
    };
    const Frame frames[] = {
        {"d", true, true, false},  {"-", true, false, false}, {"r", true, false, false},
        {"u", false, false, true}, {"-", false, false, false},
        {"du", true, true, false},  // down and up in one frame: the press shows first
        {"-", false, false, true},  {"-", false, false, false},
    };
    int n = 0;
    for (const auto& f : frames) {
        for (const char* e = f.events; *e; ++e) {
            if (*e == 'd') host.keyDown(A);
            if (*e == 'r') host.keyDown(A, true);
            if (*e == 'u') host.keyUp(A);
        }
        host.step();
        ++n;
        EXPECT_EQ(k.checkStatus(A, FlxInputState::PRESSED), f.pressed) << "frame " << n;
        EXPECT_EQ(k.justPressed->check(A), f.justPressed) << "frame " << n;
        EXPECT_EQ(k.justReleased->check(A), f.justReleased) << "frame " << n;
    }
}

TEST(FlxKeyboard, AnyFirstAndByName) {
    platform::registerClasses();
    GameHost host;
    auto& k = *FlxG::keys;
    host.keyDown(FlxKey::fromString("SPACE"));
    host.keyDown(FlxKey::fromString("ENTER"));
    host.step();
    EXPECT_EQ(k.firstJustPressed(), 13);  // lowest code first
    EXPECT_TRUE(k.anyJustPressed({65, 32}));
    EXPECT_FALSE(k.anyJustPressed({65, 66}));
    EXPECT_TRUE(k.justPressed->ANY());
    rt::Value list(k.justPressed);
    EXPECT_EQ(rt::getField(list, "SPACE"), rt::Value(true));
    EXPECT_EQ(rt::getField(list, "A"), rt::Value(false));
    EXPECT_TRUE(rt::getField(list, "NOT_A_KEY").isNull());
    host.step();
    EXPECT_EQ(k.firstJustPressed(), FlxKey::NONE);
    EXPECT_EQ(k.firstPressed(), 13);
}
