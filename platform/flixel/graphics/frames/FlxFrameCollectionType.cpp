/*
 * Registers the enum with the runtime under its full class path, pairing each constant with its
 * name; a newly added constant needs its own row here to be registered too.
 */
#include "platform/flixel/graphics/frames/FlxFrameCollectionType.h"

#include "runtime/reflect/Registry.h"

namespace flixel {

void registerFlxFrameCollectionType() {
    rt::registerEnum<FlxFrameCollectionType>("flixel.graphics.frames.FlxFrameCollectionType",
                                             {{"IMAGE", FlxFrameCollectionType::IMAGE},
                                              {"TILES", FlxFrameCollectionType::TILES},
                                              {"ATLAS", FlxFrameCollectionType::ATLAS},
                                              {"USER", FlxFrameCollectionType::USER}});
}

}  // namespace flixel
