/*
 * Loads the first constructor argument as an ordinary sprite graphic and registers the class for
 * reflection.
 */
#include "platform/flixel/addons/display/FlxBackdrop.h"

namespace flixel {

FlxBackdrop::FlxBackdrop(const rt::Value& graphic, const rt::Value&, const rt::Value&, const rt::Value&) {
    if (!graphic.isNull()) loadGraphic(graphic);
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// All four arguments default to null, so a script can construct one without arguments and gets a
// sprite with no graphic loaded.
void FlxBackdrop::reflect(rt::ClassBuilder<FlxBackdrop>& c) {
    c.base<FlxSprite>().constructor<rt::Value, rt::Value, rt::Value, rt::Value>(
        {"graphic", "repeatAxes", "spacingX", "spacingY"}, rt::defaults(rt::Value(), rt::Value(), rt::Value(), rt::Value()));
}

}  // namespace flixel
