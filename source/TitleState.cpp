/*
 * Starts the game's shared services when the title screen opens: asset memory and mods, sound
 * keys, player settings, the save with preferences and scores, then Discord. create may leave
 * early for FlashingState, and a create after that screen was left carries on past that point. The
 * statics and reset() expand from one macro list, so a static added there gets both its definition
 * and its reset value.
 */
#include "source/TitleState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/lime/app/Application.h"
#include "source/ClientPrefs.h"
#include "source/DiscordClient.h"
#include "source/FlashingState.h"
#include "source/Highscore.h"
#include "source/Paths.h"
#include "source/PlayerSettings.h"
#include "source/WeekData.h"

namespace {
// FlxKey codes, written out so the statics need no other static at start-up.
constexpr int ZERO = 48, NUMPADMINUS = 109, MINUS = 189, NUMPADPLUS = 107, PLUS = 187;
}  // namespace

// The title screen's statics with their built-in values: defined from this list, and reset() restores it.
#define TITLE_STATE_STATICS(X)                                                  \
    X(std::vector<int>, muteKeys, (std::vector<int>{ZERO}))                     \
    X(std::vector<int>, volumeDownKeys, (std::vector<int>{NUMPADMINUS, MINUS})) \
    X(std::vector<int>, volumeUpKeys, (std::vector<int>{NUMPADPLUS, PLUS}))     \
    X(std::string, updateVersion, std::string())
// The list's values sit in parentheses because the preprocessor splits on the comma inside
// {NUMPADMINUS, MINUS}; bare braces would pass too many arguments.
#define TITLE_STATE_STATICS_DEFINE(Type, name, value) Type TitleState::name = value;
TITLE_STATE_STATICS(TITLE_STATE_STATICS_DEFINE)
#undef TITLE_STATE_STATICS_DEFINE

void TitleState::reset() {
#define TITLE_STATE_STATICS_RESET(Type, name, value) name = value;
    TITLE_STATE_STATICS(TITLE_STATE_STATICS_RESET)
#undef TITLE_STATE_STATICS_RESET
}

void TitleState::create() {
    using flixel::FlxG;
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    Paths::pushGlobalMods();
    WeekData::loadTheFirstEnabledMod();

    if (FlxG::sound) {
        FlxG::sound->muteKeys = muteKeys;
        FlxG::sound->volumeDownKeys = volumeDownKeys;
        FlxG::sound->volumeUpKeys = volumeUpKeys;
    }
    PlayerSettings::init();

    MusicBeatState::create();

    if (!FlxG::save) FlxG::save = std::make_shared<flixel::FlxSave>();
    // The save must be bound before its data is tested for "flashing" below.
    FlxG::save->bind("tuneko");
    ClientPrefs::loadPrefs();
    Highscore::load();

    // Goes to FlashingState while no "flashing" value is saved. leftState breaks the loop: once it
    // is set, create goes on even if the value is still null.
    if (FlxG::save->data && FlxG::save->data->get("flashing").isNull() && !FlashingState::leftState) {
        flixel::FlxTransitionableState::skipNextTransIn = true;
        flixel::FlxTransitionableState::skipNextTransOut = true;
        MusicBeatState::switchState(std::make_shared<FlashingState>());
        // Discord is not started on this path; that is left to a later create.
        return;
    }
    if (!DiscordClient::isInitialized) {
        // The exit hook is added under the same check, so a create that finds the client already
        // initialized does not add a second shutdown.
        DiscordClient::initialize();
        if (auto* app = lime::Application::current())
            app->onExit.push_back([](lime::ExitEvent&) { DiscordClient::shutdown(); });
    }
    // SEAM(title intro): the title screen's intro, its music and its menus start here.
}

#include "runtime/reflect/ClassBuilder.h"

void TitleState::reflect(rt::ClassBuilder<TitleState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .field("mustUpdate", &TitleState::mustUpdate)
        .staticField("muteKeys", &TitleState::muteKeys)
        .staticField("volumeDownKeys", &TitleState::volumeDownKeys)
        .staticField("volumeUpKeys", &TitleState::volumeUpKeys)
        .staticField("updateVersion", &TitleState::updateVersion);
}
