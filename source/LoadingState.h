// LoadingState: the step every way into the gameplay screen (and several editors) takes. It
// picks the asset library folder the next screen's files come from (the folder the last loaded
// chart's stage asks for, else "shared"), tells the path resolver, may stop the music and then
// changes screens with the fade. The step keeps no state and hands back the screen it is given.
#pragma once

#include <memory>

#include "platform/flixel/FlxState.h"
#include "platform/lime/app/Future.h"
#include "source/MusicBeatState.h"

namespace openfl {
class Sound;
}

class LoadingState : public MusicBeatState {
    RT_CLASS(LoadingState, "LoadingState")
    LoadingState() = default;

    // Takes and clears StageData.forceNextDirectory, sets Paths' current level from it ("shared"
    // when null or empty), stops the music when [stopMusic]; returns [target] unchanged.
    static flixel::FlxStateRef getNextState(const flixel::FlxStateRef& target, bool stopMusic = false);
    // getNextState, then MusicBeatState.switchState to the screen it returns.
    static void loadAndSwitchState(const flixel::FlxStateRef& target, bool stopMusic = false);
    // The current chart's instrumental and vocals sounds (null without them).
    static std::shared_ptr<openfl::Sound> getSongPath();
    static std::shared_ptr<openfl::Sound> getVocalPath();
    // A future of the asset library "songs", registered (and its change event forwarded to the
    // registry's) when it was not yet; failed with a message when its manifest cannot be used.
    static std::shared_ptr<lime::Future> initSongsManifest();
};
