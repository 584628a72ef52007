/*
 * A seeded generator whose entire sequence follows from the 32-bit state_. Draws go through
 * next32(), which advances the state and returns a mixed copy; the other methods scale that output
 * to an index, an integer range, a fraction or a chance. Equal seeds therefore give equal results
 * only while the calls come in the same order and consume the same number of draws. Changing how
 * many draws a method takes shifts everything after it.
 */
#include "platform/flixel/math/FlxRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "platform/flixel/FlxG.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {

// A uniform index below [n] (1..2^32) from one 32-bit output, by multiply-and-shift.
std::uint64_t scaleBelow(std::uint32_t bits, std::uint64_t n) { return (static_cast<std::uint64_t>(bits) * n) >> 32; }

std::int32_t systemSeed() {
    std::random_device device;
    std::uint32_t bits = device();
    // Mixing in the clock lets seeds differ between runs even where random_device repeats its
    // output.
    bits ^= static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::int32_t>(bits);
}

}  // namespace

FlxRandom::FlxRandom(std::optional<std::int32_t> initialSeed) {
    if (initialSeed) setInitialSeed(*initialSeed);
    else resetInitialSeed();
}

void FlxRandom::setInitialSeed(std::int32_t seed) {
    initialSeed_ = seed;
    // Setting the seed also restarts the sequence. The state is unsigned, so its additions wrap
    // instead of overflowing.
    state_ = static_cast<std::uint32_t>(seed);
}

std::int32_t FlxRandom::resetInitialSeed() {
    setInitialSeed(systemSeed());
    return initialSeed_;
}

std::uint32_t FlxRandom::next32() {
    // Mulberry32: a Weyl sequence through an avalanching mix.
    std::uint32_t z = (state_ += 0x6D2B79F5u);
    // The products rely on unsigned wraparound modulo 2^32. z is only the output; nothing of the
    // mix flows back into state_.
    z = (z ^ (z >> 15)) * (z | 1u);
    z ^= z + (z ^ (z >> 7)) * (z | 61u);
    return z ^ (z >> 14);
}

// Dividing by 2^32 gives 0 up to but not including 1, since the largest output is 4294967295.
double FlxRandom::nextUnit() { return next32() / 4294967296.0; }

std::int32_t FlxRandom::randIndex(std::size_t count) {
    // An empty collection yields -1 without consuming a draw.
    if (count == 0) return -1;
    return static_cast<std::int32_t>(scaleBelow(next32(), count));
}

std::int32_t FlxRandom::randInt(std::int32_t min, std::int32_t max, const std::vector<std::int32_t>& excludes) {
    if (min > max) std::swap(min, max);
    // Widened to 64 bits because the full int32 range holds 2^32 values, one more than 32 bits can
    // count.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // Draw among the allowed values only, then step over the excluded ones below the draw, so
    // excludes cost no redraws and an all-excluded range cannot loop.
    std::vector<std::int64_t> skip;
    for (std::int32_t e : excludes)
        if (e >= min && e <= max) skip.push_back(e);
    // The stepping loop below needs ascending order, and a duplicate would be subtracted from the
    // span twice.
    std::sort(skip.begin(), skip.end());
    skip.erase(std::unique(skip.begin(), skip.end()), skip.end());
    // Must precede the draw, as scaleBelow() needs at least one allowed value.
    RT_FAIL_IF(skip.size() >= span, min, "every value from {} to {} is excluded", min, max);
    std::int64_t value = min + static_cast<std::int64_t>(scaleBelow(next32(), span - skip.size()));
    // For 1..5 without 2 and 3, the draw gives 1, 2 or 3. A 2 steps over 2 to 3, then over 3 to 4;
    // a 3 ends at 5, and a 1 stops at once.
    for (std::int64_t e : skip) {
        if (e > value) break;
        ++value;
    }
    return static_cast<std::int32_t>(value);
}

double FlxRandom::randFloat(double min, double max, const std::vector<double>& excludes) {
    // Equal bounds return without consuming a draw, and the excludes are not consulted.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    // Hitting an excluded float exactly is rare; a bounded number of redraws keeps a degenerate
    // range from looping.
    double value = min;
    // Each retry consumes a draw. If all 100 hit excluded values, the last one is returned anyway.
    for (int attempt = 0; attempt < 100; ++attempt) {
        value = min + nextUnit() * (max - min);
        if (std::find(excludes.begin(), excludes.end(), value) == excludes.end()) return value;
    }
    return value;
}

// The draw stays below 100, so a chance of 0 is never true and 100 is always true.
bool FlxRandom::randBool(double chance) { return nextUnit() * 100.0 < chance; }

std::int32_t FlxRandom::sign(double chance) { return randBool(chance) ? 1 : -1; }

}  // namespace flixel

// ---- Reflection

namespace flixel {

void FlxRandom::reflect(rt::ClassBuilder<FlxRandom>& c) {
    c.factory(
         {"initialSeed"},
         [](const rt::Value& seed) {
             // A seed that is not a number counts as omitted.
             return std::make_shared<FlxRandom>(seed.isNumber() ? std::optional(rt::toInt(seed)) : std::nullopt);
         },
         rt::defaults(rt::Value()))
        .property("initialSeed", &FlxRandom::getInitialSeed, &FlxRandom::setInitialSeed)
        .property("currentSeed", &FlxRandom::getCurrentSeed, &FlxRandom::setCurrentSeed)
        .method("resetInitialSeed", &FlxRandom::resetInitialSeed)
        .method("int", &FlxRandom::randInt, rt::defaults(0, 0x7FFFFFFF, rt::Value()))
        .method("float", &FlxRandom::randFloat, rt::defaults(0.0, 1.0, rt::Value()))
        .method("bool", &FlxRandom::randBool, rt::defaults(50.0))
        .method("sign", &FlxRandom::sign, rt::defaults(50.0))
        .method("getObject",
                [](FlxRandom& self, const rt::ArrayRef& items) {
                    // A null array or a null result reaches scripts as a default rt::Value.
                    const rt::Value* v = items ? self.getObject(*items) : nullptr;
                    return v ? *v : rt::Value();
                })
        .method("shuffle", [](FlxRandom& self, const rt::ArrayRef& items) {
            if (items) self.shuffle(*items);
        });
}

}  // namespace flixel

// ---- FlxG.random

namespace flixel {

// Created during static initialisation, so the constructor must not rely on globals of other
// source files being ready.
std::shared_ptr<FlxRandom> FlxG::random = std::make_shared<FlxRandom>();

}  // namespace flixel
