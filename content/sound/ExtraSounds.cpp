/*
 * Synthesises one-shot effects and short music pieces from oscillators, filtered noise, drum hits
 * and rendered notes. Most effects describe a waveform as a function of time, which synth samples
 * into a mono vector; that is mixed into a stereo Buffer and levelled and faded by done. The
 * pixel-style sounds then pass through crushed. The music shares one arranger, piece, which turns
 * a PieceShape into bars of chords, bass, drums and lead, and either folds the result into a loop
 * or cuts and fades it. The noise generators are seeded explicitly, with different numbers for
 * layers and variants.
 */
#include "content/sound/ExtraSounds.h"

#include "content/sound/Drums.h"
#include "content/sound/Dynamics.h"
#include "content/sound/Filter.h"
#include "content/sound/Instruments.h"
#include "content/sound/Osc.h"
#include "content/sound/Random.h"
#include "content/sound/Sequencer.h"
#include "content/sound/Speech.h"
#include "content/sound/Theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Calls [sample] once per frame in rising time order, starting at t = 0. Callers rely on that
// order, because their lambdas advance oscillators, filters and noise generators captured by
// reference.
template <typename Sample>
std::vector<float> synth(double seconds, Sample sample) {
    std::vector<float> out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(sample(double(i) / kSampleRate));
    return out;
}

Buffer mono(const std::vector<float>& s, float gain = 1.0f, float pan = 0.0f) {
    Buffer b(s.size());
    b.addMono(0, s, gain, pan);
    return b;
}

// Common last step for the effects: level first, then a 1 ms fade-in and [fadeOut] seconds of
// fade-out, so the edges do not click. [peakDb] is turned into a linear value, for example -6 into
// about 0.5.
Buffer done(Buffer b, float peakDb, double fadeOut = 0.01) {
    b.normalize(dbGain(peakDb));
    b.fadeEdges(0.001, fadeOut);
    return b;
}

// Filtered noise with an envelope [env](t), band-passed around [hz](t).
template <typename Env, typename Hz>
std::vector<float> noiseBurst(double seconds, std::uint64_t seed, Env env, Hz hz, double q = 0.8) {
    // The generator and filter live across the whole burst, so the filter can ring from sample to
    // sample. The envelope multiplies the filter's output, so that ringing is shaped by it too.
    Random rng(seed);
    Svf f;
    return synth(seconds, [&](double t) { return f.process(rng.noise(), hz(t), q).band * env(t); });
}

}  // namespace

// The 2400 Hz tone gives the click its pitch and fades with a 10 ms time constant; the noise
// around 5 kHz is gone after a few milliseconds and only sharpens the onset.
Buffer hitsound() {
    Random rng(3);
    Svf bp;
    return done(mono(synth(0.08, [&](double t) {
        return std::sin(kTau * 2400.0 * t) * std::exp(-t / 0.01) * 0.6 + bp.band(rng.noise(), 5000.0, 2.0) * std::exp(-t / 0.003);
    })), -4.0f);
}

// The two partials stand at a ratio of 2.48, not a whole number, so the ear hears a struck object
// rather than a musical note.
Buffer metronomeTick() {
    return done(mono(synth(0.06, [](double t) {
        return (std::sin(kTau * 1250.0 * t) + 0.4 * std::sin(kTau * 3100.0 * t)) * std::exp(-t / 0.008);
    })), -5.0f);
}

Buffer friendHit(int n) {
    const double midi[] = {72.0, 74.0, 76.0, 79.0};
    // Out-of-range numbers take the nearest pitch: 0 plays like 1 and 9 like 4, so the table is
    // never read outside its bounds.
    const double hz = midiHz(midi[std::clamp(n, 1, 4) - 1]);
    Osc o(Wave::Saw);
    Svf f1, f2;
    return done(mono(synth(0.22, [&](double t) {
        const float s = o.next(hz * (1.0 + 0.01 * std::sin(kTau * 6.0 * t)));
        const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.08);
        // Two narrow band-passes at 800 and 1300 Hz act as vowel formants. They stay fixed while
        // the pitch changes, which keeps the same "ah" on all four notes.
        return (f1.process(s, 800.0, 6.0).band + f2.process(s, 1300.0, 6.0).band * 0.6) * env;
    })), -4.0f);
}

