/*
 * Stateless arithmetic on doubles, published to scripts together with the integer helpers and
 * limits declared in the header.
 */
#include "platform/flixel/math/FlxMath.h"

#include <cmath>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

double FlxMath::roundDecimal(double value, int precision) {
    double mult = std::pow(10.0, precision);
    // Floor after adding 0.5 sends halves upwards for negatives too: -2.25 at one decimal goes to
    // -22.5, then -22, then -2.2.
    return std::floor(value * mult + 0.5) / mult;
}

double FlxMath::bound(double value, double min, double max) {
    // The upper bound is applied first, so min wins when the bounds are crossed: bound(5, 10, 0)
    // drops to 0 and then returns 10. A NaN value passes through unchanged.
    double lowered = (!std::isnan(max) && value > max) ? max : value;
    return (!std::isnan(min) && lowered < min) ? min : lowered;
}

double FlxMath::lerp(double a, double b, double ratio) { return a + ratio * (b - a); }

double FlxMath::remapToRange(double value, double start1, double stop1, double start2, double stop2) {
    // 5 moved from 0..10 to 100..200 gives 150. Values outside the source range extrapolate, and
    // an empty source range divides by zero.
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

}  // namespace flixel

// ---- Reflection

namespace flixel {

void FlxMath::reflect(rt::ClassBuilder<FlxMath>& c) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    c.staticField("MAX_VALUE_INT", &MAX_VALUE_INT)
        .staticField("MIN_VALUE_INT", &MIN_VALUE_INT)
        .staticField("MAX_VALUE_FLOAT", &MAX_VALUE_FLOAT)
        .staticField("MIN_VALUE_FLOAT", &MIN_VALUE_FLOAT)
        .staticField("SQUARE_ROOT_OF_TWO", &SQUARE_ROOT_OF_TWO)
        .staticField("EPSILON", &EPSILON)
        .staticMethod("roundDecimal", &roundDecimal)
        // An omitted (or null) bound does not clamp.
        .staticMethod("bound", &bound, rt::defaults(-inf, inf))
        .staticMethod("lerp", &lerp)
        .staticMethod("remapToRange", &remapToRange)
        .staticMethod("isEven", &isEven)
        .staticMethod("isOdd", &isOdd)
        .staticMethod("maxInt", &maxInt)
        .staticMethod("minInt", &minInt);
}

}  // namespace flixel
