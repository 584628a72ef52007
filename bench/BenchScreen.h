// The gameplay screen the script benchmarks call into: the built-in libraries, an empty chart of
// the tutorial, and none of the song's own scripts, so a benchmark calls only the scripts it
// loads itself. Null when the screen did not open.
#pragma once

#include <memory>

#include "bench/BenchCharts.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/lime/utils/Assets.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "source/shell/ManifestResources.h"
#include "source/shell/Paths.h"

namespace bench {

inline auto openScriptBenchScreen(flixel::GameHost& host) {
    ManifestResources::init(rt::Value());
    for (const char* library : {"default", "shared", "songs"}) lime::Assets::loadLibrary(library);
    Paths::setCurrentLevel("shared");
    PlayState::SONG = emptyChart();
    flixel::FlxTransitionableState::skipNextTransOut = true;
    flixel::FlxG::switchState(std::make_shared<PlayState>());
    host.step();
    auto screen = PlayState::instance;
    if (screen)
        for (const rt::Value& v : rt::Array(*screen->luaArray))
            if (auto script = v.asObjectOf<TunekoLua>()) screen->takeOutLuaScript(script);
    return screen;
}

}  // namespace bench
