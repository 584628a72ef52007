/*
 * Publishes C++ math to scripts as static members that need no instance. The class keeps no
 * arithmetic of its own: reflect() hands the builder one small lambda per name, mostly a direct
 * call into <cmath>. The integer roundings pass through floatToInt, while their f-prefixed twins
 * leave the result a double. The one piece of state is the random engine, created on first use and
 * then kept for the process.
 */
#include "runtime/stdlib/Math.h"

#include <cmath>
#include <limits>
#include <random>

#include "runtime/reflect/ClassBuilder.h"

namespace rt::stdlib {

namespace {
// The local static is seeded from random_device on the first call and later calls continue the
// same sequence. Callers need the reference: drawing from a copy would not advance the shared
// state.
std::mt19937_64& generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
}  // namespace

// min and max test for NaN first because fmin and fmax would return the other operand. Rounding
// adds 0.5 and floors, so halves go up: 2.5 gives 3 and -2.5 gives -2.
void Math::reflect(ClassBuilder<Math>& c) {
    c.staticProperty("PI", [] { return M_PI; })
        .staticProperty("NaN", [] { return std::numeric_limits<double>::quiet_NaN(); })
        .staticProperty("POSITIVE_INFINITY", [] { return std::numeric_limits<double>::infinity(); })
        .staticProperty("NEGATIVE_INFINITY", [] { return -std::numeric_limits<double>::infinity(); })
        .staticMethod("abs", [](double v) { return std::fabs(v); })
        .staticMethod("min", [](double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::fmin(a, b); })
        .staticMethod("max", [](double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::fmax(a, b); })
        .staticMethod("floor", [](double v) { return floatToInt(std::floor(v)); })
        .staticMethod("ceil", [](double v) { return floatToInt(std::ceil(v)); })
        .staticMethod("round", [](double v) { return floatToInt(std::floor(v + 0.5)); })
        .staticMethod("ffloor", [](double v) { return std::floor(v); })
        .staticMethod("fceil", [](double v) { return std::ceil(v); })
        .staticMethod("fround", [](double v) { return std::floor(v + 0.5); })
        .staticMethod("sqrt", [](double v) { return std::sqrt(v); })
        .staticMethod("pow", [](double a, double b) { return std::pow(a, b); })
        .staticMethod("exp", [](double v) { return std::exp(v); })
        .staticMethod("log", [](double v) { return std::log(v); })
        .staticMethod("sin", [](double v) { return std::sin(v); })
        .staticMethod("cos", [](double v) { return std::cos(v); })
        .staticMethod("tan", [](double v) { return std::tan(v); })
        .staticMethod("asin", [](double v) { return std::asin(v); })
        .staticMethod("acos", [](double v) { return std::acos(v); })
        .staticMethod("atan", [](double v) { return std::atan(v); })
        .staticMethod("atan2", [](double y, double x) { return std::atan2(y, x); })
        .staticMethod("isNaN", [](double v) { return std::isnan(v); })
        .staticMethod("isFinite", [](double v) { return std::isfinite(v); })
        .staticMethod("random", [] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); });
}

}  // namespace rt::stdlib
