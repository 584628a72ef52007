/*
 * Registers the slider class for scripts through a factory that names eleven arguments but passes
 * only x and y on; those two default to 0 and the others to null.
 */
#include "platform/flixel/addons/ui/FlxUISlider.h"

#include <memory>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUISlider::reflect(rt::ClassBuilder<FlxUISlider>& c) {
    using V = const rt::Value&;
    c.base<FlxUIGroup>().factory(
        {"object", "varString", "x", "y", "minValue", "maxValue", "width", "height", "thickness", "color", "handleColor"},
        [](V, V, double x, double y, V, V, V, V, V, V, V) { return std::make_shared<FlxUISlider>(x, y); },
        rt::defaults(rt::Value(), rt::Value(), 0, 0, rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                     rt::Value(), rt::Value()));
}

}  // namespace flixel
