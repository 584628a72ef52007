#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/flixel/FlxG.h"
#include "platform/llua/Watchdog.h"
#include "source/gameplay/PlayState.h"
#include "source/song/Conductor.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScriptLimitsFixture.h"

namespace {

using testsupport::LogCapture;
using testsupport::ScriptLimitsFixture;

// A hostile script of a mod, the hook it is stopped in and the start of the reason given.
struct Hostile {
    const char* name;
    const char* code;
    const char* hook;
    const char* reason;
};

const char* const kTime = "script ran longer than";
const char* const kMemory = "not enough memory";

const Hostile kHostile[] = {
    {"TopLevelLoop", "while true do end", "(top level)", kTime},
    {"OnCreateLoop", "function onCreate() while true do end end", "onCreate", kTime},
    {"OnUpdateLoop", "function onUpdate() while true do end end", "onUpdate", kTime},
    {"CountingLoop", "function onUpdate() local i = 0 while true do i = i + 1 end end", "onUpdate", kTime},
    {"LoopAfterJitOn", "function onUpdate() jit.on() local t = {} for i = 1, 1e12 do t[1] = i end end", "onUpdate",
     kTime},
    {"CoroutineLoop", "function onUpdate() coroutine.resume(coroutine.create(function() while true do end end)) end",
     "onUpdate", kTime},
    {"WrappedCoroutineLoop", "function onUpdate() coroutine.wrap(function() while true do end end)() end", "onUpdate",
     kTime},
    {"LoopThatCatchesTheStop", "function onUpdate() while true do pcall(function() while true do end end) end end",
     "onUpdate", kTime},
    {"LoopingErrorHandler",
     "function onUpdate() while true do xpcall(function() while true do end end, function() while true do end end) end "
     "end",
     "onUpdate", kTime},
    {"LoopAroundHostCalls", "function onUpdate() while true do getProperty('health') end end", "onUpdate", kTime},
    {"Snippet", "function onUpdate() runHaxeCode('while (true) {}') end", "onUpdate",
     "runHaxeCode: Snippet ran longer than"},
    {"SnippetThatCatches",
     "function onUpdate() runHaxeCode('while (true) { try { while (true) {} } catch (e:Dynamic) {} }') end", "onUpdate",
     "runHaxeCode: Snippet ran longer than"},
    {"SnippetCallsFanningOut",
     "function onUpdate() runHaxeCode('function f(n) { if (n > 0) { f(n - 1); f(n - 1); } } f(60);') end", "onUpdate",
     "runHaxeCode: Snippet ran longer than"},
    {"GrowingTable", "function onCreate() local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end end",
     "onCreate", kMemory},
    {"GrowingArray", "function onUpdate() local t = {} local i = 0 while true do i = i + 1 t[i] = i end end",
     "onUpdate", kMemory},
    {"GrowingString", "function onCreate() local s = 'x' while true do s = s .. s end end", "onCreate", kMemory},
    {"GrowthThatCatchesTheError",
     "keep = {} function onCreate() while true do pcall(function() local i = #keep while true do i = i + 1 keep[i] = i "
     "end end) end end",
     "onCreate", kMemory},
    {"HookCallingItself", "function onUpdate() callOnLuas('onUpdate', {}, false, false) end", "onUpdate",
     "script calls nested deeper than"},
    {"HookCallingItselfTwice",
     "function onUpdate() callOnLuas('onUpdate', {}, false, false) callOnLuas('onUpdate', {}, false, false) end",
     "onUpdate", "script calls nested deeper than"},
    {"ScriptCallingItself", "function onUpdate() callScript(scriptName, 'onUpdate') end", "onUpdate",
     "script calls nested deeper than"},
    {"NestedResumes", "function onCreate() local function f() coroutine.resume(coroutine.create(f)) end f() end",
     "onCreate", "coroutines nested deeper than"},
    {"NestedGsubs", "function onCreate() local function f(s) return (s:gsub('.', f)) end f('a') end", "onCreate",
     "string.gsub calls nested deeper than"},
    {"NestedWraps", "function onCreate() local function f() coroutine.wrap(f)() end f() end", "onCreate",
     "coroutines nested deeper than"},
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class ScriptLimitsTest : public ScriptLimitsFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    std::shared_ptr<PlayState> song() { return play(makeChart({{}, {}, {}, {}})); }

    // The next frames run: the song clock moves and the screen stays.
    void expectTheGamePlaysOn(const std::shared_ptr<PlayState>& screen) {
        const double before = Conductor::songPosition;
        step(30);
        EXPECT_GT(Conductor::songPosition, before);
        EXPECT_EQ(flixel::FlxG::state(), screen);
    }
};

TEST_P(ScriptLimitsTest, AHostileScriptIsStoppedAndClosedAndTheGamePlaysOn) {
    const Hostile& h = GetParam();
    // A case stopped by another limit gets time enough that a loaded machine never reaches the
    // time limit first.
    if (std::string_view(h.reason).find("longer than") == std::string_view::npos) llua::limits().callSeconds = 20;
    LogCapture log;
    const std::string path = write("luascripts/hostile.lua", h.code);
    auto screen = song();
    step(3);
    const std::string error = "LUA: [" + path + "] " + h.hook + " stopped: " + h.reason;
    EXPECT_EQ(log.count(error), 1) << error;
    const TunekoLuaRef script = scriptNamed(screen, path);
    EXPECT_TRUE(!script || !script->lua) << "the script is closed";
    expectTheGamePlaysOn(screen);
    EXPECT_EQ(log.count(error), 1) << "one error";
}

INSTANTIATE_TEST_SUITE_P(Hostile, ScriptLimitsTest, ::testing::ValuesIn(kHostile),
                         [](const auto& p) { return std::string(p.param.name); });

class ScriptLimitEdgeTest : public ScriptLimitsFixture {
protected:
    std::shared_ptr<PlayState> song() { return play(makeChart({{}, {}, {}, {}})); }
};

TEST_F(ScriptLimitEdgeTest, AScriptAddingItselfStopsAtTheNestingLimitWithOneError) {
    LogCapture log;
    const std::string path = write("luascripts/again.lua", "function onCreate() addLuaScript(scriptName, true) end");
    auto screen = song();
    int running = 0;
    for (const rt::Value& v : *screen->luaArray)
        if (auto s = v.asObjectOf<TunekoLua>(); s && s->scriptName == path && s->lua) ++running;
    EXPECT_EQ(running, kMaxScriptNesting);
    EXPECT_EQ(log.count("not loaded: scripts added inside one another deeper than"), 1);
    const double before = Conductor::songPosition;
    step(30);
    EXPECT_GT(Conductor::songPosition, before);
}

TEST_F(ScriptLimitEdgeTest, NestedScriptCallsStopOnePastTheDepthLimit) {
    LogCapture log;
    const std::string path = write(
        "luascripts/deep.lua",
        "function onDeep(n) reached = reached + 1 if n > 1 then callOnLuas('onDeep', {n - 1}, false, false) end end\n"
        "function go(n) reached = 0 onDeep(n) return reached end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    // The test's own call is the outermost.
    EXPECT_EQ(script->call("go", {llua::kMaxCallDepth}), rt::Value(llua::kMaxCallDepth));
    EXPECT_TRUE(script->lua);
    EXPECT_EQ(log.count("stopped"), 0);
    script->call("go", {llua::kMaxCallDepth + 1});
    EXPECT_FALSE(script->lua);
    EXPECT_EQ(log.count("onDeep stopped: script calls nested deeper than 64"), 1);
    step(5);
}

TEST_F(ScriptLimitEdgeTest, NestedResumesStopOnePastTheDepthLimit) {
    LogCapture log;
    const std::string path = write("luascripts/resume.lua",
                                   "function nest(n)\n"
                                   "  local depth = 0\n"
                                   "  local function f(k)\n"
                                   "    depth = depth + 1\n"
                                   "    if k > 1 then assert(coroutine.resume(coroutine.create(f), k - 1)) end\n"
                                   "  end\n"
                                   "  assert(coroutine.resume(coroutine.create(f), n))\n"
                                   "  return depth\n"
                                   "end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    EXPECT_EQ(script->call("nest", {llua::kMaxResumeDepth}), rt::Value(llua::kMaxResumeDepth));
    EXPECT_TRUE(script->lua);
    script->call("nest", {llua::kMaxResumeDepth + 1});
    EXPECT_FALSE(script->lua);
    EXPECT_EQ(log.count("nest stopped: coroutines nested deeper than 128"), 1);
}

TEST_F(ScriptLimitEdgeTest, ScriptsWithinTheLimitsRunAsBefore) {
    // A loop shorter than the time limit, a heap well under the memory limit, a coroutine that
    // yields across pcall, and an error caught by pcall: all as Lua has them.
    const std::string path =
        write("luascripts/fine.lua",
              "function work()\n"
              "  local t, sum = {}, 0\n"
              "  for i = 1, 100000 do t[i] = i; sum = sum + i end\n"
              "  local co = coroutine.wrap(function() pcall(function() coroutine.yield(1) end) return 2 end)\n"
              "  local a, b = co(), co()\n"
              "  local ok, err = pcall(error, 'caught', 0)\n"
              "  return sum .. ' ' .. a .. b .. ' ' .. tostring(ok) .. ' ' .. err\n"
              "end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    EXPECT_EQ(script->call("work"), rt::Value("5000050000 12 false caught"));
    EXPECT_TRUE(script->lua);
    EXPECT_LT(llua::memoryUsed(script->lua), kMemoryBytes);
}

TEST_F(ScriptLimitEdgeTest, AScriptCannotGiveAnythingAFinalizer) {
    // Finalizers run with hooks off, so none may loop: the screen ends without hanging.
    const std::string path =
        write("luascripts/gc.lua",
              "function try()\n"
              "  local made = newproxy ~= nil\n"
              "  local ok = pcall(function() getmetatable(io.stdout).__gc = function() while true do end end end)\n"
              "  return tostring(made) .. ' ' .. tostring(ok)\n"
              "end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    EXPECT_EQ(script->call("try"), rt::Value("false false"));
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    step(2);
}

TEST_F(ScriptLimitEdgeTest, HugeTextsAreCutBeforeTheyAreShownAndHugeSnippetsRefused) {
    llua::limits().memoryBytes = std::size_t{1} << 30;
    LogCapture log;
    const std::string path = write("luascripts/huge.lua",
                                   "big = string.rep('ab', 32 * 1024 * 1024)\n"
                                   "function show()\n"
                                   "  debugPrint(big)\n"
                                   "  makeLuaText('huge', big, 0, 0, 0)\n"
                                   "  addLuaText('huge')\n"
                                   "  setTextString('huge', big .. 'x')\n"
                                   "  runHaxeCode(big)\n"
                                   "  runHaxeCode(string.rep(' ', 1024 * 1024) .. 'return 5;')\n"
                                   "  return runHaxeCode(string.rep(' ', 1024 * 1024 - 9) .. 'return 5;')\n"
                                   "end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    log.clear();
    // A snippet of exactly the longest length runs.
    EXPECT_EQ(script->call("show"), rt::Value(5));
    EXPECT_TRUE(script->lua);
    const auto lines = debugLines(screen);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().size(), flixel::FlxText::kMaxTextBytes);
    auto text = screen->modchartTexts->get("huge").asObjectOf<flixel::FlxText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text.get().size(), flixel::FlxText::kMaxTextBytes);
    EXPECT_EQ(log.count("refused: longer than 1048576 bytes"), 2);
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), flixel::FlxText::kMaxTextBytes + 256);
    step(5);
}

TEST_F(ScriptLimitEdgeTest, AHeapUnderTheLimitIsKeptAndOnePastItStops) {
    llua::limits().callSeconds = 20;
    LogCapture log;
    // string.rep holds its buffer and the string at once: twice [mb] at its peak.
    const std::string path = write(
        "luascripts/heap.lua", "function grow(mb) kept = string.rep('x', mb * 1024 * 1024) return #kept / 1048576 end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    EXPECT_EQ(script->call("grow", {6}), rt::Value(6));
    EXPECT_GT(llua::memoryUsed(script->lua), std::size_t{6} << 20);
    EXPECT_TRUE(script->lua);
    script->call("grow", {9});
    EXPECT_FALSE(script->lua);
    EXPECT_EQ(log.count("grow stopped: not enough memory (a script's heap is limited to 16 MB)"), 1);
}

TEST_F(ScriptLimitEdgeTest, NestedGsubsStopOnePastTheDepthLimit) {
    LogCapture log;
    // nest(n) runs n string.gsub calls inside one another.
    const std::string path = write("luascripts/gsub.lua",
                                   "function nest(n)\n"
                                   "  local depth = 0\n"
                                   "  local function f(k)\n"
                                   "    depth = depth + 1\n"
                                   "    if k > 1 then ('a'):gsub('.', function() f(k - 1) end) end\n"
                                   "  end\n"
                                   "  ('a'):gsub('.', function() f(n) end)\n"
                                   "  return depth\n"
                                   "end");
    auto screen = song();
    const TunekoLuaRef script = scriptNamed(screen, path);
    ASSERT_TRUE(script && script->lua);
    EXPECT_EQ(script->call("nest", {llua::kMaxGsubDepth}), rt::Value(llua::kMaxGsubDepth));
    EXPECT_TRUE(script->lua);
    script->call("nest", {llua::kMaxGsubDepth + 1});
    EXPECT_FALSE(script->lua);
    EXPECT_EQ(log.count("nest stopped: string.gsub calls nested deeper than 128"), 1);
}

}  // namespace
