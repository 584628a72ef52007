/*
 * Computes eased scales with stateless functions and publishes them through one table. The plain
 * in and out curves mirror each other, and the in-out curves join two half-size pieces that meet
 * at 0.5. all() owns the table, which byName() searches and reflect() walks, so an ease left out
 * of it still works for direct C++ callers but cannot be found by name.
 */
#include "platform/flixel/tweens/FlxEase.h"

#include <array>
#include <cmath>
#include <numbers>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {

constexpr double kPi = std::numbers::pi;
// backInOut plays its curve at half height, so the constant is raised to about 2.595. The dip then
// stays near 10% of the range, as in backIn; with 1.70158 it would shrink to about 5%.
constexpr double kBackInOutOvershoot = FlxEase::kBackOvershoot * 1.525;
// Phase shift that makes the elastic curves pass through their end points.
const double kElasticShift = FlxEase::kElasticPeriod / (2 * kPi) * std::asin(1 / FlxEase::kElasticAmplitude);

// Four parabolic bounces; the breaks are at 1, 2 and 2.5 of 2.75.
constexpr double kB1 = 1 / 2.75, kB2 = 2 / 2.75, kB3 = 1.5 / 2.75, kB4 = 2.5 / 2.75, kB5 = 2.25 / 2.75,
                 kB6 = 2.625 / 2.75;

}  // namespace

double FlxEase::linear(double t) { return t; }

double FlxEase::quadIn(double t) { return t * t; }
// Equals 1 - (t - 1)^2, the mirror of quadIn: t = 0.5 gives 0.75.
double FlxEase::quadOut(double t) { return -t * (t - 2); }
// Both branches give 0.5 at t = 0.5, so the halves join without a jump. The cube, quart and quint
// versions only change the power and the factor that keeps this join.
double FlxEase::quadInOut(double t) { return t <= 0.5 ? 2 * t * t : 1 - 2 * (t - 1) * (t - 1); }

double FlxEase::cubeIn(double t) { return t * t * t; }
double FlxEase::cubeOut(double t) { return 1 + (t - 1) * (t - 1) * (t - 1); }
double FlxEase::cubeInOut(double t) { return t <= 0.5 ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1); }

double FlxEase::quartIn(double t) { return t * t * t * t; }
double FlxEase::quartOut(double t) { return 1 - std::pow(t - 1, 4); }
double FlxEase::quartInOut(double t) { return t <= 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4); }

double FlxEase::quintIn(double t) { return std::pow(t, 5); }
double FlxEase::quintOut(double t) { return 1 + std::pow(t - 1, 5); }
double FlxEase::quintInOut(double t) { return t <= 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5); }

double FlxEase::smoothStepInOut(double t) { return t * t * (3 - 2 * t); }
// Stretches the first half of the S-curve to the full range: t = 1 reads its midpoint 0.5 and
// doubles it to 1. The curve therefore ends while still moving.
double FlxEase::smoothStepIn(double t) { return 2 * smoothStepInOut(t / 2); }
// Uses the second half of the S-curve: t = 0 reads 0.5, and doubling minus 1 brings that to 0.
double FlxEase::smoothStepOut(double t) { return 2 * smoothStepInOut(t / 2 + 0.5) - 1; }

double FlxEase::smootherStepInOut(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double FlxEase::smootherStepIn(double t) { return 2 * smootherStepInOut(t / 2); }
double FlxEase::smootherStepOut(double t) { return 2 * smootherStepInOut(t / 2 + 0.5) - 1; }

double FlxEase::sineIn(double t) { return 1 - std::cos(kPi / 2 * t); }
double FlxEase::sineOut(double t) { return std::sin(kPi / 2 * t); }
double FlxEase::sineInOut(double t) { return 0.5 - std::cos(kPi * t) / 2; }

double FlxEase::bounceOut(double t) {
    if (t < kB1) return 7.5625 * t * t;
    if (t < kB2) return 7.5625 * (t - kB3) * (t - kB3) + 0.75;
    if (t < kB4) return 7.5625 * (t - kB5) * (t - kB5) + 0.9375;
    return 7.5625 * (t - kB6) * (t - kB6) + 0.984375;
}
// Runs bounceOut backwards in both time and value, so the small bounces come first.
double FlxEase::bounceIn(double t) { return 1 - bounceOut(1 - t); }
double FlxEase::bounceInOut(double t) {
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}

// The max keeps the root's argument from going negative when t is outside [0, 1], which would give
// NaN; t = 1.2 gives 1.
double FlxEase::circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double FlxEase::circOut(double t) { return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1))); }
double FlxEase::circInOut(double t) {
    return t <= 0.5 ? (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t))) / 2
                    : (1 + std::sqrt(std::max(0.0, 1 - (2 * t - 2) * (2 * t - 2)))) / 2;
}

