/*
 * Prepares the asset folder for the next screen and switches to it, and opens the "songs" library
 * on request. loadAndSwitchState runs getNextState first, so Paths already points at the right
 * folder when the switch begins. The two sound getters take the song name from PlayState::SONG.
 * The link between calls is static state: StageData::forceNextDirectory is used up by one call,
 * while the level given to Paths is set again on each.
 */
#include "source/LoadingState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/lime/app/Promise.h"
#include "platform/lime/utils/AssetManifest.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "source/Paths.h"
#include "source/PlayState.h"
#include "source/StageData.h"

namespace {

constexpr const char* kSongsLibrary = "songs";

// The folder part of [path] ("" for a bare name).
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The slash is kept: "a/b/manifest.json" gives "a/b/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string songName() {
    // With no chart loaded, or a "song" entry that is not a string, the name is empty and Paths is
    // still asked for a sound under it.
    const rt::Value name = PlayState::SONG ? PlayState::SONG->get("song") : rt::Value();
    return name.isString() ? name.asString() : std::string();
}

}  // namespace

flixel::FlxStateRef LoadingState::getNextState(const flixel::FlxStateRef& target, bool stopMusic) {
    std::string directory = "shared";
    // exchange reads and clears in one step, so a folder asked for by one stage cannot leak into
    // the following screen change, which gets "shared" unless a new request is made.
    const std::optional<std::string> requested = std::exchange(StageData::forceNextDirectory, std::nullopt);
    if (requested && !requested->empty()) directory = *requested;
    Paths::setCurrentLevel(directory);
    RT_LOG("Setting asset folder to {}", directory);
    if (stopMusic && flixel::FlxG::sound->music) flixel::FlxG::sound->music->stop();
    return target;
}

void LoadingState::loadAndSwitchState(const flixel::FlxStateRef& target, bool stopMusic) {
    MusicBeatState::switchState(getNextState(target, stopMusic));
}

std::shared_ptr<openfl::Sound> LoadingState::getSongPath() { return Paths::inst(songName()); }
std::shared_ptr<openfl::Sound> LoadingState::getVocalPath() { return Paths::voices(songName()); }

std::shared_ptr<lime::Future> LoadingState::initSongsManifest() {
    // A library that is already registered comes back in a completed future, and returning here
    // also keeps a second change listener from being added.
    if (auto library = lime::Assets::getLibrary(kSongsLibrary)) return lime::Future::withValue(rt::Value(library));

    const rt::Value registered = lime::Assets::libraryPaths()->get(kSongsLibrary);
    // Without a registered path the library's own name, "songs", is tried as the file path.
    const std::string path = registered.isString() ? registered.asString() : std::string(kSongsLibrary);
    const std::string quoted = std::string("\"") + kSongsLibrary + "\"";

    auto promise = std::make_shared<lime::Promise>();
    // A manifest file that is not there is a failed load; one that is there but does not parse
    // is a load without a manifest.
    if (!rt::fs::isFile(path)) {
        promise->error(rt::Value("There is no asset library with an ID of " + quoted));
        return promise->future;
    }
    auto manifest = lime::AssetManifest::loadFromFile(path, folderOf(path));
    if (!manifest) {
        promise->error(rt::Value("Cannot parse asset manifest for library " + quoted));
        return promise->future;
    }
    if (manifest->name.empty()) manifest->name = kSongsLibrary;
    auto library = lime::AssetLibrary::fromManifest(manifest);
    if (!library) {
        promise->error(rt::Value("Cannot open library " + quoted));
        return promise->future;
    }
    lime::Assets::registerLibrary(kSongsLibrary, library);
    // The listener captures nothing, so the library does not hold a reference to itself through
    // its own event.
    library->onChange->add([] { lime::Assets::onChange()->dispatch(); });
    promise->complete(rt::Value(library));
    return promise->future;
}

#include "runtime/reflect/ClassBuilder.h"

void LoadingState::reflect(rt::ClassBuilder<LoadingState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .staticMethod("getNextState",
                      [](const flixel::FlxStateRef& target, const rt::Value& stopMusic) {
                          // The lambda takes a Value because a C++ default argument is not carried
                          // by a function pointer; a call without stopMusic passes the empty Value
                          // from rt::defaults to toBool.
                          return getNextState(target, rt::toBool(stopMusic));
                      },
                      rt::defaults(rt::Value()))
        .staticMethod("loadAndSwitchState",
                      [](const flixel::FlxStateRef& target, const rt::Value& stopMusic) {
                          loadAndSwitchState(target, rt::toBool(stopMusic));
                      },
                      rt::defaults(rt::Value()))
        .staticMethod("getSongPath", &LoadingState::getSongPath)
        .staticMethod("getVocalPath", &LoadingState::getVocalPath)
        .staticMethod("initSongsManifest", &LoadingState::initSongsManifest);
}
