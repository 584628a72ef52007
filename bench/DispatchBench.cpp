// Hook dispatch on a headless gameplay screen from the run folder's built-in content, 20
// scripts whose hooks are empty, against a bare C loop in the same LuaJIT states:
// - onUpdate: PlayState.callOnLuas("onUpdate", {elapsed}) against lua_getglobal, a pushed
//   number and lua_pcall in each state;
// - onBeatHit as a beat makes it: setOnLuas("curBeat", n) then callOnLuas("onBeatHit"), against
//   setting the global and calling the function in each state (and, for the issue's other
//   reading, against the bare call alone without the global).
// The four measures run in alternating rounds in one process; each prints the median cost of a
// frame (all 20 scripts) and the ratio of the medians. Run by hand from build/run:
//   ../bench/bench_dispatch [frames per round, default 500] [rounds, default 101]
#include <fmt/format.h>
#include <lua.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchScreen.h"
#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/GameHost.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "source/shell/GameClasses.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* kScript = R"(
function onUpdate(elapsed) end
function onBeatHit() end
)";

struct Measure {
    const char* name;
    std::function<void(int frame)> frame;
    std::vector<double> microseconds;
};

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 101;
    platform::registerClasses();
    registerGameClasses();
    flixel::GameHost host;
    auto screen = bench::openScriptBenchScreen(host);
    if (!screen) return 1;
    const std::string folder = "mods/bench-dispatch-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::vector<lua_State*> states;
    for (int i = 0; i < 20; ++i) {
        const std::string path = folder + "/s" + std::to_string(i) + ".lua";
        std::ofstream(path) << kScript;
        if (auto script = screen->loadLuaScript(path); script && script->lua) states.push_back(script->lua);
    }
    std::filesystem::remove_all(folder);
    if (states.size() != 20) {
        fmt::print("only {} of 20 scripts loaded\n", states.size());
        return 1;
    }

    const rt::Array updateArgs{rt::Value(0.016)};
    std::vector<Measure> measures{
        {"onUpdate, game", [&](int) { screen->callOnLuas("onUpdate", updateArgs); }, {}},
        {"onUpdate, bare",
         [&](int) {
             for (lua_State* L : states) {
                 lua_getglobal(L, "onUpdate");
                 lua_pushnumber(L, 0.016);
                 lua_pcall(L, 1, 1, 0);
                 lua_pop(L, 1);
             }
         },
         {}},
        {"onBeatHit, game",
         [&](int frame) {
             screen->setOnLuas("curBeat", frame);
             screen->callOnLuas("onBeatHit", {});
         },
         {}},
        {"onBeatHit, bare",
         [&](int frame) {
             for (lua_State* L : states) {
                 lua_pushinteger(L, frame);
                 lua_setglobal(L, "curBeat");
                 lua_getglobal(L, "onBeatHit");
                 lua_pcall(L, 0, 1, 0);
                 lua_pop(L, 1);
             }
         },
         {}},
        {"onBeatHit, call",
         [&](int) {
             for (lua_State* L : states) {
                 lua_getglobal(L, "onBeatHit");
                 lua_pcall(L, 0, 1, 0);
                 lua_pop(L, 1);
             }
         },
         {}},
    };

    for (auto& m : measures)
        for (int f = 0; f < frames / 10 + 1; ++f) m.frame(f);  // warm-up
    for (int r = 0; r < rounds; ++r)
        for (auto& m : measures) {
            const auto begin = Clock::now();
            for (int f = 0; f < frames; ++f) m.frame(f);
            m.microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count() / frames);
        }

    for (const auto& m : measures)
        fmt::print("{:<16} {:7.3f} us a frame (median of {} rounds of {} frames)\n", m.name, bench::median(m.microseconds),
                   rounds, frames);
    const double update = bench::median(measures[0].microseconds) / bench::median(measures[1].microseconds);
    const double beat = bench::median(measures[2].microseconds) / bench::median(measures[3].microseconds);
    const double beatCall = bench::median(measures[2].microseconds) / bench::median(measures[4].microseconds);
    fmt::print("ratio onUpdate {:.2f}x, onBeatHit with its global {:.2f}x (against the bare call alone {:.2f}x)\n",
               update, beat, beatCall);
    return 0;
}
