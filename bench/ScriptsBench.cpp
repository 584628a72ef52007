// Script hosting cost on a live gameplay screen from the run folder's built-in content:
// - one frame's onUpdate through PlayState.callOnLuas over 20 scripts whose onUpdate is empty,
//   against a bare lua_getglobal + lua_pcall loop over the same 20 states;
// - the same frame with the script watchdog (llua/Watchdog.h) against 20 scripts opened with it
//   off (which keeps their JIT compiler on) and 20 opened with it off and the JIT turned off by
//   hand, in alternating rounds: the median of each and the ratios, the first of which is the
//   cost of the watchdog's own checks;
// - getProperty and setProperty called from Lua on dotted paths and a `variables` entry,
//   against an empty host function called the same way.
// - debugPrint, makeLuaText and runHaxeCode given a 64 MB string (cut or refused before any
//   layout or parsing).
// Prints the cost per call and the ratios. Run by hand from build/run:
//   ../bench/bench_scripts [iterations, default 20000]
#include <fmt/format.h>
#include <lua.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchScreen.h"
#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/llua/LuaHelper.h"
#include "platform/llua/Watchdog.h"
#include "source/shell/GameClasses.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"

namespace {

using Clock = std::chrono::steady_clock;

double nsSince(Clock::time_point t0, int calls) {
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / calls;
}

const char* kScript = R"(
function onUpdate(elapsed) end
function getLoop(n, path) for i = 1, n do getProperty(path) end end
function setLoop(n, path) for i = 1, n do setProperty(path, 1) end end
function emptyLoop(n) for i = 1, n do emptyHost('x') end end
function hugePrint() debugPrint(huge) end
function hugeText() makeLuaText('huge', huge, 0, 0, 0) end
function hugeSnippet() runHaxeCode(huge) end
)";

}  // namespace

int main(int argc, char** argv) {
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    platform::registerClasses();
    registerGameClasses();
    flixel::GameHost host;
    auto screen = bench::openScriptBenchScreen(host);
    if (!screen) return 1;
    const std::string folder = "mods/bench-scripts-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::vector<TunekoLuaRef> scripts;
    for (int i = 0; i < 20; ++i) {
        const std::string path = folder + "/s" + std::to_string(i) + ".lua";
        std::ofstream(path) << kScript;
        scripts.push_back(screen->loadLuaScript(path));
    }
    // The same 20 scripts opened with the watchdog off, kept in a list of their own; and 20 more
    // with the watchdog off and the JIT compiler turned off by hand, as the watchdog has it, so
    // that the two differ in the watchdog's checks alone.
    const rt::ArrayRef watched = screen->luaArray;
    const rt::ArrayRef unwatched = std::make_shared<rt::Array>();
    const rt::ArrayRef interpreted = std::make_shared<rt::Array>();
    llua::limits().watchdog = false;
    for (const rt::ArrayRef& list : {unwatched, interpreted}) {
        screen->luaArray = list;
        for (int i = 0; i < 20; ++i) {
            auto script = screen->loadLuaScript(folder + "/s" + std::to_string(i) + ".lua");
            if (list == interpreted && script && script->lua)
                luaJIT_setmode(script->lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
        }
    }
    llua::limits().watchdog = true;
    screen->luaArray = watched;
    std::filesystem::remove_all(folder);

    // Hook dispatch.
    const rt::Array args{rt::Value(0.016)};
    auto t0 = Clock::now();
    for (int i = 0; i < iterations; ++i) screen->callOnLuas("onUpdate", args);
    const double dispatch = nsSince(t0, iterations);
    t0 = Clock::now();
    for (int i = 0; i < iterations; ++i)
        for (const auto& s : scripts) {
            lua_State* L = s->lua;
            lua_getglobal(L, "onUpdate");
            lua_pushnumber(L, 0.016);
            lua_pcall(L, 1, 1, 0);
            lua_pop(L, 1);
        }
    const double bare = nsSince(t0, iterations);
    fmt::print("onUpdate over 20 scripts: callOnLuas {:.0f} ns per frame, bare loop {:.0f} ns, ratio {:.2f}\n",
               dispatch, bare, dispatch / bare);

    // The watchdog's cost: alternating rounds over the three lists of 20 scripts.
    const int rounds = 21;
    const int perRound = std::max(1, iterations / 10);
    const rt::ArrayRef lists[] = {watched, unwatched, interpreted};
    std::vector<double> frameTimes[3];
    for (int r = 0; r < rounds * 3; ++r) {
        screen->luaArray = lists[r % 3];
        const auto begin = Clock::now();
        for (int i = 0; i < perRound; ++i) screen->callOnLuas("onUpdate", args);
        frameTimes[r % 3].push_back(nsSince(begin, perRound));
    }
    screen->luaArray = watched;
    const double medianOn = bench::median(frameTimes[0]), medianOff = bench::median(frameTimes[1]);
    const double medianOffInterpreted = bench::median(frameTimes[2]);
    fmt::print(
        "watchdog: onUpdate over 20 scripts {:.0f} ns per frame with it, {:.0f} ns without (JIT on), {:.0f} ns "
        "without (JIT off as well; medians of {} rounds of {} frames), ratio {:.3f} against the JIT-off states "
        "({:.3f} against the JIT-on ones)\n",
        medianOn, medianOff, medianOffInterpreted, rounds, perRound, medianOn / medianOffInterpreted,
        medianOn / medianOff);

    // Property access from Lua.
    lua_State* L = scripts[0]->lua;
    llua::Lua_helper::add_callback(L, "emptyHost", [](lua_State*, std::span<const rt::Value>) { return rt::Value(); });
    screen->variables->set("benchVar", 1);
    auto loop = [&](const char* function, const char* path) {
        const auto begin = Clock::now();
        scripts[0]->call(function, path ? rt::Array{rt::Value(iterations), rt::Value(path)} : rt::Array{rt::Value(iterations)});
        return nsSince(begin, iterations);
    };
    const double empty = loop("emptyLoop", nullptr);
    fmt::print("empty host function: {:.0f} ns per call\n", empty);
    for (const char* path : {"boyfriend.scale.x", "strumLineNotes.members[2].x", "benchVar"}) {
        const double get = loop("getLoop", path);
        const double set = loop("setLoop", path);
        fmt::print("{}: getProperty {:.0f} ns ({:.2f}x empty), setProperty {:.0f} ns ({:.2f}x empty)\n", path, get,
                   get / empty, set, set / empty);
    }

    // Huge texts: the 64 MB string is made once, outside the timed calls.
    scripts[0]->set("huge", rt::Value(std::string(std::size_t{64} << 20, 'w')));
    for (const char* function : {"hugePrint", "hugeText", "hugeSnippet"}) {
        std::vector<double> times;
        for (int r = 0; r < 5; ++r) {
            const auto begin = Clock::now();
            scripts[0]->call(function);
            times.push_back(nsSince(begin, 1) / 1e6);
        }
        fmt::print("{} of a 64 MB string: {:.2f} ms (median of 5)\n", function, bench::median(times));
    }
    return 0;
}
