/*
 * Synthesises drum hits as mono samples at kSampleRate. DrumKit::render picks the voice for the
 * requested drum, and normalise then scales the result to a peak of 1. The voices share no state:
 * each seeds its own noise generator from the kit's seed, with a different offset per voice so
 * their noise differs. Loudness between drums therefore has to be set by whoever mixes them, not
 * in the voices.
 */
#include "content/sound/Drums.h"

#include "content/sound/Buffer.h"
#include "content/sound/Filter.h"
#include "content/sound/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A falling sine for the body plus a noise click that fades within a few milliseconds. decayScale
// stretches the body and the buffer but not the click.
std::vector<float> kick(const DrumKit& kit) {
    const std::size_t n = framesFor(0.45 * kit.decayScale);
    std::vector<float> out(n);
    Random rng(kit.seed);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // Pitch falls from about three times the body note to the body note within 40 ms.
        const double hz = kit.kickHz * (1.0 + 2.2 * std::exp(-t / 0.028));
        // Summing the phase sample by sample keeps the wave continuous while the pitch changes;
        // computing sin(kTau * hz * t) from the changing hz would bend the pitch wrongly.
        phase += hz / kSampleRate;
        const double body = std::sin(kTau * phase) * std::exp(-t / (0.16 * kit.decayScale));
        const double click = rng.noise() * std::exp(-t / 0.0025) * 0.35;
        // tanh rounds off the peaks and keeps the sum within ±1, so raising the 1.6 adds
        // saturation more than level.
        out[i] = float(std::tanh(1.6 * (body + click)));
    }
    return out;
}

std::vector<float> snare(const DrumKit& kit) {
    const std::size_t n = framesFor(0.32 * kit.decayScale);
    std::vector<float> out(n);
    Random rng(kit.seed + 11);
    Svf bp, hp;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // Starts at 1.5 times snareHz and settles on it: a 200 Hz drum begins at 300 Hz.
        phase += kit.snareHz * (1.0 + 0.5 * std::exp(-t / 0.01)) / kSampleRate;
        const double tone = std::sin(kTau * phase) * std::exp(-t / 0.045) * 0.6;
        // One noise value feeds both filters, so the band and the high part come from the same
        // source.
        const float noise = rng.noise();
        const double rattle = (bp.band(noise, 4200.0, 0.8) * 0.8 + hp.high(noise, 1800.0) * 0.5) *
                              std::exp(-t / (0.085 * kit.decayScale));
        out[i] = float(std::tanh(1.3 * (tone + rattle)));
    }
    return out;
}

std::vector<float> hat(const DrumKit& kit, double decay, std::uint64_t salt) {
    // Six decay times let the envelope fall to about 0.25 percent, so the cut at the end is not
    // heard. A decay of 0.018 s gives 0.108 s, or 4763 frames.
    const std::size_t n = framesFor(decay * 6.0);
    std::vector<float> out(n);
    Random rng(kit.seed + salt);
    Svf hp, bp;
    // A cluster of detuned square partials under the noise gives a metallic colour.
    static constexpr double kPartials[] = {317.0, 421.0, 563.0, 739.0, 887.0, 1049.0};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        double metal = 0.0;
        // The sign of the sine makes a square wave. The factor 4 raises the partials to between
        // 1268 and 4196 Hz, so the 7000 Hz high-pass below mainly leaves their overtones.
        for (double p : kPartials) metal += std::sin(kTau * p * 4.0 * t) > 0.0 ? 1.0 : -1.0;
        const double src = rng.noise() * 0.7 + metal * 0.08;
        const double shaped = hp.high(float(bp.band(float(src), 9000.0, 0.6) + src * 0.3), 7000.0);
        out[i] = float(shaped * std::exp(-t / decay) * 1.6);
    }
    return out;
}

std::vector<float> clap(const DrumKit& kit) {
    const std::size_t n = framesFor(0.35);
    std::vector<float> out(n);
    Random rng(kit.seed + 29);
    Svf bp;
    // Three quick bursts, then the diffuse tail: several hands not quite together.
    static constexpr double kBursts[] = {0.0, 0.011, 0.023};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // The tail counts from the last burst at 0.023 s. Before that the exponential would exceed
        // 1, so the second factor switches it off.
        double env = std::exp(-(t - 0.023) / 0.09) * (t > 0.023 ? 1.0 : 0.0);
        // Taking the maximum instead of the sum keeps the envelope at 1 or below: at 0.011 s the
        // first burst has dropped to about 0.16 and the second lifts it back to 1.
        for (double b : kBursts)
            if (t >= b) env = std::max(env, std::exp(-(t - b) / 0.006));
        out[i] = float(bp.band(rng.noise(), 1300.0, 1.4) * env * 2.2);
    }
    return out;
}

std::vector<float> rim(const DrumKit& kit) {
    const std::size_t n = framesFor(0.08);
    std::vector<float> out(n);
    Random rng(kit.seed + 41);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        out[i] = float((std::sin(kTau * 1650.0 * t) * 0.8 + rng.noise() * 0.3) * std::exp(-t / 0.012));
    }
    return out;
}

void normalise(std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    // A silent or empty sample is left as it is instead of being divided by zero.
    if (p > 0.0f)
        for (float& v : s) v /= p;
}

}  // namespace

std::vector<float> DrumKit::render(Drum drum) const {
    std::vector<float> out;
    switch (drum) {
        case Drum::Kick: out = kick(*this); break;
        case Drum::Snare: out = snare(*this); break;
        // The two hats share one recipe: the decay makes one short and the other ringing, and the
        // salts 3 and 5 give them different noise.
        case Drum::ClosedHat: out = hat(*this, 0.018 * decayScale, 3); break;
        case Drum::OpenHat: out = hat(*this, 0.11 * decayScale, 5); break;
        case Drum::Clap: out = clap(*this); break;
        case Drum::Rim: out = rim(*this); break;
    }
    normalise(out);
    return out;
}

}  // namespace content::sound
