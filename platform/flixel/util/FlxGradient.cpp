/*
 * Paints linear gradients by projecting each pixel onto a direction vector. The distance along
 * that direction is snapped down to a band, scaled to 0..1 over the projected size of the bitmap
 * and turned into a colour by colorAt(). The sprite version wraps the same bitmap in a graphic of
 * its own.
 */
#include "platform/flixel/util/FlxGradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/util/FlxColor.h"
#include "platform/openfl/display/BitmapData.h"

namespace flixel {

namespace {

// cos and sin of [degrees], exact on the quarter turns so a vertical or horizontal gradient
// gets no stray slope.
void direction(int degrees, double& c, double& s) {
    // The double modulo brings any angle into 0..359, negative ones included: -90 becomes 270 and
    // 450 becomes 90.
    int d = ((degrees % 360) + 360) % 360;
    switch (d) {
        case 0: c = 1, s = 0; return;
        case 90: c = 0, s = 1; return;
        case 180: c = -1, s = 0; return;
        case 270: c = 0, s = -1; return;
        default: break;
    }
    double r = d * std::numbers::pi / 180;
    c = std::cos(r);
    s = std::sin(r);
}

// The colour at [t] in 0..1 along [colors].
std::uint32_t colorAt(const std::vector<std::int32_t>& colors, double t, bool interpolate) {
    // Needs at least one colour, which the caller checks. A single colour returns early because
    // the blend below reads two neighbours.
    const auto n = static_cast<int>(colors.size());
    if (n == 1) return static_cast<std::uint32_t>(colors[0]);
    t = std::clamp(t, 0.0, 1.0);
    // With three colours, t = 0.5 gives index 1; t = 1 would give 3, so the index is capped at the
    // last colour.
    if (!interpolate) return static_cast<std::uint32_t>(colors[std::min(static_cast<int>(t * n), n - 1)]);
    double pos = t * (n - 1);
    // The cap at n - 2 keeps i + 1 valid at the far end. With three colours, t = 0.75 blends
    // colours 1 and 2 by half, and t = 1 gives i = 1 with factor 1, the last colour.
    int i = std::min(static_cast<int>(pos), n - 2);
    return FlxColor::interpolate(FlxColor::fromInt(colors[i]), FlxColor::fromInt(colors[i + 1]), pos - i).argb();
}

}  // namespace

std::shared_ptr<openfl::BitmapData> FlxGradient::createGradientBitmapData(int width, int height,
                                                                         const std::vector<std::int32_t>& colors,
                                                                         int chunkSize, int rotation,
                                                                         bool interpolate) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto bitmap = std::make_shared<openfl::BitmapData>(width, height, true, 0);
    if (colors.empty() || bitmap->width() == 0) return bitmap;
    const double chunk = std::max(chunkSize, 1);
    double c = 0, s = 0;
    direction(rotation, c, s);
    // Pixel corners projected on the direction: the gradient runs from the smallest to the largest.
    const double corners[] = {0, (width - 1) * c, (height - 1) * s, (width - 1) * c + (height - 1) * s};
    // The smallest projection can be negative. At 270 degrees and height 10 it is -9, so the
    // bottom row gets the first colour and the top row the last.
    const double lo = *std::min_element(std::begin(corners), std::end(corners));
    const double span = *std::max_element(std::begin(corners), std::end(corners)) - lo;
    auto colorOf = [&](double along) {
        // The small addition keeps a distance that rounding left just under a band edge in the
        // right band. With height 10 and chunk 3, row 5 snaps to 3 and t is 3/9. With chunk 4 the
        // last row snaps to 8, so t ends at 8/9, short of the final colour.
        double banded = std::floor((along - lo) / chunk + 1e-9) * chunk;
        return colorAt(colors, span > 0 ? banded / span : 0, interpolate);
    };
    for (int y = 0; y < height; ++y) {
        // The exact comparison relies on direction() returning a true 0 for 90 and 270 degrees.
        if (c == 0) {
            // A vertical gradient: one colour per row.
            auto rect = std::make_shared<openfl::Rectangle>(0, y, width, 1);
            bitmap->fillRect(rect, colorOf(y * s));
            continue;
        }
        for (int x = 0; x < width; ++x) bitmap->setPixel32(x, y, colorOf(x * c + y * s));
    }
    return bitmap;
}

std::shared_ptr<FlxSprite> FlxGradient::createGradientFlxSprite(int width, int height,
                                                               const std::vector<std::int32_t>& colors,
                                                               int chunkSize, int rotation, bool interpolate) {
    auto sprite = std::make_shared<FlxSprite>();
    // Left out of the graphic cache: every gradient is a fresh picture, dropped with its sprite.
    auto bitmap = createGradientBitmapData(width, height, colors, chunkSize, rotation, interpolate);
    if (auto graphic = FlxGraphic::fromBitmapData(bitmap, false, "", false)) sprite->frames = graphic->imageFrame();
    return sprite;
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxGradient::reflect(rt::ClassBuilder<FlxGradient>& c) {
    // The defaults repeat those in the header, because a function pointer does not carry them;
    // change both together.
    c.staticMethod("createGradientBitmapData", &FlxGradient::createGradientBitmapData, rt::defaults(1, 90, true))
        .staticMethod("createGradientFlxSprite", &FlxGradient::createGradientFlxSprite, rt::defaults(1, 90, true));
}

}  // namespace flixel
