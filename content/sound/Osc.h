// Band-limited oscillators (sine, saw, pulse, triangle) driven by a phase accumulator. Saw and
// pulse use polyBLEP corrections so bright tones do not alias audibly at 44.1 kHz.
#pragma once

#include "content/sound/Buffer.h"

#include <cmath>
#include <numbers>

namespace content::sound {

// Frequency in Hz of MIDI note [midi] (69 = A 440).
inline double midiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

enum class Wave { Sine, Saw, Pulse, Triangle };

class Osc {
public:
    explicit Osc(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

    // Pulse width in (0, 1); 0.5 is a square.
    void setWidth(double width) { width_ = width; }

    // Next sample at [hz], in [-1, 1].
    float next(double hz) {
        const double dt = hz / kSampleRate;
        double out = 0.0;
        switch (wave_) {
            case Wave::Sine: out = std::sin(2.0 * std::numbers::pi * phase_); break;
            case Wave::Saw: out = 2.0 * phase_ - 1.0 - blep(phase_, dt); break;
            case Wave::Pulse: {
                double shifted = phase_ + (1.0 - width_);
                if (shifted >= 1.0) shifted -= 1.0;
                out = (phase_ < width_ ? 1.0 : -1.0) + blep(phase_, dt) - blep(shifted, dt);
                break;
            }
            case Wave::Triangle: out = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
        }
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= std::floor(phase_);
        return float(out);
    }

private:
    // Residual of a unit step, smoothed over one sample either side of the wrap.
    static double blep(double t, double dt) {
        if (dt <= 0.0) return 0.0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Wave wave_;
    double phase_;
    double width_ = 0.5;
};

}  // namespace content::sound
