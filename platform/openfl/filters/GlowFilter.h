// GlowFilter (openfl.filters): a glow's colour, strength and blur, kept as data; nothing draws it.
#pragma once

#include "platform/openfl/filters/BitmapFilter.h"

namespace openfl {

class GlowFilter : public BitmapFilter {
    RT_CLASS(GlowFilter, "openfl.filters.GlowFilter")
    // [color] 0xRRGGBB, [alpha] 0..1, [blurX] / [blurY] pixels, [strength] 0..255,
    // [quality] passes.
    GlowFilter(int color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
               int quality = 1, bool inner = false, bool knockout = false)
        : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality),
          inner(inner), knockout(knockout) {}

    int color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout;
};

}  // namespace openfl
