/*
 * Holds the settings of one screen transition, set by the constructor and exposed as fields
 * through reflect.
 */
#include "platform/flixel/addons/transition/TransitionData.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// A null dir is replaced with a point from FlxPoint::get(), so direction is set from the start,
// while tileData and region may stay null.
TransitionData::TransitionData(std::string t, std::int32_t c, double d, FlxPointRef dir, rt::Value tiles, FlxRectRef r)
    : type(std::move(t)), color(c), duration(d), direction(dir ? dir : FlxPoint::get()), tileData(std::move(tiles)),
      region(std::move(r)) {}

// The defaults below repeat those of the constructor declaration, so a change to one needs the
// same change in the other.
void TransitionData::reflect(rt::ClassBuilder<TransitionData>& c) {
    c.base<rt::Object>()
        .constructor<std::string, std::int32_t, double, FlxPointRef, rt::Value, FlxRectRef>(
            {"TransitionType", "Color", "Duration", "Direction", "TileData", "Region"},
            rt::defaults("fade", static_cast<std::int32_t>(0xFF000000), 1.0, rt::Value(), rt::Value(), rt::Value()))
        .field("type", &TransitionData::type)
        .field("color", &TransitionData::color)
        .field("duration", &TransitionData::duration)
        .field("direction", &TransitionData::direction)
        .field("tileData", &TransitionData::tileData)
        .field("region", &TransitionData::region);
}

}  // namespace flixel
