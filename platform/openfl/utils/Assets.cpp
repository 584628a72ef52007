#include "platform/openfl/utils/Assets.h"

#include "platform/lime/utils/AssetTypeArg.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/value/TextOrNull.h"

namespace openfl {

const std::shared_ptr<AssetCache>& Assets::cache() {
    static const std::shared_ptr<AssetCache> instance = std::make_shared<AssetCache>();
    return instance;
}

bool Assets::exists(std::string_view id, std::optional<AssetType> type) { return lime::Assets::exists(id, type); }

bool Assets::existsNamed(std::string_view id, const rt::Value& typeName) {
    return lime::isAnswerableAssetTypeArg(typeName) && exists(id, lime::assetTypeArg(typeName));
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
        .staticMethod("loadLibrary", [](const std::string& name) { return loadLibrary(name); });
}

}  // namespace openfl
