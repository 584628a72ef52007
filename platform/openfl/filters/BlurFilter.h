// BlurFilter (openfl.filters): blur amounts and quality, kept as data; nothing draws it.
#pragma once

#include "platform/openfl/filters/BitmapFilter.h"

namespace openfl {

class BlurFilter : public BitmapFilter {
    RT_CLASS(BlurFilter, "openfl.filters.BlurFilter")
    // [blurX] / [blurY] in pixels; [quality] passes (1..15).
    BlurFilter(double blurX = 4, double blurY = 4, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}

    double blurX, blurY;
    int quality;
};

}  // namespace openfl
