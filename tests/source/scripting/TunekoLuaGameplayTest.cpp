/*
 * Calls the gameplay host functions from a one-file Lua script and compares their effect with the
 * state of the play screen. start() opens the screen and loads the script, and run() passes a
 * function name and its arguments through it, so it has to come after start(). The tests cover
 * counters and health, character positions, dialogue and video files that cannot be used, leaving
 * the song, and input by action name. Where a call takes effect only over the next frames, the
 * test steps the game before it looks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

constexpr const char* kControl = R"(
function call(name, a, b, c) return _G[name](a, b, c) end
function isNil(name, a) return _G[name](a) == nil end
)";

class TunekoLuaGameplayTest : public ScriptFixture {
protected:
    std::shared_ptr<PlayState> screen;
    TunekoLuaRef script;
    void start() {
        screen = play(makeChart({{}}));
        script = screen->loadLuaScript(write("control.lua", kControl));
        ASSERT_NE(script->lua, nullptr);
    }
    // Missing arguments arrive in Lua as nil, so one helper serves functions that take fewer than
    // three.
    rt::Value run(const char* name, rt::Value a = {}, rt::Value b = {}, rt::Value c = {}) {
        return script->call("call", {rt::Value(name), a, b, c});
    }
};

TEST_F(TunekoLuaGameplayTest, CountsHealthAndCharactersByTypeName) {
    start();
    struct Case {
        const char* set;
        const char* add;
        const char* get;
    };
    // The three counters follow the same rules, so each goes through the same steps by its set,
    // add and get names.
    for (const Case& c : {Case{"setScore", "addScore", "getScore"}, Case{"setMisses", "addMisses", "getMisses"},
                          Case{"setHits", "addHits", "getHits"}}) {
        run(c.set, 10);
        run(c.add, 5);
        EXPECT_EQ(run(c.get), rt::Value(15)) << c.get;
        // The counters wrap at 32 bits, as Int arithmetic does.
        run(c.set, std::numeric_limits<std::int32_t>::min());
        run(c.add, std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(run(c.get), rt::Value(0)) << c.get;
        // 2147483647 plus 1 wraps round to the smallest value, -2147483648.
        run(c.set, std::numeric_limits<std::int32_t>::max());
        run(c.add, 1);
        EXPECT_EQ(run(c.get), rt::Value(std::numeric_limits<std::int32_t>::min())) << c.get;
    }
    run("setHealth", 1.5);
    run("addHealth", 0.25);
    EXPECT_DOUBLE_EQ(screen->health, 1.75);

    // Type names are lower-cased; anything unknown is the player.
    const std::pair<const char*, std::shared_ptr<flixel::FlxSpriteGroup>> groups[] = {
        {"Opponent", screen->dadGroup}, {"dad", screen->dadGroup},       {"GF", screen->gfGroup},
        {"girlfriend", screen->gfGroup}, {"bf", screen->boyfriendGroup}, {"", screen->boyfriendGroup}};
    // Rises by one with each entry, from 101 to 106. Two names share each group, so a fixed value
    // would let the second name pass on what the first had set.
    double y = 100;
    for (const auto& [type, group] : groups) {
        run("setCharacterX", type, 321.5);
        run("setCharacterY", type, ++y);
        // The position is that of the whole group, read straight from the screen and not through
        // the script.
        EXPECT_DOUBLE_EQ(group->x, 321.5) << type;
        EXPECT_EQ(run("getCharacterY", type), rt::Value(y)) << type;
    }
    // Dancing without a girlfriend does nothing.
    screen->gf = nullptr;
    run("characterDance", "gf");

    for (const char* flow : {"triggerEvent", "restartSong"}) EXPECT_EQ(run(flow, "x"), rt::Value(true)) << flow;
}

TEST_F(TunekoLuaGameplayTest, DialogueAndVideoFilesThatAreMissingOrEmpty) {
    start();
    script->set("luaDebugMode", true);
    // Lines from loading the script are removed so that the counts below cover the one call.
    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(run("startDialogue", "nothing"), rt::Value(false));
    auto lines = debugLines(screen);
    ASSERT_EQ(lines.size(), 2u);
    // Newest first: the path is announced before the failure is found, so it stands second.
    EXPECT_EQ(lines[0], "startDialogue: Dialogue file not found");
    EXPECT_EQ(lines[1].rfind("startDialogue: Trying to load dialogue: ", 0), 0u);
    // Only the end of the path is checked, since no particular folder is promised for a file that
    // was not found.
    EXPECT_NE(lines[1].find("data/tutorial/nothing.json"), std::string::npos);

    // The mod's file is found first; one without lines is badly formatted and starts nothing.
    write("data/tutorial/empty.json", R"({"dialogue": []})");
    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(run("startDialogue", "empty"), rt::Value(false));
    lines = debugLines(screen);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "startDialogue: Your dialogue file is badly formatted!");
    EXPECT_EQ(lines[1], "startDialogue: Trying to load dialogue: " + modFolder() + "/data/tutorial/empty.json");

    screen->luaDebugGroup->members.clear();
    EXPECT_EQ(run("startVideo", "noVideo"), rt::Value(false));
    EXPECT_EQ(debugLines(screen), std::vector<std::string>{"startVideo: Video file not found: noVideo"});
}

TEST_F(TunekoLuaGameplayTest, ExitSongLeavesForFreePlayAndClearsCharting) {
    start();
    // Set by hand so that the check after the call shows it being cleared; with story mode off the
    // exit leads to free play.
    PlayState::chartingMode = true;
    PlayState::isStoryMode = false;
    EXPECT_EQ(run("exitSong", true), rt::Value(true));
    EXPECT_FALSE(PlayState::chartingMode);
    // True as soon as the call returns, while the new state is there only after some frames.
    EXPECT_TRUE(screen->transitioning);
    step(3);
    EXPECT_EQ(rt::getClassName(rt::Value(flixel::FlxG::state())), "FreeplayState");
}

TEST_F(TunekoLuaGameplayTest, ControlsByActionName) {
    PlayerSettings::init();
    start();
    constexpr int A = 65, SPACE = 32;
    // The rows are one continuous run and not separate cases: a key pressed in one row stays down
    // until a later row releases it, so their order matters.
    struct Frame {
        int down;  // key pressed before the frame; -1 none
        int up;    // key released before the frame; -1 none
        bool frame;  // a frame runs before the read
        const char* function;
        const char* name;
        bool expected;
    };
    // A goes down and "left" is just pressed; "LEFT" in the same frame is false, as action names
    // are matched by case. A frame later the key is held but no longer just pressed, then it is
    // released. SPACE answers to "space" but not to "accept" here, and an unknown name reads
    // false.
    const Frame frames[] = {
        {A, -1, true, "keyJustPressed", "left", true},    {-1, -1, false, "keyJustPressed", "LEFT", false},
        {-1, -1, true, "keyPressed", "left", true},       {-1, -1, false, "keyJustPressed", "left", false},
        {-1, A, true, "keyReleased", "left", true},       {SPACE, -1, true, "keyPressed", "space", true},
        {-1, -1, false, "keyPressed", "accept", false},   {-1, -1, false, "keyReleased", "nothing", false},
    };
    for (const Frame& f : frames) {
        if (f.down >= 0) keyDown(f.down);
        if (f.up >= 0) keyUp(f.up);
        // Without a frame the read sees the same input state as the row before, which lets several
        // questions be asked about one frame.
        if (f.frame) step();
        EXPECT_EQ(run(f.function, f.name), rt::Value(f.expected)) << f.function << " " << f.name;
    }
    // A controller that is not there reads 0 and false.
    for (int id : {-1, 7}) {
        EXPECT_EQ(run("gamepadAnalogX", id), rt::Value(0.0));
        EXPECT_EQ(run("gamepadPressed", id, "A"), rt::Value(false));
    }
}

}  // namespace
