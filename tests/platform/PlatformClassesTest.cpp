// Every engine class scripts name resolves by its full name, reads a member by name, and
// answers type tests through its bases.
#include "platform/PlatformClasses.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/Reflect.h"

namespace {

// Picks the way a row is read. Static goes through rt::getStatic on the resolved class and needs
// no object; Instance goes through rt::getField on an object built for that row, so the class must
// also be constructible with no arguments.
enum class Member { Static, Instance };

// One member to read by name. The kind has to match how the class exposes the member, because the
// loop below makes a single read and has no second route to fall back on.
struct Row {
    const char* className;
    Member kind;
    const char* member;
    // An engaged optional asks for an exact match, even when it holds false or 0. Functions and
    // device objects use nullopt, since they have no simple literal to compare with.
    std::optional<rt::Value> expected;  // nullopt: any non-null value
};

// Builds an object by class name with an empty argument list. The check is an EXPECT because
// gtest's ASSERT macros need a function returning void; after a failure the caller therefore still
// gets made.value and carries on, with the class name already in the report.
rt::Value make(const char* className) {
    auto made = rt::createInstance(className, {});
    EXPECT_TRUE(made.ok()) << className;
    return made.value;
}

}  // namespace

TEST(PlatformClasses, EveryEngineClassResolvesAndReadsByName) {
    // Each test registers the classes itself, so it can run alone under a gtest filter. In a full
    // run this call is repeated within one process and has to tolerate that.
    platform::registerClasses();
    using M = Member;
    // Adding a class or member means adding a row. Plain literals turn into rt::Value, so 60, 0.0,
    // true and "keyDown" can sit in the same column.
    const Row rows[] = {
        {"flixel.FlxG", M::Static, "width", std::nullopt},
        {"flixel.FlxG", M::Static, "cameras", std::nullopt},
        {"flixel.FlxG", M::Static, "keys", std::nullopt},
        {"flixel.FlxG", M::Static, "mouse", std::nullopt},
        {"flixel.FlxG", M::Static, "gamepads", std::nullopt},
        {"flixel.FlxG", M::Static, "random", std::nullopt},
        {"flixel.FlxG", M::Static, "save", std::nullopt},
        {"flixel.FlxG", M::Static, "sound", std::nullopt},
        {"flixel.FlxG", M::Static, "plugins", std::nullopt},
        {"flixel.FlxG", M::Static, "inputs", std::nullopt},
        {"flixel.FlxG", M::Static, "worldBounds", std::nullopt},
        {"flixel.FlxG", M::Static, "switchState", std::nullopt},
        {"flixel.FlxG", M::Static, "overlap", std::nullopt},
        {"flixel.FlxG", M::Static, "fixedTimestep", false},
        {"flixel.FlxGame", M::Instance, "focusLostFramerate", 60},
        {"flixel.FlxCamera", M::Instance, "setFilters", std::nullopt},
        {"flixel.group.FlxTypedGroup", M::Instance, "recycle", std::nullopt},
        {"flixel.group.FlxTypedGroup", M::Instance, "sort", std::nullopt},
        {"flixel.FlxBasic", M::Instance, "active", true},
        {"flixel.FlxObject", M::Instance, "width", 0.0},
        {"flixel.FlxSprite", M::Instance, "alpha", 1.0},
        {"flixel.FlxSprite", M::Instance, "antialiasing", false},
        {"flixel.FlxCamera", M::Instance, "zoom", 1.0},
        {"flixel.FlxState", M::Instance, "persistentUpdate", false},
        {"flixel.FlxState", M::Instance, "persistentDraw", true},
        {"flixel.FlxSubState", M::Instance, "bgColor", 0},
        {"flixel.group.FlxTypedGroup", M::Instance, "length", 0},
        {"flixel.group.FlxGroup", M::Instance, "length", 0},
        {"flixel.group.FlxTypedSpriteGroup", M::Instance, "length", 0},
        {"flixel.group.FlxSpriteGroup", M::Instance, "x", 0.0},
        {"flixel.math.FlxPoint", M::Instance, "x", 0.0},
        {"flixel.math.FlxRect", M::Instance, "width", 0.0},
        {"flixel.math.FlxMath", M::Static, "roundDecimal", std::nullopt},
        {"flixel.tweens.FlxTween", M::Static, "tween", std::nullopt},
        {"flixel.tweens.FlxTween", M::Static, "color", std::nullopt},
        {"flixel.tweens.FlxEase", M::Static, "quadInOut", std::nullopt},
        {"flixel.tweens.FlxEase", M::Static, "smootherStepOut", std::nullopt},
        {"flixel.tweens.FlxTweenType", M::Static, "PINGPONG", std::nullopt},
        {"flixel.util.FlxTimer", M::Instance, "finished", false},
        {"flixel.util.FlxColor", M::Static, "WHITE", -1},
        {"flixel.util.FlxColor", M::Static, "fromRGB", std::nullopt},
        {"flixel.util.FlxSave", M::Instance, "bind", std::nullopt},
        {"flixel.util.FlxSort", M::Static, "ASCENDING", -1},
        {"flixel.util.FlxStringUtil", M::Static, "formatTime", std::nullopt},
        {"flixel.util.FlxSignal", M::Instance, "dispatch", std::nullopt},
        {"flixel.effects.FlxFlicker", M::Static, "flicker", std::nullopt},
        {"flixel.input.keyboard.FlxKey", M::Static, "ENTER", 13},
        {"flixel.input.keyboard.FlxKey", M::Static, "PRINTSCREEN", 301},
        {"flixel.input.gamepad.FlxGamepadInputID", M::Static, "START", 7},
        {"flixel.input.FlxInputState", M::Static, "JUST_PRESSED", 2},
        {"flixel.input.FlxInputState", M::Static, "JUST_RELEASED", -1},
        {"flixel.input.actions.FlxInputDeviceID", M::Static, "FIRST_ACTIVE", -2},
        {"flixel.input.actions.FlxInputDeviceID", M::Static, "ALL", -1},
        {"flixel.input.actions.FlxActionDigital", M::Instance, "inputs", std::nullopt},
        {"flixel.input.actions.FlxActionSet", M::Instance, "digitalActions", std::nullopt},
        {"flixel.input.actions.FlxActionManager", M::Instance, "addSet", std::nullopt},
        {"flixel.addons.transition.FlxTransitionableState", M::Static, "skipNextTransIn", false},
        {"flixel.addons.transition.FlxTransitionableState", M::Static, "skipNextTransOut", false},
        {"flixel.addons.ui.FlxUIState", M::Instance, "getEvent", std::nullopt},
        {"flixel.ui.FlxBar", M::Instance, "numDivisions", std::nullopt},
        {"flixel.text.FlxText", M::Instance, "text", std::nullopt},
        {"openfl.Lib", M::Static, "current", std::nullopt},
        {"openfl.display.Sprite", M::Instance, "addChild", std::nullopt},
        {"openfl.events.KeyboardEvent", M::Static, "KEY_DOWN", "keyDown"},
        {"lime.app.Application", M::Static, "current", std::nullopt},
        {"lime.system.System", M::Static, "exit", std::nullopt},
        {"lime.utils.Assets", M::Static, "getText", std::nullopt},
        {"openfl.utils.Assets", M::Static, "exists", std::nullopt},
        {"openfl.system.System", M::Static, "gc", std::nullopt},
    };
    // Declared ahead of the loop and at test scope, so it outlives all the reads below, including
    // those of the keys and mouse objects after the loop.
    flixel::GameHost host;  // a running game: Lib.current and Application.current
    for (const auto& r : rows) {
        const rt::ClassInfo* cls = rt::resolveClass(r.className);
        EXPECT_NE(cls, nullptr) << r.className;
        // The failure is already recorded, so only this row is skipped and the remaining names are
        // still checked in the same run.
        if (!cls) continue;
        rt::Value got;
        if (r.kind == M::Static) got = rt::getStatic(cls, r.member);
        else got = rt::getField(make(r.className), r.member);
        // This tests whether an expectation is present, not whether it is true. For fixedTimestep
        // the optional holds false, so the branch is taken and the value read must equal false.
        if (r.expected) EXPECT_EQ(got, *r.expected) << r.className << "." << r.member;
        else EXPECT_FALSE(got.isNull()) << r.className << "." << r.member;
    }
    // Members of FlxG's device objects.
    rt::Value keys = rt::getStatic(rt::resolveClass("flixel.FlxG"), "keys");
    // Comparing the text form covers the whole list at once: an extra, missing or different entry
    // changes the string and fails.
    EXPECT_EQ(rt::getField(keys, "preventDefaultKeys").toString(), "[9]");
    // Two reads in a chain: the first gets the justPressed object, the second uses the key's name
    // as a field on it. The test feeds no input, so the answer is false.
    EXPECT_EQ(rt::getField(rt::getField(keys, "justPressed"), "ENTER"), rt::Value(false));
    rt::Value mouse = rt::getStatic(rt::resolveClass("flixel.FlxG"), "mouse");
    EXPECT_EQ(rt::getField(mouse, "justMoved"), rt::Value(false));
    // Enums are looked up with rt::resolveEnum rather than rt::resolveClass, so they cannot be
    // rows in the table above. Only their presence is checked.
    for (const char* name : {"flixel.util.FlxAxes", "flixel.FlxCameraFollowStyle", "flixel.input.actions.FlxInputDevice",
                             "flixel.ui.FlxBarFillDirection"})
        EXPECT_NE(rt::resolveEnum(name), nullptr) << name;
}

