/*
 * Renders single notes as mono sample vectors. renderNote picks a recipe by instrument, sets up
 * its oscillators and filter, and hands render an envelope plus a function giving the raw waveform
 * at a moment in time. render walks through the frames, applies envelope and velocity, and lets
 * the note ring for its release after the held time.
 */
#include "content/sound/Instruments.h"

#include "content/sound/Buffer.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Osc.h"
#include "content/sound/Random.h"

#include <cmath>
#include <numbers>

namespace content::sound {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// [sample] must be called once per frame and in order, because the recipes keep phases and filter
// state between calls. The length is held plus release, so a 0.1 s key note with 0.35 s release
// lasts 0.45 s.
template <typename Sample>
std::vector<float> render(const Adsr& env, double held, float velocity, Sample sample) {
    const std::size_t n = framesFor(env.length(held));
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        out[i] = float(sample(t) * env.at(t, held) * velocity);
    }
    return out;
}

}  // namespace

std::vector<float> renderNote(Instrument instrument, double midi, double held, float velocity,
                              std::uint64_t seed) {
    const double hz = midiHz(midi);
    // Mixing in the pitch gives notes that share a seed different random phases: 60 adds 420, 61
    // adds 427. Only the pad and the stab draw from it. [midi] must not be negative for this
    // conversion.
    Random rng(seed + std::uint64_t(midi * 7.0));
    switch (instrument) {
        case Instrument::Bass: {
            Osc saw(Wave::Saw), sub(Wave::Pulse);
            Svf lp;
            return render({0.003, 0.25, 0.6, 0.06}, held, velocity, [&](double t) {
                // The cutoff falls from 1580 to 180 Hz with a 70 ms time constant, which gives the
                // pluck; the pulse one octave down carries the weight and tanh adds warmth.
                const double cutoff = 180.0 + 1400.0 * std::exp(-t / 0.07);
                const double s = saw.next(hz) * 0.6 + sub.next(hz * 0.5) * 0.5;
                return std::tanh(1.5 * lp.low(float(s), cutoff, 1.1));
            });
        }
        case Instrument::Pad: {
            // Random starting phases keep the three saws from lining up at the onset. The first
            // two are detuned 0.4 % either way, so at 440 Hz they beat about 3.5 times a second.
            Osc a(Wave::Saw, rng.unit()), b(Wave::Saw, rng.unit()), c(Wave::Saw, rng.unit());
            Svf lp;
            return render({0.25, 0.6, 0.8, 0.6}, held, velocity, [&](double t) {
                const double s = a.next(hz * 0.996) + b.next(hz * 1.004) + c.next(hz * 2.001) * 0.4;
                const double cutoff = 900.0 + 500.0 * std::sin(kTau * 0.3 * t);
                return lp.low(float(s * 0.33), cutoff, 0.8);
            });
        }
        case Instrument::Keys: {
            double pc = 0.0, pm = 0.0;
            return render({0.002, 1.2, 0.25, 0.35}, held, velocity, [&](double t) {
                pm += hz / kSampleRate;
                // Frequency modulation at equal pitches: the index sinks from 1.8 to 0.2, so the
                // note starts bright and mellows. The seventh harmonic adds a short hammer ping.
                const double index = 1.6 * std::exp(-t / 0.35) + 0.2;
                pc += hz / kSampleRate;
                const double tine = std::sin(kTau * hz * 7.0 * t) * std::exp(-t / 0.02) * 0.15;
                return std::sin(kTau * pc + index * std::sin(kTau * pm)) * 0.8 + tine;
            });
        }
        case Instrument::Bell: {
            // Sustain is 0, so the bell dies away even while held. The modulator at 3.5 times the
            // pitch creates the partials between the harmonics that sound metallic.
            return render({0.001, 1.8, 0.0, 0.8}, held, velocity, [&](double t) {
                const double index = 2.5 * std::exp(-t / 0.5);
                return std::sin(kTau * hz * t + index * std::sin(kTau * hz * 3.5 * t)) * 0.7 +
                       std::sin(kTau * hz * 2.0 * t) * 0.2 * std::exp(-t / 0.3);
            });
        }
        case Instrument::Lead: {
            Osc pulse(Wave::Pulse), saw(Wave::Saw, 0.3);
            pulse.setWidth(0.32);
            Svf lp;
            return render({0.01, 0.3, 0.75, 0.12}, held, velocity, [&](double t) {
                // Vibrato waits 0.15 s and reaches its full 0.2 semitones at 0.4 s, so short notes
                // stay straight.
                const double depth = std::min(1.0, std::max(0.0, (t - 0.15) / 0.25)) * 0.2;
                const double f = midiHz(midi + depth * std::sin(kTau * 5.5 * t));
                const double s = pulse.next(f) * 0.6 + saw.next(f * 1.003) * 0.4;
                return lp.low(float(s), 2600.0 + 1500.0 * std::exp(-t / 0.1), 0.9) * 0.8;
            });
        }
        case Instrument::Stab: {
            Osc a(Wave::Saw, rng.unit()), b(Wave::Saw, rng.unit());
            Svf lp;
            return render({0.002, 0.18, 0.35, 0.12}, held, velocity, [&](double t) {
                const double s = a.next(hz * 0.997) + b.next(hz * 1.003);
                // The filter snaps from 5500 towards 500 Hz with a 60 ms time constant, which
                // makes the stab bite and then close.
                return lp.low(float(s * 0.5), 500.0 + 5000.0 * std::exp(-t / 0.06), 1.2);
            });
        }
        case Instrument::Sub: {
            Osc sine(Wave::Sine);
            return render({0.01, 0.2, 0.8, 0.1}, held, velocity, [&](double) { return sine.next(hz); });
        }
    }
    // Reached only for a value that matches no case; the caller gets an empty note.
    return {};
}

}  // namespace content::sound
