/*
 * Gives scripts one static property per listed asset kind, its name doubling as its value.
 */
#include "platform/openfl/utils/AssetType.h"

#include <string>

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void AssetTypeNames::reflect(rt::ClassBuilder<AssetTypeNames>& c) {
    for (AssetType t : {AssetType::TEXT, AssetType::IMAGE, AssetType::SOUND, AssetType::MUSIC, AssetType::FONT,
                        AssetType::BINARY, AssetType::VIDEO}) {
        std::string name(lime::assetTypeName(t));
        // The lambda keeps its own copy, as name ends with this pass.
        c.staticProperty(name, [name] { return name; });
    }
}

}  // namespace openfl
