/*
 * Fills a settings page from a constant table of check box rows and leaves drawing and editing to
 * the base menu. The order in the constructor matters: titles and rows first, then buildPage(),
 * which works from them.
 */
#include "source/options/GameplaySettingsSubState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

namespace options {

// Deferred selects the base constructor that builds nothing; the default one would build the page
// before its title and rows exist.
GameplaySettingsSubState::GameplaySettingsSubState() : BaseOptionsMenu(Deferred{}) {
    title = "Gameplay Settings";
    rpcTitle = "Gameplay Settings Menu";
    struct Row {
        const char* name;
        const char* description;
        const char* variable;
        bool defaultValue;
    };
    // The third column must name an existing setting exactly, since addOption() leaves out a row
    // bound to none. The last column is that setting's default.
    static constexpr Row kRows[] = {
        {"Controller Mode", "Check this if you want to play with\na controller instead of using your Keyboard.",
         "controllerMode", false},
        {"Downscroll", "If checked, notes go Down instead of Up, simple enough.", "downScroll", false},
        {"Middlescroll", "If checked, your notes get centered.", "middleScroll", false},
        {"Opponent Notes", "If unchecked, opponent notes get hidden.", "opponentStrums", true},
        {"Ghost Tapping", "If checked, you won't get misses from pressing keys\nwhile there are no notes able to be hit.",
         "ghostTapping", true},
    };
    for (const Row& r : kRows)
        addOption(std::make_shared<Option>(r.name, rt::Value(r.description), r.variable, rt::Value("bool"),
                                           rt::Value(r.defaultValue)));
    buildPage();
}

// Does nothing when the sound cannot be found.
void GameplaySettingsSubState::onChangeHitsoundVolume() {
    if (auto sound = Paths::sound("hitsound"))
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), ClientPrefs::hitsoundVolume);
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

// Makes the hitsound method callable by name.
void options::GameplaySettingsSubState::reflect(rt::ClassBuilder<GameplaySettingsSubState>& c) {
    c.base<BaseOptionsMenu>().constructor<>().method("onChangeHitsoundVolume",
                                                      &GameplaySettingsSubState::onChangeHitsoundVolume);
}