TEST(PlatformClasses, TypeTestsFollowTheBaseClasses) {
    platform::registerClasses();
    struct Case {
        const char* made;
        const char* type;
        bool is;
    };
    // The false cases matter as much as the true ones. FlxSpriteGroup counts as a FlxSprite but
    // not as a FlxTypedGroup, while FlxGroup is the reverse, so code cannot treat the two kinds of
    // group alike. The last case checks direction: a base object is not an instance of its derived
    // class.
    const Case cases[] = {
        {"flixel.FlxSprite", "flixel.FlxBasic", true},
        {"flixel.FlxSprite", "flixel.FlxObject", true},
        {"flixel.FlxSprite", "flixel.group.FlxTypedGroup", false},
        {"flixel.text.FlxText", "flixel.FlxSprite", true},
        {"flixel.ui.FlxBar", "flixel.FlxSprite", true},
        {"flixel.group.FlxSpriteGroup", "flixel.FlxSprite", true},
        {"flixel.group.FlxSpriteGroup", "flixel.group.FlxTypedSpriteGroup", true},
        {"flixel.group.FlxSpriteGroup", "flixel.group.FlxTypedGroup", false},
        {"flixel.group.FlxGroup", "flixel.group.FlxTypedGroup", true},
        {"flixel.group.FlxGroup", "flixel.FlxBasic", true},
        {"flixel.group.FlxGroup", "flixel.FlxSprite", false},
        {"flixel.group.FlxGroup", "flixel.FlxObject", false},
        {"flixel.FlxState", "flixel.group.FlxTypedGroup", true},
        {"flixel.FlxSubState", "flixel.FlxState", true},
        {"flixel.FlxCamera", "flixel.FlxBasic", true},
        {"flixel.FlxCamera", "flixel.FlxSprite", false},
        {"flixel.FlxObject", "flixel.FlxSprite", false},
    };
    for (const auto& c : cases) {
        const rt::ClassInfo* type = rt::resolveClass(c.type);
        // Unlike the lookup in the first test, a missing type ends this test at once, because the
        // check below needs a type to compare against.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(rt::isOfType(make(c.made), type), c.is) << c.made << " is " << c.type;
    }
    // An alias is the class itself: objects keep the class's own name.
    EXPECT_EQ(rt::getClassName(make("flixel.group.FlxGroup")), "flixel.group.FlxTypedGroup");
}

