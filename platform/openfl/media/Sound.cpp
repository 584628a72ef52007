/*
 * Loads Ogg Vorbis sounds from disk or from the asset registry and registers the class for
 * scripts. Both loaders return null after one log line on failure, so callers must check the
 * result. Only the asset path uses the sound cache; fromFile reads the file on each call.
 */
#include "platform/openfl/media/Sound.h"

#include "platform/lime/utils/Assets.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace openfl {

std::shared_ptr<Sound> Sound::fromFile(std::string_view path) {
    // The path is confined before anything is opened, and the load below uses the confined result,
    // not the caller's text.
    auto confined = rt::fs::confine("", path);
    if (!confined.ok()) {
        RT_LOG("AUDIO: [{}] cannot open: {}", path, confined.error().reason);
        return nullptr;
    }
    auto loaded = backend::SoundData::fromOggFile(confined.value());
    if (!loaded.ok()) {
        RT_LOG("AUDIO: {}", loaded.error());
        return nullptr;
    }
    return std::make_shared<Sound>(std::move(loaded).value());
}

std::shared_ptr<Sound> Sound::fromAsset(std::string_view id, bool useCache) {
    const auto& cache = Assets::cache();
    // A cached entry that is not a Sound fails the cast and falls through to a fresh load.
    if (useCache)
        if (auto cached = std::dynamic_pointer_cast<Sound>(cache->getSound(id))) return cached;
    auto bytes = lime::Assets::getBytes(id);
    if (!bytes) {
        RT_LOG("AUDIO: [{}] no such sound asset", id);
        return nullptr;
    }
    auto loaded = backend::SoundData::fromOgg(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), std::string(id));
    if (!loaded.ok()) {
        RT_LOG("AUDIO: {}", loaded.error());
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(std::move(loaded).value());
    // Reached only after a successful load, so a failed id is not cached and is tried again next
    // time.
    if (useCache) cache->setSound(id, sound);
    return sound;
}

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// The lambda takes a std::string because fromFile itself takes a string_view.
void Sound::reflect(rt::ClassBuilder<Sound>& c) {
    c.constructor<>()
        .property("length", &Sound::length)
        .method("close", &Sound::close)
        .staticMethod("fromFile", [](const std::string& path) { return Sound::fromFile(path); });
}

}  // namespace openfl