Buffer dialogueBlip() {
    Osc o(Wave::Pulse);
    o.setWidth(0.3);
    return done(mono(synth(0.05, [&](double t) { return o.next(880.0) * 0.5 * std::exp(-t / 0.015); })), -8.0f);
}

Buffer dialogueClose() {
    // Half a sine period makes the noise start and end at zero, while its centre falls from 3000
    // to 550 Hz over the 0.35 s. Two falling key notes, 80 ms apart, sit on top.
    auto s = noiseBurst(0.35, 11, [](double t) { return std::sin(std::numbers::pi * t / 0.35); },
                        [](double t) { return 3000.0 - 7000.0 * t; });
    Buffer b = mono(s);
    b.addMono(0, renderNote(Instrument::Keys, 67.0, 0.05, 0.6f, 12), 0.3f);
    b.addMono(framesFor(0.08), renderNote(Instrument::Keys, 60.0, 0.1, 0.6f, 13), 0.3f);
    return done(std::move(b), -5.0f);
}

Buffer thunder(int variant) {
    const double len = 3.5;
    Buffer b(framesFor(len));
    for (int side = 0; side < 2; ++side) {
        // Each side has its own seed, 47 and 48 for variant 1 and 54 and 55 for variant 2, so left
        // and right are unrelated noise and the thunder sounds wide.
        Random rng(40 + variant * 7 + side);
        Svf lp, crack;
        std::vector<float>& out = side == 0 ? b.left() : b.right();
        double rumble = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kSampleRate;
            const float n = rng.noise();
            // The crack at the start, then rolling rumble with a few swells.
            const double crackEnv = std::exp(-t / (variant == 1 ? 0.08 : 0.14));
            // Swells at 0.9 Hz for variant 1 and 1.1 Hz for variant 2. Adding [side] shifts the
            // right channel by one radian, so the rumble wanders between the ears.
            const double roll = std::exp(-t / 1.2) * (0.6 + 0.4 * std::sin(kTau * (0.7 + 0.2 * variant) * t + side));
            rumble = lp.process(n, 180.0 + 120.0 * std::exp(-t), 0.7).low;
            out[i] = float(crack.process(n, 2500.0, 0.5).band * crackEnv * 1.4 + rumble * roll * 3.0);
        }
    }
    // With no extra tail the wet signal has the length of the dry one, and the 0.8 s fade-out
    // below closes the echo that is still ringing at the end.
    Buffer wet = reverb(b, 0.85f, 0.5f, 0.0);
    b.add(0, wet, 0.5f);
    b.resize(framesFor(len));
    return done(std::move(b), -2.0f, 0.8);
}

Buffer trainPasses() {
    const double len = 8.5;
    Buffer b(framesFor(len));
    // Swell from far to near: the train starts past the stage at about 4.7 s.
    auto near = [](double t) { return std::exp(-std::pow((t - 5.2) / 1.8, 2.0)); };
    // A constant 0.2 keeps a faint rumble audible from the start; the swell takes it to 1.8 when
    // near peaks at 5.2 s.
    b.addMono(0, noiseBurst(len, 51, [&](double t) { return 0.2 + 1.6 * near(t); }, [](double) { return 140.0; }), 1.0f);
    // Wheel clacks in pairs.
    DrumKit kit{70.0, 300.0, 0.5, 52};
    // Rendered once and reused, as the clacks differ only in gain and pan. The loop places 17
    // pairs, the last at 7.72 s, and each second clack is 20 % softer on the opposite side.
    const auto clack = kit.render(Drum::Rim);
    for (double t = 1.0; t < len - 0.5; t += 0.42) {
        const float g = float(0.15 + 0.8 * near(t));
        b.addMono(framesFor(t), clack, g, 0.3f);
        b.addMono(framesFor(t + 0.11), clack, g * 0.8f, -0.3f);
    }
    // The horn: two detuned tones.
    Osc h1(Wave::Saw), h2(Wave::Saw);
    Svf lp;
    b.addMono(framesFor(3.6), synth(1.4, [&](double t) {
        // The horn rises within 50 ms and falls over its last 200 ms, so it spans 3.6 to 5.0 s.
        // Its tones, 311 and 370 Hz, lie about a minor third apart.
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (1.4 - t) / 0.2);
        return lp.process(float(h1.next(311.0) + h2.next(370.0)), 1800.0, 0.8).low * 0.35 * env;
    }), 0.8f);
    return done(std::move(b), -2.0f, 1.5);
}

