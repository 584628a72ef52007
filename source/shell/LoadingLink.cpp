/*
 * Tries the registered loading step first and, failing that, does the switch by hand: pick the
 * folder, make it current, stop the music, change state. screen() can return null, and
 * loadAndSwitchState ignores a null screen, so the result of one can go straight into the other.
 */
#include "source/shell/LoadingLink.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/song/MusicBeatState.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"

void LoadingLink::loadAndSwitchState(const flixel::FlxStateRef& next, bool stopMusic) {
    if (!next) return;
    if (const rt::ClassInfo* loading = rt::resolveClass("LoadingState")) {
        const rt::Value args[] = {rt::Value(std::static_pointer_cast<rt::Object>(next)), rt::Value(stopMusic)};
        auto r = rt::callStatic(loading, "loadAndSwitchState", args);
        // The step has taken over the switch; going on would switch a second time.
        if (r.ok()) return;
        RT_LOG("MENUS: LoadingState.loadAndSwitchState could not be called; switching directly");
    } else {
        RT_LOG("MENUS: no LoadingState is registered; switching directly to the chart's asset folder");
    }
    // The asset folder the last chart asked for, else the shared one, as the step would pick it.
    const std::string level = StageData::forceNextDirectory && !StageData::forceNextDirectory->empty()
                                  ? *StageData::forceNextDirectory
                                  : std::string("shared");
    // Cleared once copied into level, so the request serves this switch and does not carry over to
    // the next.
    StageData::forceNextDirectory.reset();
    Paths::setCurrentLevel(level);
    if (stopMusic && flixel::FlxG::sound && flixel::FlxG::sound->music) flixel::FlxG::sound->music->stop();
    MusicBeatState::switchState(next);
}

flixel::FlxStateRef LoadingLink::screen(std::string_view className, std::string_view what) {
    if (!rt::resolveClass(className)) {
        RT_LOG("MENUS: {} ({}) is not in this build yet", what, className);
        return nullptr;
    }
    auto made = rt::createInstance(className, {});
    // A failed construction gives null with no log line here, unlike an unregistered name.
    return made.ok() ? made.value.asObjectOf<flixel::FlxState>() : nullptr;
}
