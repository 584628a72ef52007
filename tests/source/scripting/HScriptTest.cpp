/*
 * Checks the runner that executes Haxe-like snippets: its preset names, its variable functions,
 * its parser settings and its access by reflection. The screen is only constructed, and
 * PlayState::instance is replaced or cleared during a test to stand for a change of screen. A
 * runner keeps its own table of names between snippets, while the parser is static and shared by
 * all runners. The last test looks through the class registry that snippets can reach.
 */
#include "source/scripting/HScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "source/gameplay/PlayState.h"

namespace {

// A gameplay screen that was made but not created: its `variables` and PlayState.instance are
// all the runner reads.
std::shared_ptr<PlayState> makeScreen() {
    auto screen = std::make_shared<PlayState>();
    // Replaces the current screen. A runner made earlier keeps the old one as `game`, while its
    // variable functions use the new one.
    PlayState::instance = screen;
    return screen;
}

class HScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Classes have to be registered before a runner is made, as its presets are looked up by
        // name. This runs for each test, so registering again must be harmless.
        platform::registerClasses();
        registerGameClasses();
        makeScreen();
    }
    // The static pointer would otherwise keep the screen alive into the next test.
    void TearDown() override { PlayState::instance.reset(); }
};

}  // namespace

TEST_F(HScriptTest, PresetsComeInOrderAndGameIsTheScreenAtConstruction) {
    auto screen = PlayState::instance;
    HScript runner;
    // A second screen, made after the runner, separates what is fixed at construction from what is
    // read live.
    makeScreen();
    const std::vector<std::pair<std::string, std::string>> presets = {
        {"FlxG", "flixel.FlxG"},
        {"FlxSprite", "flixel.FlxSprite"},
        {"FlxCamera", "flixel.FlxCamera"},
        {"FlxTimer", "flixel.util.FlxTimer"},
        {"FlxTween", "flixel.tweens.FlxTween"},
        {"FlxEase", "flixel.tweens.FlxEase"},
        {"PlayState", "PlayState"},
        {"game", ""},
        {"Paths", "Paths"},
        {"Conductor", "Conductor"},
        {"ClientPrefs", "ClientPrefs"},
        {"Character", "Character"},
        {"Alphabet", "Alphabet"},
        {"CustomSubstate", "CustomSubstate"},
        {"FlxRuntimeShader", "flixel.addons.display.FlxRuntimeShader"},
        {"ShaderFilter", "openfl.filters.ShaderFilter"},
        {"StringTools", "StringTools"},
        {"setVar", ""},
        {"getVar", ""},
        {"removeVar", ""},
    };
    std::vector<std::string> names;
    for (const auto& [name, value] : *runner.variables()) names.push_back(name);
    // The loop below indexes `names` by the positions of `presets`, so a difference in length has
    // to stop the test here.
    ASSERT_EQ(names.size(), presets.size());
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(names[i], presets[i].first);
        const rt::Value v = runner.variables()->get(presets[i].first);
        if (!presets[i].second.empty()) {
            const rt::ClassInfo* cls = rt::resolveClass(presets[i].second);
            // A null preset counts as a null class, so it passes just where resolveClass also
            // finds nothing.
            EXPECT_EQ(v.isNull() ? nullptr : v.asClass(), cls) << presets[i].first;
        }
    }
    EXPECT_EQ(runner.variables()->get("game").asObject(), screen);
    EXPECT_TRUE(runner.variables()->get("removeVar").isFunction());
    // `game` is the first screen, but PlayState.instance is read when the snippet runs and gives
    // the second.
    EXPECT_EQ(runner.execute("game == PlayState.instance").asBool(), false);
    HScript next;  // the runner of the next screen
    EXPECT_EQ(next.execute("game == PlayState.instance").asBool(), true);
    EXPECT_EQ(runner.execute("StringTools.trim(' x ')").asString(), "x");
}

TEST_F(HScriptTest, SetGetAndRemoveVarUseTheLiveScreensVariables) {
    HScript runner;
    runner.execute("setVar('speed', 2);");
    EXPECT_EQ(PlayState::instance->variables->get("speed").asInt(), 2);
    EXPECT_EQ(runner.execute("getVar('speed') * 10").asInt(), 20);
    // Removing tells whether the name was there: true the first time, false the second.
    EXPECT_EQ(runner.execute("[removeVar('speed'), removeVar('speed')]").toString(), "[true,false]");
    EXPECT_TRUE(runner.execute("getVar('speed')").isNull());

    runner.execute("setVar('left', 'old screen');");
    makeScreen();
    EXPECT_TRUE(runner.execute("getVar('left')").isNull());
    // Without a screen the three functions do not throw: setting is dropped, reading gives null
    // and removing gives false.
    PlayState::instance.reset();
    EXPECT_EQ(runner.execute("setVar('x', 1); [getVar('x'), removeVar('x')]").toString(), "[null,false]");
}

