/*
 * Synthesises each interface and gameplay sound from oscillators, noise, filters, instrument notes
 * or speech, and returns it as a finished buffer. Most follow one path: synth() or renderNote()
 * makes mono samples, addMono() places them in time and across the stereo field, and finish() sets
 * the peak and softens the edges. The countdown and the retry jingle do their own levelling and
 * end in a limiter. Random seeds are constants or come from the variant, so the noise does not
 * change from run to run.
 */
#include "content/sound/SoundEffects.h"

#include "content/sound/Drums.h"
#include "content/sound/Dynamics.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Instruments.h"
#include "content/sound/Osc.h"
#include "content/sound/Random.h"
#include "content/sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A mono sound of [seconds] filled by [sample](t).
template <typename Sample>
std::vector<float> synth(double seconds, Sample sample) {
    // Calls the sample function once per frame in rising time order. The oscillators, filters and
    // noise captured by the callers carry state from one call to the next and depend on that
    // order.
    std::vector<float> out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(sample(double(i) / kSampleRate));
    return out;
}

// The peak is set before the fades, and the 10 ms fade at the end keeps a sound cut off in
// mid-decay from clicking.
Buffer finish(Buffer b, float peak) {
    b.normalize(peak);
    b.fadeEdges(0.001, 0.01);
    return b;
}

}  // namespace

Buffer scrollMenu() {
    Buffer b(framesFor(0.07));
    Random rng(7);
    Svf bp;
    b.addMono(0, synth(0.07, [&](double t) {
        const double tone = std::sin(kTau * 1900.0 * t) * std::exp(-t / 0.012);
        // The noise dies three times faster than the tone, so it only colours the attack.
        const double click = bp.band(rng.noise(), 3200.0, 1.5) * std::exp(-t / 0.004);
        return tone * 0.7 + click * 0.6;
    }), 1.0f);
    return finish(b, dbGain(-6.0f));
}

Buffer confirmMenu() {
    Buffer b(framesFor(0.9));
    // C6 then G6, each a bell partial stack with a little shimmer on the right.
    const double notes[] = {84.0, 91.0};
    for (int i = 0; i < 2; ++i) {
        const auto bell = renderNote(Instrument::Bell, notes[i], 0.05, 1.0f, 3);
        const auto keys = renderNote(Instrument::Keys, notes[i] - 12.0, 0.1, 0.6f, 4);
        const std::size_t at = framesFor(0.075 * i);
        b.addMono(at, bell, 0.6f, i == 0 ? -0.2f : 0.2f);
        b.addMono(at, keys, 0.4f);
    }
    // Fixes the length whatever the note tails do, and comes before finish() so that the fade lies
    // at the real end.
    b.resize(framesFor(0.9));
    return finish(b, dbGain(-3.0f));
}

Buffer cancelMenu() {
    Buffer b(framesFor(0.4));
    const double notes[] = {79.0, 74.0};  // G5 down to D5
    for (int i = 0; i < 2; ++i) {
        // Declared inside the loop, so the second note starts with fresh oscillators.
        Osc tri(Wave::Triangle), sq(Wave::Pulse);
        const double hz = midiHz(notes[i]);
        // With no sustain the note has faded after 3 + 90 ms, just as the second one enters at 90
        // ms.
        const Adsr env{0.003, 0.09, 0.0, 0.05};
        b.addMono(framesFor(0.09 * i), synth(0.25, [&](double t) {
            return (tri.next(hz) * 0.8 + sq.next(hz) * 0.15) * env.at(t, 0.12);
        }), 1.0f);
    }
    return finish(b, dbGain(-5.0f));
}

Buffer missNote(int variant) {
    // Variants 1, 2 and 3 start at 150, 128 and 106 Hz.
    const double base = 150.0 - 22.0 * (variant - 1);
    Buffer b(framesFor(0.4));
    Osc a(Wave::Pulse), c(Wave::Saw, 0.4);
    a.setWidth(0.3 + 0.05 * variant);
    Svf lp;
    Random rng(std::uint64_t(variant) * 13);
    b.addMono(0, synth(0.4, [&](double t) {
        // Two sour, detuned tones sagging in pitch, damped quickly.
        const double sag = std::exp(-t / 0.12);
        const double f = base * (0.75 + 0.25 * sag);
        // The second oscillator runs 6% higher, roughly a semitone, which makes the clash.
        const double s = a.next(f) * 0.6 + c.next(f * 1.06) * 0.4 + rng.noise() * 0.15 * std::exp(-t / 0.01);
        return lp.low(float(s), 400.0 + 1800.0 * sag, 2.0) * std::exp(-t / 0.1);
    }), 1.0f);
    return finish(b, dbGain(-1.5f));
}