Buffer carPass(int variant) {
    const double len = 1.6;
    // For variant 0 the engine goes from about 112 Hz while approaching to 72 Hz once past; other
    // variants run a third higher. A brief 10 % bump in pitch marks the moment of passing.
    const double base = variant == 0 ? 90.0 : 120.0;
    Osc o(Wave::Saw);
    Svf lp;
    Buffer b(framesFor(len));
    const auto engine = synth(len, [&](double t) {
        // Doppler: pitch high while approaching, low after passing at 0.7 s.
        const double pitch = base * (t < 0.7 ? 1.25 : 0.8) * (1.0 + 0.1 * std::exp(-std::pow((t - 0.7) / 0.1, 2.0)));
        const double env = std::exp(-std::pow((t - 0.7) / 0.35, 2.0));
        return lp.process(o.next(pitch), 900.0, 1.2).low * env;
    });
    const auto whoosh = noiseBurst(len, 61 + std::uint64_t(variant), [](double t) { return std::exp(-std::pow((t - 0.7) / 0.25, 2.0)); },
                                   [](double t) { return t < 0.7 ? 2500.0 : 1200.0; });
    // engine and whoosh can be indexed by the buffer's frames because all three are sized from the
    // same [len]; keep them tied to it.
    for (std::size_t i = 0; i < b.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        // The car is fully to one side until 0.1 s, central at 0.7 s and fully across from 1.3 s;
        // variant 0 moves left to right, the others right to left.
        const double pan = std::clamp((t - 0.7) / 0.6, -1.0, 1.0) * (variant == 0 ? 1.0 : -1.0);
        const float s = engine[i] + whoosh[i] * 0.8f;
        // Equal-power panning: the squares of the two gains add up to 1, so the centre uses about
        // 0.707 on each side and the car does not dip in loudness as it crosses.
        b.left()[i] = s * float(std::sqrt(0.5 * (1.0 - pan)));
        b.right()[i] = s * float(std::sqrt(0.5 * (1.0 + pan)));
    }
    return done(std::move(b), -2.0f, 0.2);
}

// Three layers start 0, 20 and 50 ms in and are panned apart, so they read as one tumbling impact.
// The noise centre slides from 1800 to 600 Hz for the falling part.
Buffer dancerDeath() {
    Buffer b(framesFor(1.2));
    DrumKit kit{45.0, 150.0, 1.6, 71};
    b.addMono(0, kit.render(Drum::Kick), 1.0f);
    b.addMono(framesFor(0.02), kit.render(Drum::Snare), 0.6f, -0.2f);
    b.addMono(framesFor(0.05), noiseBurst(1.0, 72, [](double t) { return std::exp(-t / 0.25); }, [](double t) { return 1800.0 - 1200.0 * t; }), 0.7f, 0.3f);
    return done(std::move(b), -2.0f, 0.2);
}

Buffer lightsSwitch(bool on) {
    const double len = on ? 2.0 : 2.4;
    Buffer b(framesFor(len));
    DrumKit kit{60.0, 400.0, 0.6, 81};
    b.addMono(0, kit.render(Drum::Rim), 1.0f);
    b.addMono(0, kit.render(Drum::Kick), 0.6f);
    // The mains hum: dies away for off, swells for on.
    Osc o(Wave::Saw);
    Svf lp;
    b.addMono(framesFor(0.05), synth(len - 0.05, [&](double t) {
        const double env = on ? std::min(1.0, t / 0.8) * 0.8 : std::exp(-t / 0.4);
        // Switching on glides from 60 to 70 Hz within a second and stays there. Switching off
        // keeps sinking, to 13 Hz at the end, still above zero and by then almost silent.
        return lp.process(o.next(on ? 60.0 + 10.0 * std::min(1.0, t) : 60.0 - 20.0 * t), 400.0, 1.0).low * env;
    }), 0.5f);
    return done(std::move(b), -3.0f, 0.3);
}

