/*
 * Checks key names and how key states change from frame to frame, both through a running host and
 * on a bare FlxKeyboard. Key events are collected before a frame and show in the state after it is
 * stepped, by host.step() or by update(). The last test guards a shortcut in the keyboard's
 * stepping by comparing it with a plain model that steps every key.
 */
#include "platform/flixel/input/keyboard/FlxKeyboard.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

// Lookups never fail loudly: an unknown name gives NONE and a code without a name gives an empty
// string.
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
    // The events of a frame are sent before its step, and the flags are what must hold after it.
    // An auto-repeat keeps the key pressed without a new justPressed. For "du" the release is held
    // back one frame, so a quick tap is still seen as pressed once and released once.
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
    // SPACE (32) was sent before ENTER (13), so the answer does not depend on the order of the
    // events.
    EXPECT_EQ(k.firstJustPressed(), 13);  // lowest code first
    EXPECT_TRUE(k.anyJustPressed({65, 32}));
    EXPECT_FALSE(k.anyJustPressed({65, 66}));
    EXPECT_TRUE(k.justPressed->ANY());
    rt::Value list(k.justPressed);
    EXPECT_EQ(rt::getField(list, "SPACE"), rt::Value(true));
    EXPECT_EQ(rt::getField(list, "A"), rt::Value(false));
    // An unknown key name reads as null, which sets it apart from a known key that is up and reads
    // false.
    EXPECT_TRUE(rt::getField(list, "NOT_A_KEY").isNull());
    host.step();
    EXPECT_EQ(k.firstJustPressed(), FlxKey::NONE);
    // One frame later nothing is newly pressed, but both keys are still held, so 13 is again the
    // lowest.
    EXPECT_EQ(k.firstPressed(), 13);
}

// A frame steps only the keys that changed lately: across presses, holds, releases, a press and
// release in one frame and resets, on several keys at once, every key reads as one whose input
// steps every frame.
TEST(FlxKeyboard, KeysReadAsIfEveryKeyStepsEveryFrame) {
    // The keyboard is used without a host, so the test itself calls update() once per frame.
    FlxKeyboard k;
    // The model has one input per key code and is indexed by it, so every entry in codes must stay
    // below kKeyCount.
    std::array<FlxInput, FlxKeyboard::kKeyCount> model;
    const int codes[] = {13, 32, 65, 301};
    // Per frame, per key of [codes]: d down, u up, b both (down then up), - nothing; R resets.
    const char* frames[] = {"d---", "----", "-d--", "u-d-", "--u-", "b---", "----", "----", "dddd",
                            "R",    "----", "-u--", "d-b-", "----", "uuuu", "----", "--d-", "R",
                            "----", "----"};
    int n = 0;
    for (const char* f : frames) {
        ++n;
        // A reset frame is the single letter R, so it must be handled before the loop that reads
        // one letter per key.
        if (f[0] == 'R') {
            k.reset();
            for (auto& m : model) m.reset();
        } else {
            for (std::size_t i = 0; i < std::size(codes); ++i) {
                const char e = f[i];
                auto& m = model[static_cast<std::size_t>(codes[i])];
                if (e == 'd' || e == 'b') k.onKeyDown(codes[i]), m.press();
                if (e == 'u' || e == 'b') k.onKeyUp(codes[i]), m.release();
            }
        }
        // Both sides step after taking the same events, reset frames included. All codes are then
        // compared, not just the four in use, so a change that leaks to another key fails too.
        k.update();
        for (auto& m : model) m.update();
        for (int code = 0; code < FlxKeyboard::kKeyCount; ++code)
            for (int status : {FlxInputState::JUST_RELEASED, FlxInputState::RELEASED, FlxInputState::PRESSED,
                               FlxInputState::JUST_PRESSED})
                ASSERT_EQ(k.checkStatus(code, status), model[static_cast<std::size_t>(code)].hasState(status))
                    << "frame " << n << " key " << code << " status " << status;
    }
}
