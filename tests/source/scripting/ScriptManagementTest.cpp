/*
 * Loads small Lua scripts from a per-test mod folder into a running play screen and checks how
 * scripts find, add, call, change and stop one another. Except for the overlay test, which loads
 * its own script, the tests begin with start() and act through functions of the manager script, so
 * the host functions are reached the way a mod reaches them. Results are read from returned
 * values, from the debug lines on the screen, and from ScriptProbe::log. That log keeps growing,
 * so a test clears it before a step it wants to see alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "runtime/reflect/Reflect.h"
#include "source/scripting/CustomSubstate.h"
#include "source/scripting/HScript.h"
#include "source/scripting/TunekoLua.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;
using testsupport::ScriptProbe;

// The references outlive the screen that loaded the scripts, which lets a test still look at their
// lua pointer after the screen has been left.
class ScriptManagementTest : public ScriptFixture {
protected:
    // The screen with the manager and the other script loaded from this test's mod.
    std::shared_ptr<PlayState> start() {
        install("manage/manager.lua", "manager.lua");
        install("manage/other.lua", "other.lua");
        // Installed but not loaded: the tests that need a script which is on disk and not running
        // add this one.
        install("manage/late.lua", "late.lua");
        auto screen = play(makeChart({{}}));
        manager = screen->loadLuaScript(modFolder() + "/manager.lua");
        other = screen->loadLuaScript(modFolder() + "/other.lua");
        // Only the manager reports its errors. The lines left from loading are cleared afterwards,
        // so a test can compare the whole list of debug lines.
        manager->set("luaDebugMode", true);
        screen->luaDebugGroup->members.clear();
        return screen;
    }
    // The scripts running but the built-in song's own (under assets/).
    std::vector<std::string> running() {
        std::vector<std::string> out;
        const rt::Value names = manager->call("running");
        // rfind with position 0 matches only at the very start: "assets/x.lua" is dropped, while a
        // path with "assets/" further in is kept.
        for (const rt::Value& v : *names.asArray())
            if (rt::toText(v).rfind("assets/", 0) != 0) out.push_back(rt::toText(v));
        return out;
    }
    TunekoLuaRef manager, other;
};

TEST_F(ScriptManagementTest, ScriptsAreFoundInTheModAndAddedOnce) {
    auto screen = start();
    const std::string mod = modFolder();
    // The list follows the order of loading, and late.lua is absent although its file is there.
    EXPECT_EQ(running(), (std::vector<std::string>{mod + "/manager.lua", mod + "/other.lua"}));
    EXPECT_EQ(manager->call("isRun", {"other"}), rt::Value(true));
    EXPECT_EQ(manager->call("isRun", {"other.lua"}), rt::Value(true));
    EXPECT_EQ(manager->call("isRun", {"late"}), rt::Value(false));

    manager->call("add", {"other"});
    EXPECT_EQ(debugLines(screen), std::vector<std::string>{"addLuaScript: The script \"" + mod + "/other.lua\" is already running!"});
    manager->call("add", {"nowhere"});
    // The newest line comes first, so front() is the answer to the call just made and the earlier
    // line stays behind it.
    EXPECT_EQ(debugLines(screen).front(), "addLuaScript: Script doesn't exist!");
    manager->call("add", {"late"});
    // The true flag starts a script that is already running a second time: two scripts from
    // start() plus two copies of late make four.
    manager->call("add", {"late", true});
    EXPECT_EQ(running().size(), 4u);
    EXPECT_EQ(ScriptProbe::log, "late create;late create;");

    // A global that holds the text "12" reads as the number 12; writes reach every copy.
    EXPECT_EQ(manager->call("getG", {"other", "text"}), rt::Value(12));
    EXPECT_EQ(manager->call("getG", {"other", "missing"}), rt::Value(0));
    manager->call("setG", {"late", "marker", true});
    int copies = 0;
    // Both copies have the same scriptName, so a search by name could not tell them apart; the
    // whole array is walked and each copy is asked for its own marker.
    for (const rt::Value& v : *screen->luaArray)
        if (auto s = v.asObjectOf<TunekoLua>(); s->scriptName == mod + "/late.lua") copies += s->getBool("marker") ? 1 : 0;
    EXPECT_EQ(copies, 2);

    // removeLuaScript with a true flag does nothing.
    manager->call("drop", {"other", true});
    EXPECT_EQ(manager->call("isRun", {"other"}), rt::Value(true));
    manager->call("callOne", {"other", "ping"});
    // The log was not cleared in this test, so the two creates from above still stand before the
    // ping.
    EXPECT_EQ(ScriptProbe::log, "late create;late create;other ping x;");
}

TEST_F(ScriptManagementTest, NestedCallsSkipTheCallerAndAPassSeesAddsNextTime) {
    auto screen = start();
    manager->call("callAll", {"ping"});
    EXPECT_EQ(ScriptProbe::log, "other ping;");
    ScriptProbe::log.clear();
    // Without the flags the caller was left out; with both false it is called as well, and first,
    // because it was loaded first.
    manager->call("callAll", {"ping", false, false});
    EXPECT_EQ(ScriptProbe::log, "manager ping;other ping;");

    // During a pass: the manager adds "late" and takes out "other" (which comes after it).
    manager->set("newcomer", "late");
    manager->set("victim", "other");
    ScriptProbe::log.clear();
    screen->callOnLuas("tick");
    // "other" is gone before its turn and does not tick. "late" is created during the pass but
    // gets no tick from it, only from the next one.
    EXPECT_EQ(ScriptProbe::log, "manager tick;late create;");
    ScriptProbe::log.clear();
    screen->callOnLuas("tick");
    EXPECT_EQ(ScriptProbe::log, "manager tick;late tick;");

    // The removed script is stopped with the screen, without onDestroy.
    ScriptProbe::log.clear();
    // The switch is asked for here and carried out by the step() that follows, so the scripts are
    // checked after it.
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    step();
    EXPECT_EQ(other->lua, nullptr);
    EXPECT_EQ(manager->lua, nullptr);
    EXPECT_EQ(ScriptProbe::log.find("other destroy"), std::string::npos);
}

TEST_F(ScriptManagementTest, HaxeCodeRunsInTheSharedRunner) {
    auto screen = start();
    struct Case {
        const char* code;
        std::string expected;
    };
    const Case cases[] = {
        {"return 5;", "5"},
        {"return 'text';", "text"},
        {"return game;", "0"},  // an object of a game class is not handed back: nil
        {"var a = [1, 2]; return a.length;", "2"},
        {"return (;", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::toText(manager->call("haxe", {c.code})), c.expected) << c.code;
    // Of the five snippets only the one that does not parse reports anything, and its line starts
    // with the path of the script that ran the code.
    ASSERT_EQ(debugLines(screen).size(), 1u);
    EXPECT_EQ(debugLines(screen)[0].rfind(modFolder() + "/manager.lua:haxe - ", 0), 0u) << debugLines(screen)[0];
    manager->call("lib", {"FlxSprite", "flixel"});
    manager->call("lib", {"NoSuchClass", ""});
    ASSERT_NE(TunekoLua::hscript, nullptr);
    EXPECT_TRUE(TunekoLua::hscript->variables()->get("FlxSprite").isClass());
    // A class that is not found still enters its name, with a null value; has() and get() together
    // tell this from a name that was never entered.
    EXPECT_TRUE(TunekoLua::hscript->variables()->has("NoSuchClass"));
    EXPECT_TRUE(TunekoLua::hscript->variables()->get("NoSuchClass").isNull());
}

TEST_F(ScriptManagementTest, LoadingASongWithoutAChartChangesNothing) {
    auto screen = start();
    const rt::MapRef chart = PlayState::SONG;
    manager->call("load", {"no-such-song"});
    ASSERT_EQ(debugLines(screen).size(), 1u);
    EXPECT_EQ(debugLines(screen)[0].rfind("loadSong: ", 0), 0u);
    EXPECT_EQ(PlayState::SONG, chart);
    // One second of frames, so that a state switch left pending by the failed load would show up
    // in the next check.
    step(60);
    EXPECT_EQ(flixel::FlxG::state(), screen);
}

TEST_F(ScriptManagementTest, LookupsOutsideTheGameFolderAreRefused) {
    auto screen = start();
    // A file outside the run folder, reached by "..", by an absolute path and by a link.
    const auto outside = std::filesystem::temp_directory_path() / ("veldor-outside-" + std::to_string(::getpid()));
    testsupport::ScratchRunDir::write(outside / "evil.lua", "function onCreate() escaped = true end");
    std::filesystem::create_symlink(outside / "evil.lua", modFolder() + "/linked.lua");
    // Written without the extension, as scripts name each other. Seen from the run folder it has
    // to climb out with "..".
    const std::string relative = std::filesystem::relative(outside / "evil", std::filesystem::current_path()).string();
    testsupport::LogCapture log;
    for (const std::string& name : {relative, (outside / "evil").string(), std::string("linked")}) {
        screen->luaDebugGroup->members.clear();
        manager->call("add", {name});
        EXPECT_EQ(debugLines(screen), std::vector<std::string>{"addLuaScript: Script doesn't exist!"}) << name;
        EXPECT_EQ(manager->call("isRun", {name}), rt::Value(false));
    }
    // Each of the three names has to leave a line; only the lower bound is checked, since one name
    // is looked up by both add and isRun.
    EXPECT_GE(log.count("outside the game folder"), 3);
    EXPECT_EQ(running().size(), 2u);
    // An absolute path inside the game folder is fine.
    const std::string inside = (std::filesystem::current_path() / modFolder() / "late").string();
    manager->call("add", {inside});
    EXPECT_EQ(running().size(), 3u);
    std::error_code ec;
    // The overload with an error code does not throw, so a failed clean-up does not end the test.
    std::filesystem::remove_all(outside, ec);
}

TEST_F(ScriptManagementTest, TheScriptOverlayCallsItsHooksInOrder) {
    EXPECT_EQ(CustomSubstate::name, "unnamed");
    install("overlay/overlay.lua", "overlay.lua");
    auto screen = play(makeChart({{}}));
    auto script = screen->loadLuaScript(modFolder() + "/overlay.lua");
    script->call("open", {"pause-menu"});
    // The screen is paused as soon as the call returns; the overlay itself is looked at after two
    // frames.
    EXPECT_TRUE(screen->paused);
    step(2);
    ASSERT_NE(CustomSubstate::instance, nullptr);
    EXPECT_EQ(CustomSubstate::instance->getCameras().front(), screen->camOther);
    // Only the beginning is compared, because every further frame may add another update pair.
    EXPECT_EQ(ScriptProbe::log.rfind("create pause-menu;createPost pause-menu;update pause-menu;updatePost pause-menu;", 0), 0u)
        << ScriptProbe::log;
    EXPECT_EQ(script->call("shut"), rt::Value(true));
    // No frame runs between the two calls, so the answer turns false with the request to close,
    // before the destroy hook has run.
    EXPECT_EQ(script->call("shut"), rt::Value(false));
    ScriptProbe::log.clear();
    step(2);
    EXPECT_EQ(ScriptProbe::log, "destroy pause-menu;");

    // An overlay that ends another way clears the instance when it is destroyed.
    script->call("open", {"again"});
    step(2);
    ASSERT_NE(CustomSubstate::instance, nullptr);
    // Closed from the screen and not through the script's function, so only the overlay's own
    // destruction can clear the instance.
    screen->closeSubState();
    step(2);
    EXPECT_EQ(CustomSubstate::instance, nullptr);
    EXPECT_EQ(script->call("shut"), rt::Value(false));
}

}  // namespace