Buffer pixelText() {
    Osc o(Wave::Pulse);
    o.setWidth(0.5);
    // Levelled before crushing, so the peak decides how many of the 1/16 steps the blip uses; a
    // quieter setting would sound coarser.
    return crushed(done(mono(synth(0.04, [&](double t) { return o.next(1320.0) * std::exp(-t / 0.02); })), -9.0f));
}

Buffer clickText() {
    Osc o(Wave::Pulse);
    // The pitch jumps up a fifth after 50 ms, while one decay runs through both tones and makes
    // the second softer.
    return crushed(done(mono(synth(0.12, [&](double t) { return o.next(t < 0.05 ? 660.0 : 990.0) * std::exp(-t / 0.05); })), -6.0f));
}

Buffer angryTextBox() {
    Buffer b(framesFor(0.8));
    DrumKit kit{42.0, 160.0, 1.4, 91};
    b.addMono(0, kit.render(Drum::Kick), 1.0f);
    b.addMono(0, kit.render(Drum::Snare), 0.5f);
    Osc o(Wave::Pulse);
    // The pulse slides from 110 to 74 Hz under the kick and snare and gives the thump its body.
    b.addMono(0, synth(0.6, [&](double t) { return o.next(110.0 - 60.0 * t) * std::exp(-t / 0.2) * 0.5; }), 0.8f);
    return crushed(done(std::move(b), -2.0f, 0.2));
}

Buffer angryGrowl() {
    Osc a(Wave::Saw), c(Wave::Pulse);
    Svf f;
    Buffer b = mono(synth(1.4, [&](double t) {
        // A fast 9 Hz wobble of 15 Hz either way roughens the pitch, the second oscillator holds a
        // fifth above it, and the filter sweeps between 300 and 900 Hz more slowly.
        const double hz = 95.0 + 15.0 * std::sin(kTau * 9.0 * t);
        const double env = std::min(1.0, t / 0.1) * std::min(1.0, (1.4 - t) / 0.3);
        return f.process(float(a.next(hz) + c.next(hz * 1.5)), 600.0 + 300.0 * std::sin(kTau * 3.0 * t), 3.0).band * env;
    }));
    return crushed(done(std::move(b), -2.0f, 0.2));
}

Buffer senpaiDies() {
    const double len = 5.2;
    Buffer b(framesFor(len));
    Osc o(Wave::Saw);
    Svf f;
    // A screech rising to 4.2 s, the burst, then the hiss fading.
    b.addMono(0, synth(4.3, [&](double t) {
        // Rises 0.9 octaves per second, from 200 Hz to about 2750 Hz when the burst lands. The
        // band-pass follows at three times the pitch, so the tone colour stays alike all the way
        // up.
        const double hz = 200.0 * std::pow(2.0, t * 0.9);
        return f.process(o.next(hz), hz * 3.0, 4.0).band * std::min(1.0, t / 1.5) * 0.6;
    }), 0.6f);
    DrumKit kit{38.0, 140.0, 2.0, 101};
    b.addMono(framesFor(4.2), kit.render(Drum::Kick), 1.0f);
    // Kick and noise start 0.1 s before the screech ends, which hides its cut-off, and the
    // one-second noise reaches exactly to the end of the 5.2 s buffer.
    b.addMono(framesFor(4.2), noiseBurst(1.0, 102, [](double t) { return std::exp(-t / 0.3); }, [](double) { return 3000.0; }, 0.4), 1.0f);
    Buffer wet = reverb(b, 0.9f, 0.4f, 0.0);
    b.add(0, wet, 0.6f);
    b.resize(framesFor(len));
    return crushed(done(std::move(b), -2.0f, 0.6));
}