TEST(PlatformClasses, WritesByNameRunSetters) {
    platform::registerClasses();
    struct Case {
        const char* className;
        const char* field;
        // The value passed to setField and the value getField must then give. They differ where a
        // setter limits the value or the field's type converts it.
        rt::Value written, read;
    };
    // Alpha is held between 0 and 1, so 2.5 reads back as 1.0 and -1 as 0.0. Writing an unknown
    // field is tolerated and leaves nothing behind: the read gives null.
    const Case cases[] = {
        {"flixel.FlxSprite", "alpha", 2.5, 1.0},
        {"flixel.FlxSprite", "alpha", -1, 0.0},
        {"flixel.FlxSprite", "x", 3.75, 3.75},
        {"flixel.FlxObject", "width", "12px", 12.0},  // text → number: the leading number
        {"flixel.FlxCamera", "zoom", 2, 2.0},
        {"flixel.FlxBasic", "ID", 7.9, 7},  // number → Int truncates
        {"flixel.FlxSprite", "noSuchField", 1, rt::Value()},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps the two alpha writes from affecting each other.
        auto obj = make(c.className);
        rt::setField(obj, c.field, c.written);
        EXPECT_EQ(rt::getField(obj, c.field), c.read) << c.className << "." << c.field;
    }
    // A sprite group's position and alpha move its members.
    auto group = make("flixel.group.FlxSpriteGroup");
    auto member = make("flixel.FlxSprite");
    // The sprite joins before the writes, so the checks below show changes reaching an existing
    // member. If add fails they would mean nothing, hence the ASSERT.
    ASSERT_TRUE(rt::callMethod(group, "add", {member}).ok());
    rt::setField(group, "x", 10);
    rt::setField(group, "alpha", 0.5);
    // Only the group was written to, yet the sprite itself is read here. The Int 10 arrives as the
    // Float 10.0, and alpha drops from its default 1.0 to 0.5.
    EXPECT_EQ(rt::getField(member, "x"), rt::Value(10.0));
    EXPECT_EQ(rt::getField(member, "alpha"), rt::Value(0.5));
}
