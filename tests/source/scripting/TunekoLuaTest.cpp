/*
 * Covers the life of a script: loading, the globals it sees, hooks and how their answers are
 * combined, argument conversion, and errors shown on the screen. Most tests install a Lua fixture
 * into the test's own mod, start a song with play(), and then either call the script or step
 * frames and read what the hooks recorded in ScriptProbe::log. Scripts the screen finds by itself
 * must be installed before play(), as they load while it is created. Two tests build a TunekoLua
 * directly to see how it behaves without a screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/dialogs/MessageBox.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/shell/ClientPrefs.h"
#include "source/scripting/DebugLuaText.h"
#include "source/objects/Note.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "source/shell/Paths.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;
using testsupport::ScratchRunDir;
using testsupport::ScriptProbe;

// A value as text, arrays item by item.
std::string describe(const rt::Value& v) {
    // Anything but an array is given as its text form, which also ends the recursion.
    if (!v.isArray()) return rt::toText(v);
    std::string out = "[";
    // A comma follows every item, so empty ones stay visible: the items a, empty and c become
    // "[a,,c,]".
    for (const rt::Value& item : *v.asArray()) out += describe(item) + ",";
    return out + "]";
}

class TunekoLuaTest : public ScriptFixture {
protected:
    // The fixture tests/fixtures/lua/[name], copied into this test's mod (scripts load only from
    // inside the game folder); its path there, the same on every call.
    std::string fixture(const std::string& name) const { return install(name, "fixtures/" + name); }
};

// A failed load has to be harmless to its owner: one message box, one log line, and an object
// without a Lua state whose methods can still be called.
TEST_F(TunekoLuaTest, FailedLoadsAlertAndLeaveAScriptWithoutState) {
    struct Case {
        const char* file;
        const char* messagePart;
    };
    const Case cases[] = {
        {"load/top_level_host_call.lua", "makeLuaSprite"},
        {"load/syntax_error.lua", "syntax_error.lua"},
        // An error value that is no text is a failure too, with a message of its own.
        {"load/error_table.lua", "(error object is a table value)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Recorded boxes outlive a case, and exactly one is expected from each.
        dialogs::MessageBox::clearRecorded();
        testsupport::LogCapture log;
        TunekoLua script(fixture(c.file));
        EXPECT_EQ(script.lua, nullptr);
        EXPECT_EQ(script.scriptName, "");
        ASSERT_EQ(dialogs::MessageBox::recorded().size(), 1u);
        EXPECT_EQ(dialogs::MessageBox::recorded()[0].title, "Error on lua script!");
        EXPECT_NE(dialogs::MessageBox::recorded()[0].message.find(c.messagePart), std::string::npos)
            << dialogs::MessageBox::recorded()[0].message;
        EXPECT_EQ(log.count("Error on lua script! "), 1);
        // No runner for a failed script; every hook answers Function_Continue.
        EXPECT_EQ(TunekoLua::hscript, nullptr);
        // 0 is Function_Continue, so a broken script never holds up the game. The function's name
        // is still remembered, although nothing ran.
        EXPECT_EQ(script.call("onCreate"), rt::Value(0));
        EXPECT_EQ(script.lastCalledFunction(), "onCreate");
        // There is no state to write to; the call just has to return.
        script.set("x", 1);
        EXPECT_FALSE(script.getBool("luaDebugMode"));
    }
}

TEST_F(TunekoLuaTest, GlobalsAreNilAtTopLevelAndSetInOnCreate) {
    testsupport::LogCapture log;
    auto screen = play(makeChart({{}}));
    auto script = screen->loadLuaScript(fixture("globals/globals.lua"));
    ASSERT_NE(script->lua, nullptr);
    // The screen's first script made the snippet runner; a later one shares it.
    EXPECT_EQ(log.count("initializing haxe interp for: "), 1);
    EXPECT_NE(TunekoLua::hscript, nullptr);
    // The number and the two ends pin the registration list, so adding or removing a host function
    // means changing this count too.
    EXPECT_EQ(TunekoLua::hostFunctionNames().size(), 201u);
    EXPECT_EQ(TunekoLua::hostFunctionNames().front(), "openCustomSubstate");
    EXPECT_EQ(TunekoLua::hostFunctionNames().back(), "directoryFileList");

    // probe returns a table of what the script noted while it loaded and what it sees now. topNil
    // stands for the look at top level, before the globals were set.
    const rt::Value seen = script->call("probe");
    ASSERT_TRUE(seen.isMap());
    const rt::ValueMap& m = *seen.asMap();
    EXPECT_EQ(m.get("topNil"), rt::Value(true));
    // These three are the values a hook returns to stop the game's own action, to stop the
    // remaining scripts, or to let everything go on.
    EXPECT_EQ(m.get("stop"), rt::Value(1));
    EXPECT_EQ(m.get("stopLua"), rt::Value(2));
    EXPECT_EQ(m.get("continue"), rt::Value(0));
    EXPECT_EQ(m.get("song"), rt::Value("tutorial"));
    EXPECT_EQ(m.get("path"), rt::Value("tutorial"));
    EXPECT_EQ(m.get("build"), rt::Value("windows"));
    // fixture() gives the same path on every call, so it can be asked again for the comparison.
    EXPECT_EQ(m.get("name"), rt::Value(fixture("globals/globals.lua")));
    EXPECT_EQ(m.get("ratingName"), rt::Value(""));
    EXPECT_EQ(m.get("ratingFC"), rt::Value(""));
    // A script loaded during play sees the construction values.
    EXPECT_EQ(m.get("started"), rt::Value(false));
    EXPECT_EQ(m.get("step"), rt::Value(0));
    EXPECT_EQ(m.get("curSectionNil"), rt::Value(true));
    EXPECT_EQ(m.get("debug"), rt::Value(false));
    EXPECT_EQ(m.get("deprecated"), rt::Value(true));
    EXPECT_EQ(m.get("hostFunction"), rt::Value("function"));

    // getBool: only the boolean true and the text "true".
    const std::pair<rt::Value, bool> flags[] = {{true, true}, {"true", true}, {1, false}, {"yes", false}, {rt::Value(), false}};
    // The number 1 and other texts do not count as true, although Lua itself would treat them so.
    for (const auto& [value, expected] : flags) {
        script->set("flag", value);
        EXPECT_EQ(script->getBool("flag"), expected) << value.toString();
    }
    // Afterwards the script behaves like one that failed to load: no state, and calls answer 0.
    script->stop();
    EXPECT_EQ(script->lua, nullptr);
    EXPECT_EQ(script->call("probe"), rt::Value(0));
}

// The globals are filled from the chart and the screen where those exist. Here the chart has no
// song name, the difficulty has no entry and there is no PlayState, so the values that depend on
// them are nil, while the rest keep their types.
TEST_F(TunekoLuaTest, GlobalsWithoutAChartNameOrAScreenAreNil) {
    auto chart = makeChart({{}});
    chart->remove("song");
    PlayState::SONG = chart;
    PlayState::storyDifficulty = 99;
    TunekoLua script(fixture("globals/globals.lua"));
    const std::pair<const char*, const char*> types[] = {
        {"songName", "nil"},       {"songPath", "nil"},     {"difficultyName", "nil"}, {"difficultyPath", "nil"},
        {"healthGainMult", "nil"}, {"songLength", "number"}, {"version", "string"},     {"screenWidth", "number"},
    };
    for (const auto& [name, type] : types) EXPECT_EQ(script.call("typeOf", {rt::Value(name)}), rt::Value(type)) << name;
}

TEST_F(TunekoLuaTest, CallOnLuasCombinesAnswersAndHonoursStops) {
    auto screen = play(makeChart({{}}));
    const std::string names[] = {install("combine/answer.lua", "a.lua"), install("combine/answer.lua", "b.lua"),
                                 install("combine/answer.lua", "c.lua")};
    std::vector<TunekoLuaRef> scripts;
    // Scripts are called in the order they were loaded, and the replies below are assigned by that
    // position. All three are copies of one file under different names, so each has its own
    // globals and can be excluded by name.
    for (const std::string& name : names) scripts.push_back(screen->loadLuaScript(name));
    const rt::Value table = rt::Value::array({1, 2});
    struct Case {
        std::vector<rt::Value> replies;
        bool ignoreStops;
        rt::Value expected;
        int lastCalls;  // calls of the third script
    };
    // The last answer that is neither nil nor 0 wins: 2 then 1 gives 1, and a table followed by 0
    // stays the table. With ignoreStops false, a 2 ends the round and is not taken as the answer
    // itself: replies 1 and 2 give 1, and the third script is not called.
    const Case cases[] = {
        {{1, 0, 0.0}, true, 1, 1},
        {{1, 2, rt::Value()}, false, 1, 0},
        {{1, 2, rt::Value()}, true, 2, 1},
        {{2, 1, rt::Value()}, true, 1, 1},
        {{false, true, rt::Value()}, true, true, 1},
        {{table, 0, rt::Value()}, true, table, 1},
        {{"go", 0, rt::Value()}, true, "go", 1},
        {{rt::Value(), rt::Value(), rt::Value()}, false, 0, 1},
    };
    for (const Case& cs : cases) {
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            // Both globals are set again for each case, since the scripts live through the whole
            // table.
            scripts[i]->set("reply", cs.replies[i]);
            scripts[i]->set("calls", 0);
        }
        const rt::Value result = screen->callOnLuas("probeHook", {}, cs.ignoreStops);
        EXPECT_EQ(describe(result), describe(cs.expected)) << describe(rt::Value::array(cs.replies));
        EXPECT_EQ(rt::toInt(scripts[2]->call("count")), cs.lastCalls);
    }
    // A script named in the exclusions is not called.
    for (const auto& s : scripts) s->set("calls", 0);
    // Exclusion goes by the name the script was loaded under.
    screen->callOnLuas("probeHook", {}, true, {names[1]});
    EXPECT_EQ(rt::toInt(scripts[0]->call("count")), 1);
    EXPECT_EQ(rt::toInt(scripts[1]->call("count")), 0);
    // With no scripts left the answer is the same as when none of them replies.
    screen->luaArray->clear();
    EXPECT_EQ(screen->callOnLuas("probeHook", {}), rt::Value(0));
}

TEST_F(TunekoLuaTest, HooksReachTheScriptsInTheirOrderOverAShortSong) {
    // Has to be in place before play(), because the log begins with onCreate, which runs during
    // the screen's creation.
    install("hooks/order.lua", "luascripts/order.lua");
    auto screen = play(makeChart({{{{0.0, 1}}}}, 240));
    step(150);
    // The change of state is only requested here; the step after it carries it out and brings the
    // onDestroy.
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    step();
    // The countdown starts inside the creation, before onCreatePost; a note spawns inside the
    // frame's update; the fifth tick comes after the song's start.
    EXPECT_EQ(ScriptProbe::log,
              "onCreate;onStartCountdown;onCountdownStarted;onCreatePost;onUpdate;onSpawnNote 1;onUpdatePost;"
              "onCountdownTick 0;onCountdownTick 1;onCountdownTick 2;onCountdownTick 3;onSongStart;"
              "onCountdownTick 4;onDestroy;");
    // Leaving the screen drops its scripts and the shared snippet runner, so the next screen
    // starts with a new one.
    EXPECT_TRUE(screen->luaArray->empty());
    EXPECT_EQ(TunekoLua::hscript, nullptr);
}

TEST_F(TunekoLuaTest, ScriptsLoadInTheirOrderAndAFileNameOnce) {
    // One fixture under seven paths. Each copy logs its own name as it loads, which turns the log
    // into the load order.
    for (const char* to : {"luascripts/first.lua", "luascripts/same.lua", "stages/stage.lua", "characters/gf.lua",
                           "characters/dad.lua", "characters/bf.lua", "data/tutorial/song.lua"})
        install("loading/named.lua", to);
    // A global mod's script of the same file name wins over the current mod's.
    Paths::globalMods = std::make_shared<rt::Array>(rt::Array{rt::Value(globalMod())});
    // Copied by hand because install() writes into this test's own mod, and this file belongs to
    // the global one.
    ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/lua/loading/named.lua",
                        "mods/" + globalMod() + "/luascripts/same.lua");
    auto screen = play(makeChart({{}}));
    EXPECT_EQ(ScriptProbe::log, "luascripts/same.lua;luascripts/first.lua;stages/stage.lua;characters/gf.lua;"
                                "characters/dad.lua;characters/bf.lua;tutorial/song.lua;");
    // The seven, and the built-in song's own script from its data folder.
    ASSERT_NE(scriptNamed(screen, "assets/data/tutorial/intro-dialogue.lua"), nullptr);
    // Seven files were installed; the current mod's same.lua gives way to the global one, which
    // leaves seven, and intro-dialogue.lua makes eight. That last script writes nothing to the
    // log.
    EXPECT_EQ(screen->luaArray->size(), 8u);
    EXPECT_NE(scriptNamed(screen, "mods/" + globalMod() + "/luascripts/same.lua"), nullptr);
    // A character brought in again loads its script once per path.
    ScriptProbe::log.clear();
    // Both paths were loaded during the creation, so neither call may run them again: no log entry
    // and no new script.
    screen->startCharacterLua("bf");
    screen->addCharacterToList("dad", 1);
    EXPECT_EQ(ScriptProbe::log, "");
    EXPECT_EQ(screen->luaArray->size(), 8u);
}

TEST_F(TunekoLuaTest, ASongScriptHoldsTheCountdownUntilItStartsIt) {
    // Takes the place of a song script: it refuses the countdown at first and starts it itself a
    // few frames later.
    install("loading/holdcountdown.lua", "data/tutorial/script.lua");
    auto screen = play(makeChart({{}}));
    EXPECT_FALSE(screen->startedCountdown);
    // Read while the countdown is held, before the script moves the character by 100.
    const double x = screen->boyfriend->x;
    step(3);
    EXPECT_FALSE(screen->startedCountdown);
    // Three more frames bring the script to its start. The check after the first three shows that
    // it waited rather than being a frame late.
    step(3);
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_DOUBLE_EQ(screen->boyfriend->x, x + 100);
}

TEST_F(TunekoLuaTest, ShadersLoadFromTheModsOnlyTheGlobalModFirst) {
    auto screen = play(makeChart({{}}));
    write("shaders/glow.frag", "current");
    write("shaders/glow.vert", "current vertex");
    // The global mod gets a fragment file only, while the current mod has both kinds.
    ScratchRunDir::write("mods/" + globalMod() + "/shaders/glow.frag", "global");
    Paths::globalMods = std::make_shared<rt::Array>(rt::Array{rt::Value(globalMod())});
    // The files exist, so the false answer comes from the setting alone.
    ClientPrefs::shaders = false;
    EXPECT_FALSE(screen->initLuaShader("glow"));
    ClientPrefs::shaders = true;
    EXPECT_TRUE(screen->initLuaShader("glow"));
    const rt::Value sources = screen->runtimeShaders->get("glow");
    EXPECT_EQ(rt::getIndex(sources, 0), rt::Value("global"));
    // Sources come from one mod and are not mixed: the global mod supplied the fragment part, so
    // the current mod's vertex file is not used to fill the gap.
    EXPECT_TRUE(rt::getIndex(sources, 1).isNull());
    EXPECT_FALSE(screen->initLuaShader("missing"));
    // Unlike initLuaShader, this gives a shader object even when there are no sources for the
    // name.
    EXPECT_NE(screen->createRuntimeShader("missing"), nullptr);
    EXPECT_NE(screen->createRuntimeShader("glow"), nullptr);
}

TEST_F(TunekoLuaTest, ArgumentsConvertPerParameterType) {
    // The strum times serve as labels: 3000, 3500 and 4000 tell which of the notes 0, 1 and 2 an
    // index reached. No frame is stepped, so all three are still waiting in unspawnNotes.
    auto chart = makeChart({{{{3000.0, 0}, {3500.0, 1}, {4000.0, 2}}}});
    auto screen = play(chart);
    auto script = screen->loadLuaScript(fixture("args/args.lua"));
    script->set("luaDebugMode", true);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Int parameters: truncated toward zero, saturated outside 32 bits, NaN and nil 0, a flag 1 or 0.
    const std::pair<rt::Value, rt::Value> indices[] = {
        {2.9, 4000.0},  {rt::Value(), 3000.0}, {true, 3500.0}, {false, 3000.0}, {nan, 3000.0},
        {"1", 3500.0},  {4294967298.0, rt::Value(0)},
    };
    // 2.9 becomes index 2 and reads 4000. 4294967298 is 2^32 + 2: wrapped to 32 bits it would also
    // be 2, but saturated it lies past the end, so the answer is nil, which toNumber turns into 0.
    for (const auto& [index, strumTime] : indices)
        EXPECT_EQ(rt::toNumber(script->call("memberAt", {index})), rt::toNumber(strumTime)) << index.toString();
    screen->luaDebugGroup->members.clear();
    // Truncation goes toward zero, so the message names -2; rounding down would have made it -3.
    script->call("memberAt", {-2.9});
    EXPECT_EQ(debugLines(screen),
              std::vector<std::string>{"getPropertyFromGroup: Object #-2 from group: unspawnNotes doesn't exist!"});

    // Float: text that reads as a number is that number; nil its default 0. String: text forms.
    script->call("percent", {"0.5"});
    EXPECT_DOUBLE_EQ(screen->ratingPercent, 0.5);
    // The 0.5 set just before makes the default visible: the missing argument writes 0 and does
    // not leave the old value.
    script->call("percentNoArg");
    EXPECT_DOUBLE_EQ(screen->ratingPercent, 0);
    for (const auto& [given, text] : {std::pair{rt::Value(12), "12"}, {rt::Value(true), "true"}, {rt::Value(2.5), "2.5"}}) {
        script->call("name", {given});
        EXPECT_EQ(screen->ratingName, text);
    }
    // Too many arguments are answered with a text, not with a Lua error.
    EXPECT_EQ(script->call("six"), rt::Value("> 5 arguments is not supported"));
    // The empty item between two commas is kept, and an empty separator splits into single
    // characters.
    EXPECT_EQ(describe(script->call("split", {"a,b,,c", ","})), "[a,b,,c,]");
    EXPECT_EQ(describe(script->call("split", {"abc", ""})), "[a,b,c,]");
    EXPECT_EQ(script->call("trim", {"\t x \n"}), rt::Value("x"));
    // Targets are compared with case, so "Dad" matches nothing.
    EXPECT_EQ(script->call("target", {"Dad"}), rt::Value(false));
    EXPECT_EQ(script->call("target", {"dad"}), rt::Value(true));
    // An object without a shader gives nil.
    EXPECT_EQ(script->call("shaderInts", {"boyfriend"}), rt::Value(0));
    // This parameter does not accept nil: the wrong type becomes a Lua error, and its text is what
    // comes back.
    EXPECT_EQ(script->call("badCall"), rt::Value("bad argument #1 to 'callScript' (string expected, got nil)"));
}

TEST_F(TunekoLuaTest, HookErrorsShowOnlyWithDebugModeAndLinesFade) {
    auto screen = play(makeChart({{}}));
    auto script = screen->loadLuaScript(fixture("debug/errors.lua"));
    screen->luaDebugGroup->members.clear();
    // The fixture's onUpdate fails in every frame, but with debug mode off nothing may reach the
    // screen.
    step();
    EXPECT_TRUE(debugLines(screen).empty());
    script->set("luaDebugMode", true);
    step();
    script->call("boom");
    const auto shown = debugLines(screen);
    // Only the two newest lines matter here, so more may follow them. boom was called after the
    // step and is therefore on top.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "ERROR (boom): Runtime Error");
    EXPECT_EQ(shown[1], "ERROR (onUpdate): attempt to call a number value");
    // An error ends the one call, not the script.
    EXPECT_EQ(script->call("fine"), rt::Value(true));

    // 40 lines: 35 stay, the newest on top at (10, 10), each older one 20 pixels lower.
    screen->luaDebugGroup->members.clear();
    // The lines are numbered 0 to 39. Keeping 35 drops the five oldest, 0 to 4, so the list runs
    // from 39 down to 5.
    for (int i = 0; i < 40; ++i) screen->addTextToDebug(std::to_string(i), static_cast<std::int32_t>(0xFFFF0000));
    const auto lines = debugLines(screen);
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines.front(), "39");
    EXPECT_EQ(lines.back(), "5");
    auto newest = std::dynamic_pointer_cast<DebugLuaText>(screen->luaDebugGroup->members[0]);
    auto second = std::dynamic_pointer_cast<DebugLuaText>(screen->luaDebugGroup->members[1]);
    EXPECT_DOUBLE_EQ(newest->y, 10);
    EXPECT_DOUBLE_EQ(second->y, 30);
    EXPECT_EQ(screen->luaDebugGroup->getCameras().front(), screen->camOther);
    // Fully visible for 5 seconds, fading during the sixth, then invisible but kept.
    const std::pair<double, double> fades[] = {{4.5, 1}, {1.0, 0.5}, {0.5, 0}, {3.0, 0}};
    // The times add up on the same line, so the order matters: at 4.5 s it is fully visible, at
    // 5.5 s half faded, at 6 s gone, and at 9 s still 0 and not negative.
    for (const auto& [elapsed, alpha] : fades) {
        newest->update(elapsed);
        EXPECT_NEAR(newest->alpha, alpha, 1e-9);
    }
    // A faded line stays in the group until newer ones push it out.
    EXPECT_EQ(screen->luaDebugGroup->members[0], newest);
}

}  // namespace