Buffer spokenLine(const std::string& text, int pitch, double maxSeconds) {
    std::vector<float> voice = speak(text, {"en-us", 165, pitch});
    // An empty result from speak is replaced by a fading 180 Hz tone, so the caller still gets
    // something audible.
    if (voice.empty()) {
        voice = synth(0.6, [](double t) { return std::sin(kTau * 180.0 * t) * std::exp(-t / 0.3); });
    }
    if (voice.size() > framesFor(maxSeconds)) voice.resize(framesFor(maxSeconds));
    // The cap applies to the voice alone; the buffer adds 0.25 s, of which 0.05 s is lead-in and
    // 0.2 s is left for the room echo.
    Buffer b(voice.size() + framesFor(0.25));
    b.addMono(framesFor(0.05), voice, 1.0f);
    Buffer wet = reverb(b, 0.4f, 0.5f, 0.0);
    b.add(0, wet, 0.15f);
    b.resize(voice.size() + framesFor(0.25));
    b.normalize(0.8f);
    // Evens out the speech: a steady -2 dB drops to -10 and returns to -4 with the make-up, while
    // anything under -14 dB gains the full 6 dB. Onsets can slip through the 2 ms attack, so the
    // limiter has to come last.
    compress(b, -14.0f, 3.0f, 0.002, 0.08, 6.0f);
    b.fadeEdges(0.002, 0.05);
    limit(b, dbGain(-1.0f));
    return b;
}

Buffer crushed(Buffer b) {
    // Hold every 4th sample (about 11 kHz) and round to 5 bits.
    for (std::vector<float>* ch : {&b.left(), &b.right()}) {
        float held = 0.0f;
        for (std::size_t i = 0; i < ch->size(); ++i) {
            // The first sample of each group of four is rounded to a multiple of 1/16 and
            // repeated: 0.2 becomes 0.1875, and anything smaller than 1/32 becomes silence.
            if (i % 4 == 0) held = std::round((*ch)[i] * 16.0f) / 16.0f;
            (*ch)[i] = held;
        }
    }
    // Rounding can lift a peak, for example 0.794 to 0.8125, so the ceiling is enforced after it.
    limit(b, dbGain(-1.0f));
    return b;
}

