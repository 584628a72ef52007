// AssetType: the kind of an asset in a library manifest and in existence tests.
#pragma once

#include <optional>
#include <string_view>

namespace lime {

enum class AssetType { TEXT, IMAGE, SOUND, MUSIC, FONT, BINARY, VIDEO };

// The manifest's name of [type] ("TEXT", "IMAGE", ...).
std::string_view assetTypeName(AssetType type);
// The type named [name] exactly as the manifest writes it; nullopt for any other text.
std::optional<AssetType> parseAssetType(std::string_view name);
// Whether an asset of type [actual] answers a request for [requested]: an absent request
// matches everything, BINARY matches everything (every asset is bytes), SOUND and MUSIC match
// each other (the same decoder reads both), any other type matches only itself.
bool assetTypeMatches(std::optional<AssetType> requested, AssetType actual);

}  // namespace lime
