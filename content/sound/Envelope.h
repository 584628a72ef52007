// ADSR envelope evaluated from the time since note-on and the note's held length, both in
// seconds; linear attack, exponential-feeling decay and release.
#pragma once

#include <algorithm>
#include <cmath>

namespace content::sound {

struct Adsr {
    double attack = 0.005;   // seconds to full level
    double decay = 0.1;      // seconds from full level towards sustain
    double sustain = 0.7;    // level held while the note is down, 0..1
    double release = 0.1;    // seconds from note-off to silence

    // Level 0..1 at [t] seconds after note-on for a note held [held] seconds.
    double at(double t, double held) const {
        if (t < 0.0) return 0.0;
        const double downLevel = levelWhileHeld(std::min(t, held));
        if (t <= held) return downLevel;
        if (release <= 0.0) return 0.0;
        const double r = (t - held) / release;
        return r >= 1.0 ? 0.0 : downLevel * (1.0 - r) * (1.0 - r);
    }
    // Seconds the envelope sounds for a note held [held] seconds.
    double length(double held) const { return held + release; }

private:
    double levelWhileHeld(double t) const {
        if (t < attack) return attack <= 0.0 ? 1.0 : t / attack;
        const double d = t - attack;
        if (decay <= 0.0) return sustain;
        return sustain + (1.0 - sustain) * std::exp(-4.0 * d / decay);
    }
};

}  // namespace content::sound
