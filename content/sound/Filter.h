// Filters: a state-variable filter (topology-preserving form, stable under fast cutoff
// modulation) giving low-, band- and high-pass at once, and a one-pole smoother.
#pragma once

#include "content/sound/Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {

class Svf {
public:
    struct Out {
        float low, band, high;
    };

    // [hz] cutoff (clamped below Nyquist), [q] resonance (0.5 gentle .. 10 ringing).
    Out process(float in, double hz, double q) {
        const double fc = std::clamp(hz, 10.0, kSampleRate * 0.45);
        const double g = std::tan(std::numbers::pi * fc / kSampleRate);
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double v3 = in - ic2_;
        const double v1 = a1 * ic1_ + g * a1 * v3;
        const double v2 = ic2_ + g * v1;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {float(v2), float(v1), float(in - k * v1 - v2)};
    }
    float low(float in, double hz, double q = 0.707) { return process(in, hz, q).low; }
    float band(float in, double hz, double q = 0.707) { return process(in, hz, q).band; }
    float high(float in, double hz, double q = 0.707) { return process(in, hz, q).high; }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

class OnePole {
public:
    // Low-passed [in] with a time constant of about [seconds].
    float smooth(float in, double seconds) {
        const double a = seconds <= 0.0 ? 1.0 : 1.0 - std::exp(-1.0 / (seconds * kSampleRate));
        state_ += a * (in - state_);
        return float(state_);
    }

private:
    double state_ = 0.0;
};

}  // namespace content::sound
