// Asset types as scripts pass them to by-name methods: null for any type, else a type's
// manifest name ("TEXT", "IMAGE", ...).
#pragma once

#include <optional>

#include "platform/lime/utils/AssetType.h"
#include "runtime/value/Value.h"

namespace lime {

// The type [arg] asks for; null, and text that names no type, give nullopt (no filter).
inline std::optional<AssetType> assetTypeArg(const rt::Value& arg) {
    return arg.isNull() ? std::nullopt : parseAssetType(arg.asString());
}

// Whether some asset can answer [arg]: null (any type) or a type's name; an unknown name
// matches nothing, so existence tests with it are false.
inline bool isAnswerableAssetTypeArg(const rt::Value& arg) { return arg.isNull() || assetTypeArg(arg).has_value(); }

}  // namespace lime
