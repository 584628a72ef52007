// FlxRandom: the engine's seedable random source (FlxG.random). The generator is Mulberry32,
// a 32-bit-state generator: its whole state is currentSeed, so saving and restoring
// currentSeed (or setting initialSeed) reproduces a run exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxRandom : public rt::Object {
public:
    RT_CLASS(FlxRandom, "flixel.math.FlxRandom")

    // Seeded with [initialSeed], or with a fresh seed from the system when absent.
    explicit FlxRandom(std::optional<std::int32_t> initialSeed = std::nullopt);

    // The seed the generator last started from; setting it restarts the sequence.
    std::int32_t getInitialSeed() const { return initialSeed_; }
    void setInitialSeed(std::int32_t seed);
    // Restarts from a fresh seed taken from the system; returns it.
    std::int32_t resetInitialSeed();
    // The generator's current state; setting it resumes from that point.
    std::int32_t getCurrentSeed() const { return static_cast<std::int32_t>(state_); }
    void setCurrentSeed(std::int32_t seed) { state_ = static_cast<std::uint32_t>(seed); }

    // A whole number from [min] to [max], both included, never one of [excludes]. Swapped bounds
    // are put in order. When every value is excluded, logs and returns [min].
    std::int32_t randInt(std::int32_t min = 0, std::int32_t max = 0x7FFFFFFF,
                         const std::vector<std::int32_t>& excludes = {});
    // A number from [min] (included) to [max] (excluded; [min] when both are equal), never equal
    // to one of [excludes].
    double randFloat(double min = 0, double max = 1, const std::vector<double>& excludes = {});
    // True with [chance] percent (0..100).
    bool randBool(double chance = 50);
    // 1 with [chance] percent, else -1.
    std::int32_t sign(double chance = 50);
    // An index drawn uniformly from 0..[count]-1; -1 when [count] is 0.
    std::int32_t randIndex(std::size_t count);

    // A uniformly chosen element of [items]; null when it is empty.
    template <class T>
    const T* getObject(const std::vector<T>& items) {
        std::int32_t i = randIndex(items.size());
        return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
    }
    // Shuffles [items] in place (Fisher–Yates).
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(randIndex(i))]);
    }

    // The next raw 32-bit output.
    std::uint32_t next32();
    // A uniform double in [0, 1).
    double nextUnit();

private:
    std::int32_t initialSeed_ = 0;
    std::uint32_t state_ = 0;
};

}  // namespace flixel
