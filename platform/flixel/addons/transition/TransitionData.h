// TransitionData: the description of a screen transition (its kind, colour, length, direction,
// tile picture and screen region) that a transitionable state may be given. The engine keeps
// the data only: no built-in effect plays (FlxTransitionableState's defaults are null), so
// screens change visually only through the game's own fade.
#pragma once

#include <cstdint>
#include <string>

#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/math/FlxRect.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace flixel {

class TransitionData : public rt::Object {
    RT_CLASS(TransitionData, "flixel.addons.transition.TransitionData")
    // [type] "none", "fade" or "tiles"; [duration] in seconds; [direction] null: (0, 0).
    TransitionData(std::string type = "fade", std::int32_t color = static_cast<std::int32_t>(0xFF000000),
                   double duration = 1.0, FlxPointRef direction = nullptr, rt::Value tileData = {},
                   FlxRectRef region = nullptr);

    std::string type;
    std::int32_t color;
    double duration;
    FlxPointRef direction;
    rt::Value tileData;
    FlxRectRef region;
};

}  // namespace flixel
