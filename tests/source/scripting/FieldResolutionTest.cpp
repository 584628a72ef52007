/*
 * Runs Lua functions against a live play screen to check how names in scripts find their targets:
 * dotted paths, sprite and text tags, bracket indexes, the screen's `variables`, class names and
 * groups. A test loads a script into the screen, calls its functions by name with script->call,
 * and compares the answers with the C++ objects; some lookups are called directly. Entries put
 * into the screen's maps stay there and change later lookups, so the order of the steps within a
 * test matters.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/scripting/ModchartSprite.h"
#include "source/scripting/ModchartText.h"
#include "source/objects/StrumNote.h"
#include "source/scripting/TunekoLua.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

class FieldResolutionTest : public ScriptFixture {};

TEST_F(FieldResolutionTest, PathsResolveTagsBracketsVariablesAndClasses) {
    auto screen = play(makeChart({{}}));
    step();
    auto script = screen->loadLuaScript(install("resolve/resolve.lua", "resolve.lua"));
    auto get = [&](const char* path) { return script->call("get", {rt::Value(path)}); };
    // Reads the position at the time of the call, so it also shows a value that a script has
    // changed since.
    auto memberX = [&](int i) {
        return rt::Value(std::static_pointer_cast<flixel::FlxObject>(screen->strumLineNotes->members[static_cast<std::size_t>(i)])->x.get());
    };
    // The position 5, 6 and alpha 0.25 make this sprite easy to tell from the character when a
    // path could lead to either.
    auto tagged = std::make_shared<ModchartSprite>(5, 6);
    tagged->alpha = 0.25;
    screen->modchartSprites->set("mine", rt::Value(tagged));
    screen->modchartTexts->set("label", rt::Value(std::make_shared<ModchartText>(100, 50, "Hi", 0)));

    struct Case {
        const char* path;
        rt::Value expected;
    };
    // An index without its closing bracket loses its last character: "[2" leaves nothing and gives
    // member 0, "[12" leaves "1" and gives member 1. A leading zero does no harm, so "[02]" is
    // member 2. A nil answer comes back from call() as 0, which is why missing paths expect 0.
    const Case cases[] = {
        {"boyfriend.x", screen->boyfriend->x.get()},
        {"mine.alpha", 0.25},
        {"mine", 0},  // a lone tag is not looked up: no such field, nil
        {"label.size", 16},
        {"strumLineNotes.members[2].x", memberX(2)},
        {"strumLineNotes.members[02].x", memberX(2)},
        {"strumLineNotes.members[2.x", memberX(0)},
        {"strumLineNotes.members[12.x", memberX(1)},
        {"curSong", "tutorial"},
        {"nothing.here.at.all", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::toText(get(c.path)), rt::toText(c.expected)) << c.path;

    // A tag wins over the screen's field of that name.
    screen->modchartSprites->set("boyfriend", rt::Value(tagged));
    EXPECT_EQ(rt::toNumber(get("boyfriend.x")), 5);
    // Removed at once, because the checks below need `boyfriend` to mean the character again.
    screen->modchartSprites->remove("boyfriend");

    // `variables` wins at every step: reads while its value is not null, writes whenever it has the name.
    screen->variables->set("x", 42);
    // The entry is named "x", not "boyfriend": it matches the last step of the path and hides the
    // character's own position.
    EXPECT_EQ(rt::toNumber(get("boyfriend.x")), 42);
    const double before = screen->boyfriend->x;
    EXPECT_EQ(script->call("put", {"boyfriend.x", 7}), rt::Value(true));
    // The write went into the variable, so the character has not moved.
    EXPECT_EQ(screen->variables->get("x"), rt::Value(7));
    EXPECT_DOUBLE_EQ(screen->boyfriend->x, before);
    screen->variables->remove("x");
    EXPECT_EQ(script->call("put", {"mine.alpha", 0.5}), rt::Value(true));
    EXPECT_DOUBLE_EQ(tagged->alpha, 0.5);
    // The answer true does not mean that something was written; a path that leads nowhere gives it
    // too.
    EXPECT_EQ(script->call("put", {"no.such.path", 1}), rt::Value(true));

    // Classes by full name; unknown classes read as nil; writes always answer true.
    EXPECT_EQ(script->call("fromClass", {"PlayState", "curStage"}), rt::Value("stage"));
    EXPECT_EQ(script->call("fromClass", {"PlayState", "SONG.song"}), rt::Value("tutorial"));
    EXPECT_EQ(script->call("fromClass", {"NoSuchClass", "x"}), rt::Value(0));
    EXPECT_EQ(script->call("toClass", {"PlayState", "curStage", "elsewhere"}), rt::Value(true));
    EXPECT_EQ(PlayState::curStage, "elsewhere");
    EXPECT_EQ(script->call("toClass", {"NoSuchClass", "x", 1}), rt::Value(true));

    // Draw order among the instance's members; -1 when not a direct member.
    EXPECT_EQ(script->call("order", {"boyfriendGroup"}), rt::Value(screen->indexOfBasic(screen->boyfriendGroup)));
    EXPECT_EQ(script->call("order", {"boyfriend"}), rt::Value(-1));

    // Group members by index: an engine group's member, a list's element.
    EXPECT_EQ(rt::toText(script->call("fromGroup", {"strumLineNotes", 2, "x"})), rt::toText(memberX(2)));
    script->call("toGroup", {"strumLineNotes", 2, "x", 321});
    EXPECT_EQ(rt::toNumber(memberX(2)), 321);
    // Emptied so that the list compared below holds just the message of the next call, which
    // appears because debug mode is switched on first.
    screen->luaDebugGroup->members.clear();
    script->set("luaDebugMode", true);
    EXPECT_EQ(script->call("fromGroup", {"unspawnNotes", 99, "strumTime"}), rt::Value(0));
    EXPECT_EQ(debugLines(screen),
              std::vector<std::string>{"getPropertyFromGroup: Object #99 from group: unspawnNotes doesn't exist!"});
    // Holding the pointer keeps the note alive after its removal, so that it can still be asked
    // whether it was destroyed. The `true` passed below means remove without destroying.
    const auto third = screen->strumLineNotes->members[2];
    script->call("dropFromGroup", {"strumLineNotes", 2, true});
    // The member is taken out of the list and leaves no empty slot, so the length drops from eight
    // to seven.
    EXPECT_EQ(screen->strumLineNotes->length(), 7);
    EXPECT_FALSE(third->isDestroyed());
    // An object that is not a member yet is inserted at the position.
    script->call("moveTo", {"mine", 1});
    EXPECT_EQ(screen->indexOfBasic(tagged), 1);
    EXPECT_EQ(script->call("order", {"nobody"}), rt::Value(-1));
    // The newest message is first in the list, so front() is the one from the call just made.
    EXPECT_EQ(debugLines(screen).front(), "getObjectOrder: Object nobody doesn't exist!");

    // Names of cameras and blend modes.
    EXPECT_EQ(script->cameraFromString("HUD"), screen->camHUD);
    EXPECT_EQ(script->cameraFromString("camOther"), screen->camOther);
    // Camera names ignore case and may omit "cam", but are not trimmed: the leading space makes
    // this one unknown, and unknown names give the game camera. Blend names are trimmed, so " ADD
    // " is found, and unknown ones give Normal.
    EXPECT_EQ(script->cameraFromString(" hud"), screen->camGame);
    EXPECT_EQ(script->blendModeFromString(" ADD "), backend::BlendMode::Add);
    EXPECT_EQ(script->blendModeFromString("nope"), backend::BlendMode::Normal);
    const rt::EnumInfo* blend = rt::resolveEnum("openfl.display.BlendMode");
    ASSERT_NE(blend, nullptr);
}

TEST_F(FieldResolutionTest, TheCurrentInstanceIsTheGameOverOverlayWhileDead) {
    auto screen = play(makeChart({{}}));
    auto script = screen->loadLuaScript(install("resolve/resolve.lua", "resolve.lua"));
    // With no health left, the next frame marks the player dead and creates the game over overlay.
    screen->health = 0;
    step();
    ASSERT_TRUE(screen->isDead);
    auto overlay = GameOverSubstate::instance;
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->boyfriend);
    // A position the play screen's character does not have, so reading 777 proves that the path
    // starts at the overlay.
    overlay->boyfriend->x = 777;
    EXPECT_EQ(TunekoLua::getInstance(), rt::Value(overlay));
    EXPECT_EQ(rt::toNumber(script->call("get", {"boyfriend.x"})), 777);
    // Only the flag is changed, and the overlay object still exists. The choice between the two
    // instances therefore depends on `isDead`.
    screen->isDead = false;
    EXPECT_EQ(TunekoLua::getInstance(), rt::Value(screen));
}

TEST_F(FieldResolutionTest, ScriptObjectsAndTextsByTag) {
    auto screen = play(makeChart({{}}));
    auto sprite = std::make_shared<ModchartSprite>();
    auto text = std::make_shared<ModchartText>(100, 50, "Hi", 0);
    // The same tag is given to a sprite and a text to show that sprites are searched first.
    screen->modchartSprites->set("both", rt::Value(sprite));
    screen->modchartTexts->set("both", rt::Value(text));
    screen->modchartTexts->set("onlyText", rt::Value(text));
    screen->variables->set("number", 3);
    EXPECT_EQ(screen->getLuaObject("both"), sprite);
    EXPECT_EQ(screen->getLuaObject("onlyText"), text);
    // With `false` as the second argument, texts are left out of the search.
    EXPECT_EQ(screen->getLuaObject("onlyText", false), nullptr);
    // The name exists among the variables, but a plain number is not an object, so the result is
    // null.
    EXPECT_EQ(screen->getLuaObject("number"), nullptr);
    EXPECT_EQ(TunekoLua::getTextObject("onlyText"), text);
    EXPECT_EQ(TunekoLua::getTextObject("scoreTxt"), screen->scoreTxt);
    // The field exists on the screen but is not a text, so it is refused.
    EXPECT_EQ(TunekoLua::getTextObject("boyfriend"), nullptr);
    EXPECT_TRUE(TunekoLua::isOfTypes(rt::Value(text), {rt::Value(flixel::FlxSprite::staticClass())}));
    EXPECT_FALSE(TunekoLua::isOfTypes(rt::Value(text), {}));

    // The script text's look: white, centred, outlined, on the HUD camera, fixed on screen.
    EXPECT_FALSE(text->wasAdded);
    EXPECT_EQ(text->size.get(), 16);
    EXPECT_EQ(text->alignment.get(), "center");
    EXPECT_DOUBLE_EQ(text->borderSize.get(), 2);
    EXPECT_EQ(text->getCameras().front(), screen->camHUD);
    EXPECT_DOUBLE_EQ(text->scrollFactor->x, 0);
    // Creation by class name takes loosely typed arguments, and the whole numbers are accepted for
    // the position.
    auto made = rt::createInstance("ModchartText", std::vector<rt::Value>{1, 2, "t", 30});
    ASSERT_TRUE(made.ok());
    EXPECT_TRUE(made.value.asObjectOf<ModchartText>());
}

// A result that cannot be passed to Lua (an object) reaches the script as nil, logged, never
// as one of the call's own arguments; so does the result of a function that returns nothing.
TEST_F(FieldResolutionTest, AResultWithNoLuaFormIsNilNotAnArgument) {
    // Two notes, 5 s and 5.5 s into the song, are still waiting in `unspawnNotes` after one frame.
    // Index 1 is the later one, whose `prevNote` is an object.
    auto screen = play(makeChart({{{{5000.0, 0}, {5500.0, 1}}}}));
    step();
    // The comparisons with nil are made inside Lua, because a nil stored in a table simply leaves
    // the key out and could not be told from a missing one.
    auto script = screen->loadLuaScript(write("nolua.lua", R"(
        function probe()
            return {
                dad = getProperty('dad') == nil,
                dadType = type(getProperty('dad')),
                group = getProperty('notes') == nil,
                fromGroup = getPropertyFromGroup('unspawnNotes', 1, 'prevNote') == nil,
                fromClass = getPropertyFromClass('PlayState', 'instance') == nil,
                dadX = getProperty('dad.x') == getCharacterX('dad'),
                set = setProperty('dad.alpha', 0.5) == true,
                nothing = cancelTimer('none') == nil,
                nothingEither = setRatingName('Great') == nil,
            }
        end
    )"));
    ASSERT_NE(script->lua, nullptr);
    // Starts after the script has loaded, so that only messages from the probe are counted.
    testsupport::LogCapture log;
    const rt::Value got = script->call("probe");
    ASSERT_TRUE(got.isMap());
    for (const char* key : {"dad", "group", "fromGroup", "fromClass", "dadX", "set", "nothing", "nothingEither"})
        EXPECT_EQ(got.asMap()->get(key), rt::Value(true)) << key;
    EXPECT_EQ(got.asMap()->get("dadType"), rt::Value("nil"));
    // The probe asks for an object five times, `dad` twice among them; at least four of these have
    // to be logged.
    EXPECT_GE(log.count("cannot be passed to Lua"), 4);
    EXPECT_DOUBLE_EQ(screen->dad->alpha, 0.5);
}

}  // namespace
