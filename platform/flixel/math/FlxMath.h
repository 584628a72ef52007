// FlxMath: small numeric helpers shared by the engine and the game (rounding to decimals,
// clamping, interpolation, range remapping, parity) and the numeric limits scripts read.
#pragma once

#include <cstdint>
#include <limits>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxMath {
    RT_STATIC_CLASS(FlxMath, "flixel.math.FlxMath")

    static constexpr std::int32_t MAX_VALUE_INT = 0x7FFFFFFF;
    static constexpr std::int32_t MIN_VALUE_INT = -0x7FFFFFFF;
    static constexpr double MAX_VALUE_FLOAT = std::numeric_limits<double>::max();
    static constexpr double MIN_VALUE_FLOAT = std::numeric_limits<double>::denorm_min();
    static constexpr double SQUARE_ROOT_OF_TWO = 1.4142135623730951;
    static constexpr double EPSILON = 0.0000001;

    // [value] rounded to [precision] decimals, halves upwards (2.25 → 2.3,
    // -2.25 → -2.2); a negative precision rounds to tens, hundreds, ...
    static double roundDecimal(double value, int precision);
    // [value] clamped into [min]..[max]; a NaN bound is ignored.
    static double bound(double value, double min, double max);
    // [a] + [ratio] × ([b] − [a]); [ratio] is not clamped.
    static double lerp(double a, double b, double ratio);
    // [value] moved from the range [start1]..[stop1] to [start2]..[stop2], linearly.
    static double remapToRange(double value, double start1, double stop1, double start2, double stop2);
    static bool isEven(std::int32_t n) { return (n & 1) == 0; }
    static bool isOdd(std::int32_t n) { return (n & 1) != 0; }
    static std::int32_t maxInt(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static std::int32_t minInt(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
};

}  // namespace flixel
