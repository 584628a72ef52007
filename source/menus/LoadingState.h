// LoadingState: the step every way into the gameplay screen (and several editors) takes. It
// picks the asset library folder the next screen's files come from (the folder the last loaded
// chart's stage asks for, else "shared"), tells the path resolver, may stop the music and then
// changes screens with the fade. The step keeps no state and hands back the screen it is given.
// An instance is a loading screen, made only by name: a picture and a progress bar while the
// libraries the next screen needs load, then the next screen after a short intro.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/flixel/FlxState.h"
#include "platform/lime/app/Future.h"
#include "source/song/MusicBeatState.h"

namespace openfl {
class Sound;
}
namespace flixel {
class FlxSprite;
}
class MultiCallback;

class LoadingState : public MusicBeatState {
    RT_CLASS(LoadingState, "LoadingState")
    // The loading screen for [target]; [directory] is a library to load besides "shared".
    explicit LoadingState(flixel::FlxStateRef target = nullptr, bool stopMusic = false,
                          std::optional<std::string> directory = std::nullopt);
    ~LoadingState() override;

    flixel::FlxStateRef target;
    bool stopMusic = false;
    std::optional<std::string> directory;
    // The loads still running; made once the library "songs" is available.
    std::shared_ptr<MultiCallback> callbacks;
    // Fraction of the sub-callbacks already called, 0..1.
    double targetShit = 0;
    std::shared_ptr<flixel::FlxSprite> tunekay;
    std::shared_ptr<flixel::FlxSprite> loadBar;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    // Makes sure library [library] is loaded, counting its load; throws ContentError for a
    // library that is neither loaded nor registered.
    void checkLibrary(const std::string& library);
    // Makes sure the sound at [path] is loaded, counting its load.
    void checkLoadSong(const std::string& path);
    // Stops the music when asked, then opens target with the fade.
    void onLoad();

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
