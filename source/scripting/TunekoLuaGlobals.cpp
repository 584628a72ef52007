// The globals every script sees from its onCreate on, published once in a fixed order when the
// script has loaded: the hook results, the song, the difficulty and the week, the settings, the
// modifiers, the default positions and placeholders for the live values that the gameplay
// screen keeps up to date during play.
#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/MainMenuState.h"
#include "source/scripting/TunekoLua.h"
#include "source/song/WeekData.h"

namespace {

// The chart's entry [key] as stored (null without a chart).
rt::Value chartValue(const char* key) { return PlayState::SONG ? PlayState::SONG->get(key) : rt::Value(); }

// Entry [index] of [list]; null outside it.
rt::Value entryAt(const rt::ArrayRef& list, std::int32_t index) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return rt::Value();
    return (*list)[static_cast<std::size_t>(index)];
}

// A name as a song path; a missing name has no path.
rt::Value songPathOf(const rt::Value& name) {
    if (name.isNull()) return rt::Value();
    return rt::Value(Paths::formatToSongPath(rt::toText(name)));
}

// The text [s] without leading and trailing blanks.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void TunekoLua::publishGlobals() {
    const auto& screen = PlayState::instance;
    set("Function_StopLua", Function_StopLua);
    set("Function_Stop", Function_Stop);
    set("Function_Continue", Function_Continue);
    set("luaDebugMode", false);
    set("luaDeprecatedWarnings", true);
    set("inChartEditor", false);

    set("curBpm", Conductor::bpm);
    set("bpm", chartValue("bpm"));
    set("scrollSpeed", chartValue("speed"));
    set("crochet", Conductor::crochet);
    set("stepCrochet", Conductor::stepCrochet);
    // The track the engine holds now: before the song starts that is still the previous music.
    const auto music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr;
    set("songLength", music ? music->getLength() : 0.0);
    set("songName", chartValue("song"));
    set("songPath", songPathOf(chartValue("song")));
    set("startedCountdown", false);
    set("curStage", chartValue("stage"));

    set("isStoryMode", PlayState::isStoryMode);
    set("difficulty", PlayState::storyDifficulty);
    const rt::Value difficultyName = entryAt(CoolUtil::difficulties, PlayState::storyDifficulty);
    set("difficultyName", difficultyName);
    set("difficultyPath", songPathOf(difficultyName));
    set("weekRaw", PlayState::storyWeek);
    set("week", entryAt(WeekData::weeksList, PlayState::storyWeek));
    set("seenCutscene", PlayState::seenCutscene);

    set("cameraX", 0);
    set("cameraY", 0);
    set("screenWidth", flixel::FlxG::width);
    set("screenHeight", flixel::FlxG::height);

    set("curBeat", 0);
    set("curStep", 0);
    set("curDecBeat", 0);
    set("curDecStep", 0);
    set("score", 0);
    set("misses", 0);
    set("hits", 0);
    set("rating", 0);
    set("ratingName", "");
    set("ratingFC", "");
    set("version", trimmed(MainMenuState::vexorEngineVersion));
    set("inGameOver", false);
    set("mustHitSection", false);
    set("altAnim", false);
    set("gfSection", false);

    set("healthGainMult", screen ? rt::Value(screen->healthGain) : rt::Value());
    set("healthLossMult", screen ? rt::Value(screen->healthLoss) : rt::Value());
    set("playbackRate", screen ? rt::Value(screen->playbackRate) : rt::Value());
    set("instakillOnMiss", screen ? rt::Value(screen->instakillOnMiss) : rt::Value());
    set("botPlay", screen ? rt::Value(screen->cpuControlled) : rt::Value());
    set("practice", screen ? rt::Value(screen->practiceMode) : rt::Value());

    for (int i = 0; i < 4; ++i) {
        const std::string lane = std::to_string(i);
        set("defaultPlayerStrumX" + lane, 0);
        set("defaultPlayerStrumY" + lane, 0);
        set("defaultOpponentStrumX" + lane, 0);
        set("defaultOpponentStrumY" + lane, 0);
    }

    set("defaultBoyfriendX", screen ? rt::Value(screen->BF_X) : rt::Value());
    set("defaultBoyfriendY", screen ? rt::Value(screen->BF_Y) : rt::Value());
    set("defaultOpponentX", screen ? rt::Value(screen->DAD_X) : rt::Value());
    set("defaultOpponentY", screen ? rt::Value(screen->DAD_Y) : rt::Value());
    set("defaultGirlfriendX", screen ? rt::Value(screen->GF_X) : rt::Value());
    set("defaultGirlfriendY", screen ? rt::Value(screen->GF_Y) : rt::Value());

    set("boyfriendName", chartValue("player1"));
    set("dadName", chartValue("player2"));
    set("gfName", chartValue("gfVersion"));

    set("downscroll", ClientPrefs::downScroll);
    set("middlescroll", ClientPrefs::middleScroll);
    set("framerate", ClientPrefs::framerate);
    set("ghostTapping", ClientPrefs::ghostTapping);
    set("hideHud", ClientPrefs::hideHud);
    set("timeBarType", ClientPrefs::timeBarType);
    set("scoreZoom", ClientPrefs::scoreZoom);
    set("cameraZoomOnBeat", ClientPrefs::camZooms);
    set("flashingLights", ClientPrefs::flashing);
    set("noteOffset", ClientPrefs::noteOffset);
    set("healthBarAlpha", ClientPrefs::healthBarAlpha);
    set("noResetButton", ClientPrefs::noReset);
    set("lowQuality", ClientPrefs::lowQuality);
    set("shadersEnabled", ClientPrefs::shaders);
    set("scriptName", scriptName);
    set("currentModDirectory", Paths::currentModDirectory);
    set("buildTarget", "windows");
}
