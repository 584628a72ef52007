/*
 * Converts asset types to and from their manifest names and decides whether an asset of one type
 * satisfies a request for another.
 */
#include "platform/lime/utils/AssetType.h"

#include <array>

namespace lime {

namespace {
// Indexed by the enum's value in both directions, so the order must stay that of AssetType.
constexpr std::array<std::string_view, 7> kNames{"TEXT", "IMAGE", "SOUND", "MUSIC", "FONT", "BINARY", "VIDEO"};
}

std::string_view assetTypeName(AssetType type) { return kNames[static_cast<std::size_t>(type)]; }

std::optional<AssetType> parseAssetType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<AssetType>(i);
    return std::nullopt;
}

bool assetTypeMatches(std::optional<AssetType> requested, AssetType actual) {
    // BINARY is a wildcard only as a request: an asset stored as BINARY does not answer a request
    // for IMAGE.
    if (!requested || *requested == AssetType::BINARY || *requested == actual) return true;
    auto audio = [](AssetType t) { return t == AssetType::SOUND || t == AssetType::MUSIC; };
    return audio(*requested) && audio(actual);
}

}  // namespace lime
