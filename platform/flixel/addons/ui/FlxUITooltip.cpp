/*
 * Registers the tooltip class through a factory whose four arguments may be of any type or left
 * out, since the constructor takes none.
 */
#include "platform/flixel/addons/ui/FlxUITooltip.h"

#include <memory>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUITooltip::reflect(rt::ClassBuilder<FlxUITooltip>& c) {
    using V = const rt::Value&;
    c.base<FlxUIGroup>().factory({"width", "height", "anchor", "style"},
                                 [](V, V, V, V) { return std::make_shared<FlxUITooltip>(); },
                                 rt::defaults(rt::Value(), rt::Value(), rt::Value(), rt::Value()));
}

}  // namespace flixel
