/*
 * Registers the axis enum for reflection; a value added to FlxAxes needs its pair here too.
 */
#include "platform/flixel/util/FlxAxes.h"

#include "runtime/reflect/Registry.h"

namespace flixel {

void registerFlxAxes() {
    rt::registerEnum<FlxAxes>("flixel.util.FlxAxes",
                              {{"X", FlxAxes::X}, {"Y", FlxAxes::Y}, {"XY", FlxAxes::XY}, {"NONE", FlxAxes::NONE}});
}

}  // namespace flixel
