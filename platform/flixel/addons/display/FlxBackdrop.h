// FlxBackdrop: a stub, so scripts and editors that name scrolling backdrops find the class. It
// is a plain sprite: it shows its graphic once, where a sprite would, and draws nothing extra
// (no tiling, no repeat, no spacing); the repeat and spacing arguments are accepted and ignored.
#pragma once

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxBackdrop : public FlxSprite {
    RT_CLASS(FlxBackdrop, "flixel.addons.display.FlxBackdrop")
    // [graphic] as for loadGraphic (null: none); the other arguments are ignored.
    explicit FlxBackdrop(const rt::Value& graphic = rt::Value(), const rt::Value& repeatAxes = rt::Value(),
                         const rt::Value& spacingX = rt::Value(), const rt::Value& spacingY = rt::Value());
};

}  // namespace flixel