// The exponential and elastic curves never reach 0 or 1 on their own; their end points are
// pinned so that a finished tween lands exactly on its target.
double FlxEase::expoIn(double t) {
    // Without this pin t = 0 would give 2^-10, about 0.001, instead of 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2, 10 * (t - 1));
}
double FlxEase::expoOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1 - std::pow(2, -10 * t);
}
double FlxEase::expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 10 * (2 * t - 1)) / 2 : (2 - std::pow(2, -10 * (2 * t - 1))) / 2;
}

// Goes below 0 early on: t = 0.5 gives about -0.088. Code that uses the scale must accept values
// outside [0, 1].
double FlxEase::backIn(double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
double FlxEase::backOut(double t) {
    t -= 1;
    return 1 + t * t * ((kBackOvershoot + 1) * t + kBackOvershoot);
}
double FlxEase::backInOut(double t) {
    constexpr double s = kBackInOutOvershoot;
    // Doubling t gives each half its own unit range. At the middle the second branch sees t = -1
    // and returns (-1 + 2) / 2 = 0.5.
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}

double FlxEase::elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Shifts time to end at 0, where the power is 1 and the sine is -1, so the curve runs into the
    // pinned 1 without a jump.
    t -= 1;
    return -(kElasticAmplitude * std::pow(2, 10 * t) * std::sin((t - kElasticShift) * 2 * kPi / kElasticPeriod));
}
double FlxEase::elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kElasticAmplitude * std::pow(2, -10 * t) * std::sin((t - kElasticShift) * 2 * kPi / kElasticPeriod) + 1;
}
double FlxEase::elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    t -= 0.5;
    // A quarter period, 0.1, puts the wave at -1 in the middle, where both branches below give
    // 0.5.
    double wave = std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) * kElasticAmplitude;
    if (t < 0) return -0.5 * std::pow(2, 10 * t) * wave;
    return 0.5 * std::pow(2, -10 * t) * wave + 1;
}

std::span<const FlxEase::Entry> FlxEase::all() {
    // The size must match the list: too few entries would leave blank ones with a null function,
    // and too many do not compile. Being static, the table outlives every span returned.
    static const std::array<Entry, 37> table{{
        {"linear", &linear},
        {"backIn", &backIn},
        {"backInOut", &backInOut},
        {"backOut", &backOut},
        {"bounceIn", &bounceIn},
        {"bounceInOut", &bounceInOut},
        {"bounceOut", &bounceOut},
        {"circIn", &circIn},
        {"circInOut", &circInOut},
        {"circOut", &circOut},
        {"cubeIn", &cubeIn},
        {"cubeInOut", &cubeInOut},
        {"cubeOut", &cubeOut},
        {"elasticIn", &elasticIn},
        {"elasticInOut", &elasticInOut},
        {"elasticOut", &elasticOut},
        {"expoIn", &expoIn},
        {"expoInOut", &expoInOut},
        {"expoOut", &expoOut},
        {"quadIn", &quadIn},
        {"quadInOut", &quadInOut},
        {"quadOut", &quadOut},
        {"quartIn", &quartIn},
        {"quartInOut", &quartInOut},
        {"quartOut", &quartOut},
        {"quintIn", &quintIn},
        {"quintInOut", &quintInOut},
        {"quintOut", &quintOut},
        {"sineIn", &sineIn},
        {"sineInOut", &sineInOut},
        {"sineOut", &sineOut},
        {"smoothStepIn", &smoothStepIn},
        {"smoothStepInOut", &smoothStepInOut},
        {"smoothStepOut", &smoothStepOut},
        {"smootherStepIn", &smootherStepIn},
        {"smootherStepInOut", &smootherStepInOut},
        {"smootherStepOut", &smootherStepOut},
    }};
    return table;
}

// Scans the table in order; a caller must test the result for null before calling it.
FlxEase::EaseFunction FlxEase::byName(std::string_view name) {
    for (const Entry& e : all())
        if (e.name == name) return e.fn;
    return nullptr;
}

void FlxEase::reflect(rt::ClassBuilder<FlxEase>& c) {
    for (const Entry& e : all()) c.staticMethod(e.name, e.fn);
}

}  // namespace flixel
