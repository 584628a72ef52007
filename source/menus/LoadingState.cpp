/*
 * Offers two ways to a target screen. The static functions set the asset folder and switch to the
 * target directly, while a LoadingState object shows a picture and a bar until its libraries are
 * loaded. For the object, create() first obtains the songs library, then opens one entry in
 * callbacks per pending job; update() draws their progress and onLoad() makes the switch. Entries
 * are added only after callbacks exists, and destroy() lets go of it.
 */
#include "source/menus/LoadingState.h"

#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/openfl/utils/Assets.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentError.h"
#include "source/input/Controls.h"
#include "source/shell/MultiCallback.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/lime/app/Promise.h"
#include "platform/lime/utils/AssetManifest.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayStateStatics.h"
#include "source/song/StageData.h"

namespace {

constexpr const char* kSongsLibrary = "songs";

// The folder part of [path] ("" for a bare name).
std::string folderOf(const std::string& path) {
    // Keeps the trailing slash, so "a/b/manifest.json" gives "a/b/".
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Gives "" when no chart is loaded or its "song" field is not a string.
std::string songName() {
    const rt::Value name = PlayStateStatics::SONG ? PlayStateStatics::SONG->get("song") : rt::Value();
    return name.isString() ? name.asString() : std::string();
}

}  // namespace

flixel::FlxStateRef LoadingState::getNextState(const flixel::FlxStateRef& target, bool stopMusic) {
    std::string directory = "shared";
    // Taking the value also clears it, so a forced folder applies to one switch only; the next
    // falls back to "shared". An empty string counts as no request.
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

// Returns a future in each case. A library already present comes back completed at once, so
// repeated calls do not load or register it again. Failures are reported through the promise, not
// thrown.
std::shared_ptr<lime::Future> LoadingState::initSongsManifest() {
    if (auto library = lime::Assets::getLibrary(kSongsLibrary)) return lime::Future::withValue(rt::Value(library));

    const rt::Value registered = lime::Assets::libraryPaths()->get(kSongsLibrary);
    // Without a registered path the library name itself serves as the path.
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
    // A name given in the manifest is kept; only an empty one is filled in.
    if (manifest->name.empty()) manifest->name = kSongsLibrary;
    auto library = lime::AssetLibrary::fromManifest(manifest);
    if (!library) {
        promise->error(rt::Value("Cannot open library " + quoted));
        return promise->future;
    }
    // Registered before the promise completes, so handlers that look the library up by name find
    // it. Its change signal is passed on to the global one.
    lime::Assets::registerLibrary(kSongsLibrary, library);
    library->onChange->add([] { lime::Assets::onChange()->dispatch(); });
    promise->complete(rt::Value(library));
    return promise->future;
}

LoadingState::LoadingState(flixel::FlxStateRef target_, bool stopMusic_, std::optional<std::string> directory_)
    : target(std::move(target_)), stopMusic(stopMusic_), directory(std::move(directory_)) {}

LoadingState::~LoadingState() = default;

void LoadingState::create() {
    using flixel::FlxG;
    // The base create is left out on purpose: the fade transition does not play here.
    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, static_cast<std::int32_t>(0xFFCAFF4D));
    add(bg);

    tunekay = std::make_shared<flixel::FlxSprite>(0, 0);
    tunekay->loadGraphic(rt::Value(Paths::getPath("images/tunekay.png", lime::AssetType::IMAGE)));
    // A width of 0 lets the height set the scale and keeps the proportions. The hitbox is updated
    // next because screenCenter() works from the sprite's size.
    tunekay->setGraphicSize(0, FlxG::height);
    tunekay->updateHitbox();
    tunekay->antialiasing = ClientPrefs::globalAntialiasing;
    add(tunekay);
    tunekay->scrollFactor->set(0, 0);
    tunekay->screenCenter();

    loadBar = std::make_shared<flixel::FlxSprite>(0, FlxG::height - 20);
    loadBar->makeGraphic(FlxG::width, 10, static_cast<std::int32_t>(0xFFFF16D2));
    loadBar->screenCenter(flixel::FlxAxes::X);
    loadBar->antialiasing = ClientPrefs::globalAntialiasing;
    add(loadBar);

    // The handlers can run after the screen has closed, so they hold it weakly; isDestroyed() also
    // covers a screen that is destroyed but still referenced elsewhere.
    std::weak_ptr<LoadingState> self = std::static_pointer_cast<LoadingState>(shared_from_this());
    initSongsManifest()->onComplete([self](const rt::Value&) {
        auto s = self.lock();
        if (!s || s->isDestroyed()) return;
        s->callbacks = std::make_shared<MultiCallback>([self] {
            if (auto screen = self.lock()) screen->onLoad();
        });
        // Opened before the library checks and closed only by the 1.5 s timer, so libraries that
        // are already loaded cannot finish the set early, and the screen stays up for at least
        // that time.
        auto introComplete = s->callbacks->add("introComplete");
        s->checkLibrary("shared");
        // "shared" was checked just above, so naming it as the directory adds no second entry.
        if (s->directory && !s->directory->empty() && *s->directory != "shared") s->checkLibrary(*s->directory);
        if (auto cam = flixel::FlxG::camera()) cam->fade(cam->bgColor, 0.5, true);
        std::make_shared<flixel::FlxTimer>()->start(1.5, [introComplete](flixel::FlxTimer&) { introComplete(); });
    });
}

void LoadingState::checkLibrary(const std::string& library) {
    RT_LOG("{}", openfl::Assets::hasLibrary(library) ? "true" : "false");
    if (openfl::Assets::getLibrary(library)) return;
    // Thrown before an entry is opened. A library that is already loaded returns earlier and adds
    // nothing to the bar.
    if (!lime::Assets::libraryPaths()->has(library)) throw ContentError("Missing library: " + library);
    auto done = callbacks->add("library:" + library);
    openfl::Assets::loadLibrary(library)->onComplete([done](const rt::Value&) { done(); });
}

void LoadingState::checkLoadSong(const std::string& path) {
    // Leaves without an entry when the sound is cached or when create() has not yet set up
    // callbacks.
    if (openfl::Assets::cache()->hasSound(path) || !callbacks) return;
    auto done = callbacks->add("song:" + path);
    openfl::Assets::loadSound(path)->onComplete([done](const rt::Value&) { done(); });
}

void LoadingState::update(double elapsed) {
    using flixel::FlxG;
    MusicBeatState::update(elapsed);
    if (tunekay) {
        const double goal = 0.88 * FlxG::width;
        // Closes a tenth of the gap to 88% of the screen width per frame: at 1280 the goal is
        // 1126.4, so a width of 1280 becomes 1264. The hitbox must follow each time, because the
        // next frame reads its width.
        tunekay->setGraphicSize(std::trunc(goal + 0.9 * (tunekay->width - goal)));
        tunekay->updateHitbox();
        if (auto input = controls(); input && input->ACCEPT()) {
            // Each accept press widens the picture by 60 pixels, and the easing above shrinks it
            // back over the next frames.
            tunekay->setGraphicSize(std::trunc(tunekay->width + 60));
            tunekay->updateHitbox();
        }
    }
    // The length test prevents a division by zero before the first entry exists.
    if (callbacks && callbacks->length > 0 && loadBar) {
        // The cast keeps the fraction: with two of three entries open the target is 0.333. The bar
        // starts at full scale and covers half of the remaining gap per frame, so its first step
        // from 1 goes to about 0.667.
        targetShit = 1.0 - static_cast<double>(callbacks->numRemaining) / callbacks->length;
        loadBar->scale->x += 0.5 * (targetShit - loadBar->scale->x);
    }
}

void LoadingState::onLoad() {
    // The music plays on while loading and is stopped only now, just before the switch.
    if (stopMusic && flixel::FlxG::sound->music) flixel::FlxG::sound->music->stop();
    MusicBeatState::switchState(target);
}

void LoadingState::destroy() {
    MusicBeatState::destroy();
    callbacks = nullptr;
}

#include "runtime/reflect/ClassBuilder.h"

void LoadingState::reflect(rt::ClassBuilder<LoadingState>& c) {
    c.base<MusicBeatState>()
        .factory({"target", "stopMusic", "directory"},
                 [](const flixel::FlxStateRef& next, const rt::Value& stop, const rt::Value& dir) {
                     // A null directory becomes nullopt, so create() checks "shared" alone; other
                     // values are turned into text.
                     return std::make_shared<LoadingState>(
                         next, rt::toBool(stop), dir.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(dir)));
                 },
                 rt::defaults(rt::Value(), rt::Value(), rt::Value()))
        .field("target", &LoadingState::target)
        .field("directory", &LoadingState::directory)
        .field("stopMusic", &LoadingState::stopMusic)
        .field("callbacks", &LoadingState::callbacks)
        .field("targetShit", &LoadingState::targetShit)
        .field("tunekay", &LoadingState::tunekay)
        .field("loadBar", &LoadingState::loadBar)
        .method("checkLibrary", &LoadingState::checkLibrary)
        .method("checkLoadSong", &LoadingState::checkLoadSong)
        .method("onLoad", &LoadingState::onLoad)
        .staticMethod("getNextState",
                      [](const flixel::FlxStateRef& target, const rt::Value& stopMusic) {
                          // Takes stopMusic as a Value, so that a script may omit it, and converts
                          // it here.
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
