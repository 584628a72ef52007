/*
 * Blends two ARGB colours and writes the result to a sprite by field name. setTargets() keeps the
 * end points, apply() packs the blend for each eased scale into color and splits it into RGB and
 * alpha for the sprite, and releaseTargets() drops the sprite, after which apply() only updates
 * color.
 */
#include "platform/flixel/tweens/misc/ColorTween.h"

#include <algorithm>
#include <cmath>

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

void ColorTween::setTargets(const rt::Value& sprite, std::int32_t fromColor, std::int32_t toColor) {
    sprite_ = sprite.isObject() ? sprite : rt::Value();
    from_ = fromColor;
    to_ = toColor;
    color = fromColor;
}

std::int32_t ColorTween::interpolate(std::int32_t from, std::int32_t to, double scale) {
    // An ease can give NaN (a script function, a NaN duration); it reads as the start colour,
    // as a NaN channel cannot be turned into a byte.
    if (std::isnan(scale)) scale = 0;
    const auto a = static_cast<std::uint32_t>(from);
    const auto b = static_cast<std::uint32_t>(to);
    std::uint32_t out = 0;
    // Shifts 0, 8, 16 and 24 pick blue, green, red and alpha. From 0 to 255, scale 0.5 gives
    // floor(127.5 + 0.5) = 128. Clamping comes before the cast, or an overshoot would spill into
    // the next channel.
    for (int shift = 0; shift <= 24; shift += 8) {
        const double ca = (a >> shift) & 0xFF;
        const double cb = (b >> shift) & 0xFF;
        const double c = std::clamp(std::floor(lerp(ca, cb, scale) + 0.5), 0.0, 255.0);
        out |= static_cast<std::uint32_t>(c) << shift;
    }
    return static_cast<std::int32_t>(out);
}

void ColorTween::apply(double scale) {
    color = interpolate(from_, to_, scale);
    if (sprite_.isNull()) return;
    // Unsigned, so that the shift by 24 yields 0..255 even when color is negative (alpha 0x80 or
    // more).
    const auto argb = static_cast<std::uint32_t>(color);
    colorField_.write(sprite_, rt::Value(static_cast<std::int32_t>(argb & 0xFFFFFF)));
    alphaField_.write(sprite_, rt::Value(static_cast<double>(argb >> 24) / 255.0));
}

void ColorTween::releaseTargets() {
    sprite_ = rt::Value();
    colorField_.reset();
    alphaField_.reset();
}

bool ColorTween::isTweenOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) const {
    if (sprite_.isNull() || !(sprite_ == object)) return false;
    if (fieldPaths.empty()) return true;
    return std::any_of(fieldPaths.begin(), fieldPaths.end(),
                       [](const std::string& p) { return p == "color" || p == "alpha"; });
}

void ColorTween::reflect(rt::ClassBuilder<ColorTween>& c) {
    c.base<FlxTween>().field("color", &ColorTween::color);
}

}  // namespace flixel
