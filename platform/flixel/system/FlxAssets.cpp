#include "platform/flixel/system/FlxAssets.h"

#include "platform/flixel/addons/ui/FlxUIAssets.h"

namespace flixel {

std::string FlxAssets::GraphicCursorCross() { return std::string(FlxUIAssets::IMG_CURSOR_CROSS); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxAssets::reflect(rt::ClassBuilder<FlxAssets>& c) {
    // Read-only: the id names a built-in image.
    c.staticProperty("GraphicCursorCross", &FlxAssets::GraphicCursorCross);
}

}  // namespace flixel
