// AssetType (openfl): the asset kinds as scripts name them ("TEXT", "IMAGE", ...); C++ code uses
// the one enum of the asset registry.
#pragma once

#include "platform/lime/utils/AssetType.h"
#include "runtime/reflect/ClassDecl.h"

namespace openfl {

using AssetType = lime::AssetType;

// The static class scripts see as "openfl.utils.AssetType": one String constant per kind.
class AssetTypeNames {
    RT_STATIC_CLASS(AssetTypeNames, "openfl.utils.AssetType")
};

}  // namespace openfl
