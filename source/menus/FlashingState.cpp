/*
 * Builds a black screen with the warning text and waits in update() for one answer. The answer
 * sets leftState, which closes the input branch, and then a chain of callbacks carries control on:
 * a tween for back, a flicker and a timer for accept. Both chains end in toTitle(). The base
 * update runs on each frame, answered or not.
 */
#include "source/menus/FlashingState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/effects/FlxFlicker.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"
#include "source/menus/TitleState.h"

bool FlashingState::leftState = false;

const char* const FlashingState::kWarning =
    "Hey, watch out!\n"
    "\n"
    "\t\t\tThis Mod contains some flashing lights!\n"
    "\n"
    "\t\t\tPress ENTER to disable them now or go to Options Menu.\n"
    "\n"
    "\t\t\tPress ESCAPE to ignore this message.\n"
    "\n"
    "\t\t\tYou've been warned!";

namespace {

void toTitle() { MusicBeatState::switchState(std::make_shared<TitleState>()); }

// A key for which Paths::sound() yields nothing is skipped silently, so the answer still goes
// through.
void playSound(std::string_view key) {
    if (auto sound = Paths::sound(key)) flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

}  // namespace

FlashingState::FlashingState(rt::Value transIn, rt::Value transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void FlashingState::create() {
    MusicBeatState::create();

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<std::int32_t>(0xFF000000));
    add(bg);

    warnText = std::make_shared<flixel::FlxText>(0, 0, flixel::FlxG::width, kWarning, 32);
    warnText->setFormat("VCR OSD Mono", 32, static_cast<std::int32_t>(0xFFFFFFFF), "center");
    // Centring needs the final text height, so it comes after setFormat(): with a 720 pixel screen
    // and a 400 pixel text, y is 160.
    warnText->y = (flixel::FlxG::height - warnText->height) / 2;
    add(warnText);
}

void FlashingState::update(double elapsed) {
    if (!leftState) {
        auto input = controls();
        const bool back = input && input->BACK();
        const bool accept = input && input->ACCEPT();
        if (back || accept) {
            // Set before the delayed switch starts, so further presses during the fade or flicker
            // cannot start a second one.
            leftState = true;
            flixel::FlxTransitionableState::skipNextTransIn = true;
            flixel::FlxTransitionableState::skipNextTransOut = true;
            if (back) {
                playSound("cancelMenu");
                flixel::TweenOptions options;
                // The title opens only when the one-second fade has finished.
                options.onComplete = [](flixel::FlxTween&) { toTitle(); };
                flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(warnText)),
                                        flixel::TweenTargets{{"alpha", 0}}, 1, options);
            } else {
                // The setting is changed before saveSettings(), so the save holds the new value.
                ClientPrefs::flashing = false;
                ClientPrefs::saveSettings();
                playSound("confirmMenu");
                // Blinks for one second, toggling every 0.1 s, and leaves the text hidden; the
                // timer adds 0.5 s, so the title comes about 1.5 s after the press.
                flixel::FlxFlicker::flicker(warnText, 1, 0.1, false, true, [](flixel::FlxFlicker&) {
                    std::make_shared<flixel::FlxTimer>()->start(0.5, [](flixel::FlxTimer&) { toTitle(); });
                });
            }
        }
    }
    MusicBeatState::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void FlashingState::reflect(rt::ClassBuilder<FlashingState>& c) {
    c.base<MusicBeatState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .staticField("leftState", &FlashingState::leftState)
        .field("warnText", &FlashingState::warnText)
        .method("create", &FlashingState::create)
        .method("update", &FlashingState::update);
}
