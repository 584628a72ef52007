// SongStep: where the song clock stands in steps (quarter beats), as the beat-aware screen and
// overlay read it every frame: the tempo change in force at Conductor.songPosition (chosen by
// the position itself) and the position less the note-offset setting measured from it.
#pragma once

#include <cstdint>

struct SongStep {
    // Whole step, floored towards minus infinity; negative before the song's zero point.
    std::int32_t step = 0;
    // The same step with its fraction.
    double decStep = 0;

    // The step at the clock's current position.
    static SongStep now();
    // A whole number of steps as a 32-bit Int, saturating instead of overflowing (a non-number
    // counts as 0).
    static std::int32_t toInt(double steps);
};
