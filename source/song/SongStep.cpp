/*
 * Turns the song clock into a step count by adding the steps elapsed since the tempo change in
 * force to the step at which that change began.
 */
#include "source/song/SongStep.h"

#include <cmath>
#include <limits>

#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"

SongStep SongStep::now() {
    const BpmChange change = Conductor::getBPMFromSeconds(Conductor::songPosition);
    const double d = (Conductor::songPosition - ClientPrefs::noteOffset - change.songTime()) / change.stepCrochet();
    SongStep s;
    s.decStep = change.stepTime() + d;
    // With stepTime 16 and d -0.25, decStep is 15.75 and step is 16 + -1 = 15.
    s.step = toInt(change.stepTime() + std::floor(d));
    return s;
}

std::int32_t SongStep::toInt(double steps) {
    // NaN fails both range tests below and would reach the cast, whose result is then undefined.
    if (std::isnan(steps)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (steps <= lo) return std::numeric_limits<std::int32_t>::min();
    if (steps >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(steps);
}
