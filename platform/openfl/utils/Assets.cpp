#include "platform/openfl/utils/Assets.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

const std::shared_ptr<AssetCache>& Assets::cache() {
    static const std::shared_ptr<AssetCache> instance = std::make_shared<AssetCache>();
    return instance;
}

bool Assets::exists(std::string_view id, std::optional<AssetType> type) { return lime::Assets::exists(id, type); }

bool Assets::existsNamed(std::string_view id, const rt::Value& typeName) {
    if (typeName.isNull()) return exists(id);
    auto type = lime::parseAssetType(typeName.asString());
    return type && exists(id, type);
}

}  // namespace openfl

// ---- Reflection

namespace openfl {

namespace {
rt::Value orNull(const std::optional<std::string>& s) { return s ? rt::Value(*s) : rt::Value(); }
}  // namespace

void Assets::reflect(rt::ClassBuilder<Assets>& c) {
    c.staticProperty("cache", [] { return cache(); })
        .staticMethod("exists", [](const std::string& id, const rt::Value& type) { return existsNamed(id, type); },
                      rt::defaults(rt::Value()))
        .staticMethod("getText", [](const std::string& id) { return orNull(getText(id)); })
        .staticMethod("getBytes", [](const std::string& id) { return orNull(getBytes(id)); })
        .staticMethod("getPath", [](const std::string& id) { return orNull(getPath(id)); })
        .staticMethod("hasLibrary", [](const std::string& name) { return hasLibrary(name); })
        .staticMethod("getLibrary", [](const std::string& name) { return getLibrary(name); })
        .staticMethod("loadLibrary", [](const std::string& name) { return loadLibrary(name); });
}

}  // namespace openfl
