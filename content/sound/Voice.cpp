/*
 * Builds a sung syllable sample by sample: two oscillators and noise make a source, a low-pass
 * softens it, three parallel band-passes colour it, and an envelope shapes the sum. The
 * oscillators and filters live for one call and carry state from sample to sample, so the loop
 * must run in time order.
 */
#include "content/sound/Voice.h"

#include "content/sound/Buffer.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Osc.h"
#include "content/sound/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content::sound {

namespace {

struct Formants {
    std::array<double, 3> hz;
    std::array<double, 3> gain;
};

// Formant centres of an adult low voice; higher voices scale them up.
Formants vowelFormants(Vowel v) {
    switch (v) {
        case Vowel::A: return {{760, 1200, 2700}, {1.0, 0.55, 0.25}};
        case Vowel::E: return {{480, 1850, 2550}, {1.0, 0.45, 0.3}};
        case Vowel::I: return {{300, 2250, 3000}, {1.0, 0.35, 0.3}};
        case Vowel::O: return {{480, 820, 2600}, {1.0, 0.6, 0.18}};
        case Vowel::U: return {{340, 720, 2450}, {1.0, 0.4, 0.12}};
    }
    // Reached only for a value outside the enumerators; the nested call returns from the A case.
    return vowelFormants(Vowel::A);
}

// Widths in Hz, one per formant. Dividing the centre by its width gives the filter's Q: 760 / 90
// is about 8.4.
constexpr std::array<double, 3> kBandwidth = {90.0, 110.0, 160.0};

}  // namespace

std::vector<float> sing(const VoiceTimbre& timbre, double midi, double held, Syllable syllable,
                        float velocity, std::uint64_t seed) {
    const Adsr env{syllable.consonant == Consonant::Plosive ? 0.006 : 0.025, 0.15, 0.85, 0.07};
    const std::size_t n = framesFor(env.length(held));
    std::vector<float> out(n);
    // The note is cut to a whole number, so 60.2 and 60.7 with the same seed start the same noise
    // sequence.
    Random rng(seed * 31 + std::uint64_t(midi));
    Osc saw(Wave::Saw), pulse(Wave::Pulse);
    pulse.setWidth(timbre.pulseWidth);
    std::array<Svf, 3> bands;
    Svf tilt, fric;
    const Formants target = vowelFormants(syllable.vowel);
    // Consonants start the formants from a locus and the vowel opens out of it.
    const double locus = syllable.consonant == Consonant::Nasal ? 0.55 : 0.75;
    const double fricLen = syllable.consonant == Consonant::Fricative ? 0.05 : 0.0;
    const double kTau = 2.0 * std::numbers::pi;

    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // Pitch: a scoop from a little below, then vibrato that grows after 180 ms.
        const double scoop = -0.6 * std::exp(-t / 0.035);
        // Depth is zero until 0.18 s, half at 0.33 s and full from 0.48 s.
        const double vib = timbre.vibratoDepth * std::clamp((t - 0.18) / 0.3, 0.0, 1.0) *
                           std::sin(kTau * timbre.vibratoHz * t);
        const double hz = midiHz(midi + scoop + vib);
        const double voiced = saw.next(hz) * 0.55 + pulse.next(hz) * 0.45;
        const double src = tilt.low(float(voiced + rng.noise() * timbre.breath), 4200.0, 0.6);

        // Only the first formant uses this. A nasal A starts at 760 * 0.55 = 418 Hz and reaches
        // about 634 Hz after 40 ms, before formantScale. Syllables with no consonant also open,
        // from 0.75.
        const double open = 1.0 - (1.0 - locus) * std::exp(-t / 0.04);
        double sample = 0.0;
        for (std::size_t f = 0; f < 3; ++f) {
            const double centre = target.hz[f] * timbre.formantScale * (f == 0 ? open : 1.0);
            const double q = centre / kBandwidth[f];
            sample += bands[f].band(float(src), centre, q) * target.gain[f];
        }
        double level = env.at(t, held);
        if (fricLen > 0.0) {
            // A hiss before the voice comes in.
            const double hiss = fric.band(rng.noise(), 5200.0, 2.0) * std::exp(-t / 0.03) * 0.5;
            // The voice is muted until 0.03 s and fully in at 0.05 s. The hiss skips the envelope
            // and is cut at 0.1 s, when it has decayed to about 4% of its start.
            level *= std::clamp((t - fricLen * 0.6) / 0.02, 0.0, 1.0);
            sample = sample * level + hiss * (t < fricLen * 2.0 ? 1.0 : 0.0);
            out[i] = float(sample * velocity * 2.5);
            continue;
        }
        // The burst fades linearly over 12 ms, from 0.12 to 0.06 at 6 ms, and is then scaled by
        // the envelope like the voice.
        if (syllable.consonant == Consonant::Plosive && t < 0.012)
            sample += rng.noise() * (1.0 - t / 0.012) * 0.12;
        out[i] = float(sample * level * velocity * 2.5);
    }
    return out;
}

}  // namespace content::sound
