/*
 * Answers asset queries and sound loads for C++ code and scripts, passing identifier lookups on to
 * lime::Assets. A sound is loaded during the call itself, and the outcome is then wrapped in a
 * future. Scripts come in through the reflected lambdas, which take owned strings and route exists
 * to existsNamed.
 */
#include "platform/openfl/utils/Assets.h"

#include "platform/lime/app/Future.h"
#include "platform/lime/utils/AssetTypeArg.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/value/TextOrNull.h"

namespace openfl {

// Built on the first call and shared by C++ callers and the script property; a static local is
// initialised once even when threads race.
const std::shared_ptr<AssetCache>& Assets::cache() {
    static const std::shared_ptr<AssetCache> instance = std::make_shared<AssetCache>();
    return instance;
}

bool Assets::exists(std::string_view id, std::optional<AssetType> type) { return lime::Assets::exists(id, type); }

// The argument check comes first, so a name it rejects gives false and does not reach
// assetTypeArg.
bool Assets::existsNamed(std::string_view id, const rt::Value& typeName) {
    return lime::isAnswerableAssetTypeArg(typeName) && exists(id, lime::assetTypeArg(typeName));
}

std::shared_ptr<lime::Future> Assets::loadSound(std::string_view id, bool useCache) {
    auto sound = Sound::fromAsset(id, useCache);
    // A null sound becomes a failed future, so the caller has one result type to handle.
    if (!sound) return lime::Future::withError(rt::Value("cannot load sound " + std::string(id)));
    return lime::Future::withValue(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

}  // namespace openfl

// ---- Reflection

namespace openfl {

void Assets::reflect(rt::ClassBuilder<Assets>& c) {
    c.staticProperty("cache", [] { return cache(); })
        .staticMethod("exists", [](const std::string& id, const rt::Value& type) { return existsNamed(id, type); },
                      rt::defaults(rt::Value()))
        .staticMethod("getText", [](const std::string& id) { return rt::textOrNull(getText(id)); })
        .staticMethod("getBytes", [](const std::string& id) { return rt::textOrNull(getBytes(id)); })
        .staticMethod("getPath", [](const std::string& id) { return rt::textOrNull(getPath(id)); })
        .staticMethod("hasLibrary", [](const std::string& name) { return hasLibrary(name); })
        .staticMethod("getLibrary", [](const std::string& name) { return getLibrary(name); })
        .staticMethod("loadLibrary", [](const std::string& name) { return loadLibrary(name); })
        .staticMethod("loadSound", [](const std::string& id, bool useCache) { return loadSound(id, useCache); },
                      rt::defaults(true));
}

}  // namespace openfl
