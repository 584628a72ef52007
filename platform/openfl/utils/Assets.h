// Assets (openfl): the asset access that screens and scripts use, over the library registry of
// lime::Assets (identifiers, libraries, loads), with its own cache of decoded bitmaps, fonts
// and sounds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lime/utils/Assets.h"
#include "platform/openfl/utils/AssetCache.h"
#include "platform/openfl/utils/AssetType.h"

namespace openfl {

class Assets {
    RT_STATIC_CLASS(Assets, "openfl.utils.Assets")

    // The cache of decoded bitmaps, fonts and sounds.
    static const std::shared_ptr<AssetCache>& cache();

    // True when a loaded library has [id] with a type answering [type] (absent: any type).
    static bool exists(std::string_view id, std::optional<AssetType> type = std::nullopt);
    // The same with the type as scripts name it ("TEXT", "IMAGE", ...; null: any). An unknown
    // name matches nothing.
    static bool existsNamed(std::string_view id, const rt::Value& typeName);
    // The whole text of [id]; nullopt when unknown.
    static std::optional<std::string> getText(std::string_view id) { return lime::Assets::getText(id); }
    static std::optional<std::string> getBytes(std::string_view id) { return lime::Assets::getBytes(id); }
    // The disk path of [id]; nullopt when unknown.
    static std::optional<std::string> getPath(std::string_view id) { return lime::Assets::getPath(id); }
    static std::vector<std::string> list(std::optional<AssetType> type = std::nullopt) {
        return lime::Assets::list(type);
    }

    static bool hasLibrary(std::string_view name) { return lime::Assets::hasLibrary(name); }
    static std::shared_ptr<lime::AssetLibrary> getLibrary(std::string_view name) {
        return lime::Assets::getLibrary(name);
    }
    static std::shared_ptr<lime::Future> loadLibrary(std::string_view name) { return lime::Assets::loadLibrary(name); }
    // Loads the sound of asset [id] (kept in the cache when [useCache]); a future of the sound,
    // failed with a message when the asset is unknown or does not decode.
    static std::shared_ptr<lime::Future> loadSound(std::string_view id, bool useCache = true);
};

}  // namespace openfl
