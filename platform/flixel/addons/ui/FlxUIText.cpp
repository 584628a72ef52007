/*
 * Registers the text widget for scripts with the constructor's own defaults, adding the name and
 * broadcast flag to what the FlxText base exposes.
 */
#include "platform/flixel/addons/ui/FlxUIText.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUIText::reflect(rt::ClassBuilder<FlxUIText>& c) {
    c.base<FlxText>()
        .constructor<double, double, double, std::string, std::int32_t, bool>(
            {"X", "Y", "Width", "Text", "size", "EmbeddedFont"}, rt::defaults(0, 0, 0, "", 8, true))
        .field("name", &FlxUIText::name)
        .field("broadcastToFlxUI", &FlxUIText::broadcastToFlxUI);
}

}  // namespace flixel