TEST_F(HScriptTest, EverySnippetParsesFromLineOneWithTypesAllowed) {
    HScript runner;
    // Both settings are spoiled on the shared parser, so the results below are right only if
    // execute() sets them again.
    HScript::parser().line = 40;
    HScript::parser().allowTypes = false;
    try {
        runner.execute("var ok = 1;\nvar = 2;");
        FAIL();
    } catch (const hscript::ScriptError& e) {
        EXPECT_EQ(e.line(), 2);
    }
    try {
        runner.execute("var = 2;");
        FAIL();
    } catch (const hscript::ScriptError& e) {
        EXPECT_EQ(e.line(), 1);
    }
    // The type annotation would be rejected if the `false` set above were still in force.
    EXPECT_EQ(runner.execute("var n:Int = 3; n + 1;").asInt(), 4);
}

TEST_F(HScriptTest, VariablesIsTheLiveTableAndExecuteIsReachableByName) {
    auto runner = std::make_shared<HScript>();
    rt::Value byName = rt::getField(rt::Value(runner), "variables");
    ASSERT_TRUE(byName.isMap());
    // Adding to the map obtained by reflection makes `Std` known to the next snippet, so it is the
    // runner's own table and not a copy. Std.int(7.9) cuts to 7, and adding 1 gives 8.
    byName.asMap()->set("Std", rt::Value(rt::resolveClass("Std")));
    rt::CallResult r = rt::callMethod(rt::Value(runner), "execute", {rt::Value("Std.int(7.9) + 1")});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.asInt(), 8);
    // An unknown name is thrown through callMethod as an exception and is not returned as a failed
    // result.
    EXPECT_THROW(rt::callMethod(rt::Value(runner), "execute", {rt::Value("nope")}), rt::ScriptError);
    EXPECT_TRUE(rt::getPath(rt::Value(runner), "interp.variables").isMap());
    rt::Value parser = rt::getStatic(HScript::staticClass(), "parser");
    EXPECT_EQ(rt::getField(parser, "line").asInt(), 1);
    EXPECT_EQ(rt::getField(parser, "allowTypes").asBool(), true);
}

// The snippet forms mod authors write: annotated declarations, arrow functions, null-safe reads,
// and a new name assigned by one snippet is kept in the runner's variables for the next.
TEST_F(HScriptTest, SnippetsKeepNewNamesAndTakeTheCommonHaxeForms) {
    HScript runner;
    EXPECT_EQ(runner.execute("var a:Array<Dynamic>=[1,2,4]; a[2]").asInt(), 4);
    EXPECT_EQ(runner.execute("var f:Int->Int->Int = (x, y) -> x * y; f(6, 7)").asInt(), 42);
    EXPECT_EQ(runner.execute("counter = 10;").asInt(), 10);
    // Assigning to an undeclared name creates it in the runner's table, where the next snippet
    // finds it: 10, then 15 after adding 5.
    EXPECT_EQ(runner.variables()->get("counter").asInt(), 10);
    EXPECT_EQ(runner.execute("counter += 5; counter").asInt(), 15);
    EXPECT_EQ(runner.execute("var none = null; none?.x == null && game?.members != null").asBool(), true);
}

// Snippets reach every registered class by name: none of them may start processes, open
// sockets or read and write files outside the game's own confined helpers.
TEST(HScriptRegistry, HoldsNoProcessSocketOrRawFileClass) {
    platform::registerClasses();
    registerGameClasses();
    // These are matched anywhere in a class name, with case respected, so "sys." covers a whole
    // package.
    const std::vector<std::string_view> forbidden = {"Process", "Socket", "sys.", "FileSystem", "FileInput",
                                                     "FileOutput", "Http", "cpp.", "haxe.io"};
    // An almost empty registry would let the loop pass without checking much.
    ASSERT_GT(rt::registry().classes().size(), 100u);
    for (const rt::ClassInfo* cls : rt::registry().classes()) {
        // Compared as a whole name, since a search for "Sys" inside names would also hit longer
        // words such as "System".
        EXPECT_NE(cls->name(), "Sys");
        for (std::string_view word : forbidden)
            EXPECT_EQ(cls->name().find(word), std::string::npos) << cls->name();
    }
}
