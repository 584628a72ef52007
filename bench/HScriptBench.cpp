// The snippet runner on a loop-heavy snippet (Int and Float arithmetic, an array push and index,
// a map write, a string built every thousandth pass, a field read and write on a registered
// sprite), its parse time, and the same loop in LuaJIT with the compiler off (the sprite field
// there is a plain table field: Lua scripts reach engine objects through host functions).
// Counters: pass = seconds per loop pass.
#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <luajit.h>

#include <memory>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "source/shell/GameClasses.h"
#include "source/scripting/HScript.h"

namespace {

constexpr int kPasses = 1000000;

constexpr const char* kSnippet = R"(
var arr = [];
var map = new Map();
var s = "";
var acc = 0;
var f = 0.0;
for (i in 0...1000000) {
    acc = (acc + i * 3) % 1000003;
    f = f * 0.5 + i / 7;
    arr.push(i);
    acc += arr[i];
    map["k"] = i;
    if (i % 1000 == 0) s = "pass " + i;
    sprite.x = sprite.x + 1;
}
acc;
)";

constexpr const char* kLua = R"(
local sprite = { x = 0 }
local arr, map, s, acc, f = {}, {}, "", 0, 0.0
for i = 0, 999999 do
    acc = (acc + i * 3) % 1000003
    f = f * 0.5 + i / 7
    arr[#arr + 1] = i
    acc = acc + arr[i + 1]
    map["k"] = i
    if i % 1000 == 0 then s = "pass " .. i end
    sprite.x = sprite.x + 1
end
return acc
)";

void setUp() {
    platform::registerClasses();
    registerGameClasses();
}

void BM_HScriptLoop(benchmark::State& state) {
    setUp();
    HScript runner;
    auto sprite = std::make_shared<flixel::FlxSprite>(0, 0);
    runner.variables()->set("sprite", rt::Value(sprite));
    for (auto _ : state) benchmark::DoNotOptimize(runner.execute(kSnippet));
    state.counters["pass"] = benchmark::Counter(kPasses, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HScriptLoop)->Unit(benchmark::kMillisecond);

void BM_HScriptParse(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        HScript::parser().line = 1;
        benchmark::DoNotOptimize(HScript::parser().parseString(kSnippet));
    }
}
BENCHMARK(BM_HScriptParse)->Unit(benchmark::kMicrosecond);

void BM_LuaJitInterpreterLoop(benchmark::State& state) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    if (luaL_loadstring(L, kLua) != 0) {
        state.SkipWithError(lua_tostring(L, -1));
        lua_close(L);
        return;
    }
    const int chunk = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, chunk);
        if (lua_pcall(L, 0, 1, 0) != 0) {
            state.SkipWithError(lua_tostring(L, -1));
            break;
        }
        lua_pop(L, 1);
    }
    state.counters["pass"] = benchmark::Counter(kPasses, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    lua_close(L);
}
BENCHMARK(BM_LuaJitInterpreterLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