Buffer lossSound() {
    const double len = 2.3;
    Buffer b(framesFor(len));
    DrumKit kit{40.0, 160.0, 1.8, 9};
    b.addMono(0, kit.render(Drum::Kick), 0.9f);
    Osc a(Wave::Saw), c(Wave::Saw, 0.5);
    Svf lp;
    b.addMono(framesFor(0.08), synth(len - 0.08, [&](double t) {
        // Three sagging "wah" steps down, the last one long and sinking.
        const double stepLen = 0.38;
        // The cap at 2 lets the last step take all the remaining time. At t = 0.5 s the step is 1
        // and local is 0.12 s.
        const int step = std::min(2, int(t / stepLen));
        const double local = t - step * stepLen;
        // The steps begin at 58, 56 and 54. The first two sag by about half a semitone; the last
        // sinks 6 semitones a second for 1.4 s, down to 45.6.
        const double midi = 58.0 - step * 2.0 - (step == 2 ? std::min(local, 1.4) * 6.0 : local * 1.5);
        const double hz = midiHz(midi + 0.25 * std::sin(kTau * 5.0 * t));
        // Opens the filter from 300 to 1800 Hz at mid-step and closes it again.
        const double wah = 300.0 + 1500.0 * std::pow(std::sin(std::numbers::pi * std::min(local / stepLen, 1.0)), 2.0);
        const double s = a.next(hz) + c.next(hz * 1.008);
        // Each step fades in and, before the next, out again, so the steps do not click.
        const double in = std::min(1.0, local / 0.02);
        const double env = step < 2 ? in * (1.0 - 0.4 * local / stepLen) * std::min(1.0, (stepLen - local) / 0.03)
                                    : in * std::exp(-local / 0.7);
        return lp.low(float(s * 0.5), step < 2 ? wah : 300.0 + 1200.0 * std::exp(-local / 0.5), 3.0) * env;
    }), 0.8f);
    return finish(b, dbGain(-1.0f));
}

Buffer countdownVoice(int index, double maxSeconds) {
    static const char* const kWords[] = {"go!", "one", "two", "three"};
    const int i = std::clamp(index, 0, 3);
    // An empty result means no speech could be made; the blip below then takes its place, so the
    // countdown is still heard.
    std::vector<float> voice = speak(kWords[i], {"en-us", 200, i == 0 ? 62 : 48});
    if (voice.empty()) {
        // Fallback: a pitched blip per tick, rising towards the last, which is higher and longer.
        const double hz = i == 0 ? 1046.5 : midiHz(72.0 + 2.0 * (3 - i));
        voice = synth(i == 0 ? 0.3 : 0.15, [&](double t) {
            return std::sin(kTau * hz * t) * std::exp(-t / (i == 0 ? 0.1 : 0.05));
        });
    }
    // Cut before the buffer is made and faded, so a word that is too long ends in the 40 ms fade
    // and not abruptly.
    if (voice.size() > framesFor(maxSeconds)) voice.resize(framesFor(maxSeconds));
    Buffer b(voice.size());
    b.addMono(0, voice, 1.0f);
    b.normalize(0.8f);
    compress(b, -14.0f, 3.0f, 0.002, 0.06, 6.0f);
    b.fadeEdges(0.002, 0.04);
    limit(b, dbGain(-1.0f));
    return b;
}

Buffer gameOverEnd() {
    const double len = 3.2;
    Buffer b(framesFor(len));
    // Rising run C E G C, then a held C major chord with a bell on top.
    const double run[] = {60.0, 64.0, 67.0, 72.0};
    for (int i = 0; i < 4; ++i) {
        // The pan moves with the run, from -0.3 over -0.1 and 0.1 to 0.3.
        b.addMono(framesFor(0.12 * i), renderNote(Instrument::Keys, run[i], 0.1, 0.9f, 21), 0.5f, -0.3f + 0.2f * i);
        b.addMono(framesFor(0.12 * i), renderNote(Instrument::Bell, run[i] + 12.0, 0.05, 0.5f, 22), 0.3f, 0.3f);
    }
    const double chordAt = 0.5;
    for (double n : {48.0, 60.0, 64.0, 67.0, 72.0, 76.0})
        b.addMono(framesFor(chordAt), renderNote(Instrument::Pad, n, 1.8, 0.55f, 23), 0.35f, n > 66 ? 0.25f : -0.25f);
    b.addMono(framesFor(chordAt), renderNote(Instrument::Bell, 84.0, 0.1, 0.8f, 24), 0.4f);
    b.addMono(framesFor(chordAt), renderNote(Instrument::Bass, 36.0, 1.5, 0.9f, 25), 0.5f);
    b.addMono(framesFor(chordAt), DrumKit{50.0, 190.0, 1.0, 26}.render(Drum::OpenHat), 0.2f, 0.4f);
    Buffer wet = reverb(b, 0.7f, 0.4f, 0.0);
    b.add(0, wet, 0.5f);
    // The length is fixed after the reverb is mixed in and before the fade, so the 0.6 s fade
    // closes the wet sound as well.
    b.resize(framesFor(len));
    b.fadeEdges(0.001, 0.6);
    limit(b, dbGain(-1.0f));
    return b;
}

}  // namespace content::sound