namespace {

// A small arranged piece: [bars] bars at [bpm] over a chord cycle, drums by [feel].
struct PieceShape {
    double bpm;
    // A minimum: piece adds bars when the requested seconds need more.
    int bars;
    // Borrowed, so the scale must outlive the call.
    const Scale* scale;
    int tonic;
    // Scale degrees of the chords, one per bar, repeated in a cycle; must not be empty.
    std::vector<int> roots;
    int feel;  // 0 march, 1 chirpy, 2 haunted, 3 four on the floor
    // Feeds both the drum kit and the choice of lead notes.
    std::uint64_t seed;
};

Buffer piece(const PieceShape& p, double seconds, bool loop) {
    // A bar is 16 steps of 15 / bpm seconds each, so 2 s at 120 BPM.
    const double barSec = 16 * 15.0 / p.bpm;
    // Three spare seconds give the last notes and the echo room to ring before the buffer is
    // folded or cut.
    Buffer b(framesFor(seconds + 3.0));
    Sequencer seq(b, p.bpm, DrumKit{p.feel == 0 ? 46.0 : 54.0, p.feel == 2 ? 150.0 : 200.0, 1.0, p.seed});
    Random rng(p.seed);
    // The loops pass exactly eight bars of seconds; as 8 is a power of two, the division gives
    // exactly 8 and ceil adds nothing. Other bar counts could round upwards and gain a bar.
    const int bars = std::max(p.bars, int(std::ceil(seconds / barSec)));
    for (int bar = 0; bar < bars; ++bar) {
        const int s = bar * 16;
        const int root = p.roots[std::size_t(bar) % p.roots.size()];
        for (int d : Scale::triad(root, p.feel == 2))
            seq.note(p.feel == 1 ? Instrument::Keys : Instrument::Pad, p.scale->midi(p.tonic, d), s, p.feel == 1 ? 4 : 16,
                     p.feel == 1 ? 0.1f : 0.08f, float(d - root) * 0.1f - 0.2f);
        seq.note(p.feel == 2 ? Instrument::Sub : Instrument::Bass, p.scale->midi(p.tonic - 24, root), s, p.feel == 3 ? 2 : 6, 0.3f);
        // Steps 6, 10 and 14 put the extra bass notes between the kicks, together with the hi-hat.
        if (p.feel == 3) for (int q = 1; q < 4; ++q) seq.note(Instrument::Bass, p.scale->midi(p.tonic - 24, root), s + q * 4 + 2, 2, 0.2f);
        switch (p.feel) {
            case 0:
                seq.drums(Drum::Kick, "x...x...x...x...", s, 1, 0.4f);
                seq.drums(Drum::Snare, "..o.x.o...o.x.oo", s, 1, 0.2f);
                break;
            case 1:
                seq.drums(Drum::Kick, "x.....x...x.....", s, 1, 0.3f);
                seq.drums(Drum::Clap, "....x.......x...", s, 1, 0.15f);
                seq.drums(Drum::ClosedHat, "x.x.x.x.x.x.x.x.", s, 1, 0.07f, 0.3f);
                break;
            case 2:
                seq.drums(Drum::Kick, "x.........x.....", s, 1, 0.25f);
                seq.drums(Drum::Rim, "......x.......x.", s, 1, 0.08f, -0.3f);
                break;
            default:
                seq.drums(Drum::Kick, "X...X...X...X...", s, 1, 0.5f);
                seq.drums(Drum::Clap, "....x.......x...", s, 1, 0.2f);
                seq.drums(Drum::ClosedHat, "..x...x...x...x.", s, 1, 0.1f, 0.3f);
                break;
        }
        // A lead line of the chord tones, one note per beat.
        if (p.feel != 3 || bar % 2 == 1)
            for (int q = 0; q < 4; ++q) {
                // Picks a chord tone by stepping in scale thirds from the root; about three times
                // in ten it moves one degree up for a passing note.
                const int deg = root + 2 * rng.below(3) + (rng.chance(0.3) ? 1 : 0);
                seq.note(p.feel == 2 ? Instrument::Bell : Instrument::Lead, p.scale->midi(p.tonic + 12, deg), s + q * 4, 3,
                         p.feel == 2 ? 0.09f : 0.07f, 0.15f);
            }
    }
    // The echo is mixed in before folding or cutting, so a loop also carries the ringing of its
    // last bar.
    Buffer wet = reverb(b, p.feel == 2 ? 0.9f : 0.6f, 0.4f, 0.0);
    b.add(0, wet, p.feel == 2 ? 0.6f : 0.3f);
    if (loop) b.foldLoop(framesFor(bars * barSec));
    else b.resize(framesFor(seconds));
    compress(b, -16.0f, 2.0f, 0.01, 0.2);
    b.normalize(dbGain(-5.0f));
    // The ceiling lies 1 dB under the level given to normalize, so the limiter works on the
    // highest peaks. Only pieces that do not loop are faded, since a fade would leave a gap at
    // each repeat.
    limit(b, dbGain(-6.0f));
    if (!loop) b.fadeEdges(0.01, 1.0);
    return b;
}

}  // namespace

Buffer tankTalkTrack(double seconds, std::uint64_t seed) {
    // Four bars at 120 BPM last 8 s; a request for 9 s is arranged as five bars and then cut to
    // length.
    return piece({120.0, 4, &kMinor, 50, {0, 0, 5, 4}, 0, seed}, seconds, false);
}

// The distortion works on each sample by itself, so the loop keeps its length, and its output
// stays within 0.5 either way.
Buffer distortoLoop() {
    Buffer b = piece({90.0, 8, &kMinor, 45, {0, 3, 5, 4}, 0, 111}, 8 * 16 * 15.0 / 90.0, true);
    // Grit: a soft clip before levelling.
    for (std::vector<float>* ch : {&b.left(), &b.right()})
        for (float& s : *ch) s = std::tanh(s * 3.0f) * 0.5f;
    return b;
}

// The haunted version is slower, in minor and keeps its full resolution; only the chirpy one is
// crushed.
Buffer lunchboxLoop(bool scary) {
    if (scary) return piece({75.0, 8, &kMinor, 52, {0, 5, 3, 4}, 2, 121}, 8 * 16 * 15.0 / 75.0, true);
    return crushed(piece({110.0, 8, &kMajor, 60, {0, 5, 3, 4}, 1, 131}, 8 * 16 * 15.0 / 110.0, true));
}

Buffer offsetLoop() {
    // Eight bars at 128 BPM come to exactly 15 s.
    return piece({128.0, 8, &kMajor, 57, {0, 4, 5, 3}, 3, 141}, 8 * 16 * 15.0 / 128.0, true);
}

}  // namespace content::sound
