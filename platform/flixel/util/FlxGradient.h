// FlxGradient: linear colour gradients as bitmaps and as sprites. The colours (ARGB) are spread
// evenly along a direction given in degrees (0: left to right, 90: top to bottom), in bands of
// chunkSize pixels, blended channel by channel or, without interpolation, as hard steps.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/reflect/ClassDecl.h"

namespace openfl {
class BitmapData;
}

namespace flixel {

class FlxSprite;

class FlxGradient {
    RT_STATIC_CLASS(FlxGradient, "flixel.util.FlxGradient")

    // A [width] × [height] bitmap running through [colors] (first colour at the start of the
    // direction [rotation] in degrees, last at its end). [chunkSize] (at least 1) is the band
    // width in pixels along that direction. Without [interpolate] each colour fills an equal
    // share. No colours give a transparent bitmap; sizes below 1 count as 1.
    static std::shared_ptr<openfl::BitmapData> createGradientBitmapData(int width, int height,
                                                                        const std::vector<std::int32_t>& colors,
                                                                        int chunkSize = 1, int rotation = 90,
                                                                        bool interpolate = true);
    // A sprite at (0, 0) showing that bitmap as its only frame.
    static std::shared_ptr<FlxSprite> createGradientFlxSprite(int width, int height,
                                                              const std::vector<std::int32_t>& colors,
                                                              int chunkSize = 1, int rotation = 90,
                                                              bool interpolate = true);
};

}  // namespace flixel
