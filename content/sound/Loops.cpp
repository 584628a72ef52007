/*
 * Composes four background loops bar by bar. Each public function sizes a buffer for its bars plus
 * three spare seconds, writes chords, bass, drums and melody into it through a Sequencer, then
 * hands it to finishLoop, which adds reverb and wraps the overhang back to the start. The
 * Sequencer holds a reference to the buffer, so the buffer is moved out only after the last note.
 * makeLoopBuffer and finishLoop both derive the loop length from the LoopShape, so they must be
 * given the same one.
 */
#include "content/sound/Loops.h"

#include "content/sound/Dynamics.h"
#include "content/sound/Filter.h"
#include "content/sound/Random.h"
#include "content/sound/Sequencer.h"
#include "content/sound/Theory.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// The 16-character drum patterns and the tunes with four entries per bar are written for this
// value.
constexpr int kBar = 16;  // steps per 4/4 bar

// Swing shifts only odd steps and bars start on even ones, so the loop length depends on bars and
// bpm alone.
struct LoopShape {
    double bpm;
    int bars;
    double swing = 0.0;
};

// A step lasts 15 / bpm seconds, so 16 bars at 100 bpm take 16 * 16 * 0.15 = 38.4 s. The extra 3 s
// let the last bar ring out before it is folded.
Buffer makeLoopBuffer(const LoopShape& s) {
    return Buffer(framesFor(s.bars * kBar * 15.0 / s.bpm + 3.0));
}

// Reverb, level, fold the ringing tail onto the start, and leave the loop at [peakDb].
Buffer finishLoop(Buffer b, const LoopShape& s, float wet, float peakDb) {
    // The reverb is rendered from the dry mix and added before the fold, so the room's tail wraps
    // round along with the notes.
    Buffer room = reverb(b, 0.75f, 0.35f, 0.0);
    b.add(0, room, wet);
    b.foldLoop(framesFor(s.bars * kBar * 15.0 / s.bpm));
    compress(b, -16.0f, 2.0f, 0.01, 0.2);
    // Normalising 1 dB above the target gives the limiter peaks to hold down: for a peakDb of -6
    // the peak is set to -5 dB, then limited to -6.
    b.normalize(dbGain(peakDb + 1.0f));
    limit(b, dbGain(peakDb));
    return b;
}

// Chord tones of [degrees] in [scale] above [tonic], spread around the middle of the keys.
void chord(Sequencer& seq, Instrument inst, const Scale& scale, int tonic, const std::vector<int>& degrees,
           double step, double length, float gain) {
    // Four notes land at pans -0.3, -0.1, 0.1 and 0.3; a triad stops at 0.1.
    float pan = -0.3f;
    for (int d : degrees) {
        seq.note(inst, scale.midi(tonic, d), step, length, gain, pan);
        pan += 0.2f;
    }
}

void rain(Buffer& b, std::size_t frames, std::uint64_t seed, float gain) {
    // Soft hiss and sparse drop ticks, drawn separately per side so the rain is wide.
    for (int side = 0; side < 2; ++side) {
        Random rng(seed + std::uint64_t(side));
        // Declared per side because the filters carry state from sample to sample.
        Svf hiss, drop;
        std::vector<float>& out = side == 0 ? b.left() : b.right();
        for (std::size_t i = 0; i < std::min(frames, b.frames()); ++i) {
            float s = hiss.band(rng.noise(), 6000.0, 0.5) * 0.25f;
            // At 44.1 kHz this gives about 0.0009 * 44100 = 40 ticks a second per side. The height
            // is drawn only on a hit, so changing the odds also shifts the noise that follows.
            if (rng.chance(0.0009)) s += float(rng.unit() * 1.5);
            out[i] += drop.high(s, 2500.0) * gain;
        }
    }
}

}  // namespace

// Layers enter in turn: keys, sub and rain at bar 0, bell at bar 2, bass and drums at bar 4. Each
// repeat of the loop thins out and builds again.
Buffer rainyTitleLoop() {
    const LoopShape shape{kTitleBpm, 16};
    Buffer b = makeLoopBuffer(shape);
    Sequencer seq(b, shape.bpm, DrumKit{55.0, 200.0, 0.9, 31});
    const Scale& sc = kMajor;
    const int tonic = 53;  // F3
    // Fmaj7, Am7, Dm7, Bbmaj7 (degrees of F major), one bar each.
    const std::vector<std::vector<int>> chords = {{0, 2, 4, 6}, {2, 4, 6, 8}, {5, 7, 9, 11}, {3, 5, 7, 9}};
    // Degree -2 is 5 - 7, the Dm7 root an octave lower, which keeps the bass near the tonic.
    const int roots[] = {0, 2, -2, 3};
    // A gentle tune on the bell, answering itself every four bars.
    const int tune[] = {4, -1, 5, 4, 2, -1, 1, 0, 2, -1, 4, 2, 3, -1, 2, 1};
    for (int bar = 0; bar < shape.bars; ++bar) {
        const int s = bar * kBar;
        const auto& c = chords[std::size_t(bar % 4)];
        chord(seq, Instrument::Keys, sc, tonic + 12, c, s, 6, 0.16f);
        chord(seq, Instrument::Keys, sc, tonic + 12, c, s + 8, 6, 0.11f);
        seq.note(Instrument::Sub, sc.midi(tonic - 12, roots[bar % 4]), s, 12, 0.3f);
        if (bar >= 4) {
            seq.note(Instrument::Bass, sc.midi(tonic - 12, roots[bar % 4]), s + 10, 2, 0.12f);
            seq.drums(Drum::Kick, "x.......x..x....", s, 1, 0.35f);
            seq.drums(Drum::Rim, "....x.......x...", s, 1, 0.12f, 0.2f);
            seq.drums(Drum::ClosedHat, "..x...x...x...xo", s, 1, 0.1f, 0.35f);
        }
        for (int q = 0; q < 4; ++q) {
            // Each bar takes four entries, one per beat, and -1 is a rest. The bell therefore
            // enters in bar 2 with entries 8 to 11: 2, rest, 4, 2.
            const int deg = tune[(bar % 4) * 4 + q];
            if (deg >= 0 && bar >= 2) seq.note(Instrument::Bell, sc.midi(tonic + 24, deg), s + q * 4, 3, 0.13f, 0.15f);
        }
    }
    // Rain stops at the loop length instead of filling the spare 3 s, so the fold does not double
    // the dry hiss at the start.
    rain(b, framesFor(shape.bars * kBar * 15.0 / shape.bpm), 32, 0.05f);
    return finishLoop(std::move(b), shape, 0.6f, -6.0f);
}

Buffer menuLoop() {
    const LoopShape shape{kTitleBpm, 16};
    Buffer b = makeLoopBuffer(shape);
    Sequencer seq(b, shape.bpm, DrumKit{52.0, 190.0, 1.0, 41});
    const Scale& sc = kMajor;
    const int tonic = 53;
    const std::vector<std::vector<int>> chords = {{0, 2, 4}, {2, 4, 6}, {5, 7, 9}, {3, 5, 7}};
    const int roots[] = {0, 2, -2, 3};
    for (int bar = 0; bar < shape.bars; ++bar) {
        const int s = bar * kBar;
        const auto& c = chords[std::size_t(bar % 4)];
        chord(seq, Instrument::Pad, sc, tonic + 12, c, s, 16, 0.09f);
        // An arpeggio up and down the chord in eighths.
        const int arp[] = {0, 1, 2, 1, 0, 2, 1, 2};
        // The arp values are indices into the chord, so each chord needs at least three tones. Bar
        // 1, with {2, 4, 6}, plays 2, 4, 6, 4, 2, 6, 4, 6.
        for (int e = 0; e < 8; ++e)
            seq.note(Instrument::Keys, sc.midi(tonic + 24, c[std::size_t(arp[e])]), s + e * 2, 2, 0.12f,
                     e % 2 ? 0.3f : -0.3f);
        seq.note(Instrument::Bass, sc.midi(tonic - 12, roots[bar % 4]), s, 3, 0.28f);
        seq.note(Instrument::Bass, sc.midi(tonic - 12, roots[bar % 4]), s + 6, 2, 0.2f);
        // This note sits an octave above the other two: bar 0 plays 41, 41, then 53.
        seq.note(Instrument::Bass, sc.midi(tonic, roots[bar % 4]), s + 10, 2, 0.18f);
        seq.drums(Drum::Kick, "X.....x...x.....", s, 1, 0.45f);
        seq.drums(Drum::Snare, "....x.......x...", s, 1, 0.22f);
        seq.drums(Drum::ClosedHat, "x.x.x.x.x.x.x.xo", s, 1, 0.1f, 0.3f);
        if (bar % 4 == 3) seq.drums(Drum::OpenHat, "..............x.", s, 1, 0.12f, -0.3f);
    }
    return finishLoop(std::move(b), shape, 0.4f, -6.0f);
}

Buffer pauseLoop() {
    const LoopShape shape{kPauseBpm, 16, 0.28};
    Buffer b = makeLoopBuffer(shape);
    // A swing of 0.28 at 84 bpm delays odd steps by 0.28 * 15 / 84 = 0.05 s.
    Sequencer seq(b, shape.bpm, DrumKit{58.0, 220.0, 0.8, 51}, shape.swing);
    const Scale& sc = kMajor;
    const int tonic = 58;  // Bb3
    // ii7, V7, Imaj7, vi7 in Bb.
    const std::vector<std::vector<int>> chords = {{1, 3, 5, 7}, {4, 6, 8, 10}, {0, 2, 4, 6}, {5, 7, 9, 11}};
    const int roots[] = {1, 4, 0, 5};
    for (int bar = 0; bar < shape.bars; ++bar) {
        const int s = bar * kBar;
        // Each chord lasts two bars, so 16 bars run through the four chords twice.
        const int ci = (bar / 2) % 4;
        const auto& c = chords[std::size_t(ci)];
        if (bar % 2 == 0) chord(seq, Instrument::Keys, sc, tonic, c, s, 10, 0.14f);
        else chord(seq, Instrument::Keys, sc, tonic, c, s + 6, 8, 0.1f);
        // A walking line: root, third, fifth, a step towards the next root.
        const int walk[] = {0, 2, 4, bar % 2 ? 5 : 3};
        // Over the first chord, root degree 1, the even bar walks 1, 3, 5, 4 and the odd bar 1, 3,
        // 5, 6.
        for (int q = 0; q < 4; ++q)
            seq.note(Instrument::Bass, sc.midi(tonic - 24, roots[ci] + walk[q]), s + q * 4, 3, 0.24f, 0.0f, 0.8f);
        seq.drums(Drum::ClosedHat, "x.ox..x.x.ox..x.", s, 1, 0.08f, 0.3f);
        seq.drums(Drum::Rim, "....x.......x...", s, 1, 0.07f, -0.2f);
        seq.drums(Drum::Kick, "x.........x.....", s, 1, 0.2f);
        // c[3] needs four-tone chords; adding 7 degrees lifts it an octave. The bell sounds in
        // bars 8, 10, 12 and 14, so only on the second pass.
        if (bar >= 8 && bar % 2 == 0)
            seq.note(Instrument::Bell, sc.midi(tonic + 12, c[3] + 7), s + 8, 4, 0.08f, 0.3f);
    }
    return finishLoop(std::move(b), shape, 0.5f, -7.0f);
}

Buffer gameOverLoop() {
    const LoopShape shape{kGameOverBpm, 8};
    Buffer b = makeLoopBuffer(shape);
    Sequencer seq(b, shape.bpm, DrumKit{46.0, 170.0, 1.3, 61});
    const Scale& sc = kMinor;
    const int tonic = 57;  // A3
    // i, VI, iv, v: A minor, F, D minor, E minor.
    const std::vector<std::vector<int>> chords = {{0, 2, 4}, {5, 7, 9}, {3, 5, 7}, {4, 6, 8}};
    const int roots[] = {0, 5, 3, 4};
    const int tune[] = {4, 2, 0, 2, 7, 5, 4, 2, 5, 4, 3, 2, 4, 1, 2, -1};
    for (int bar = 0; bar < shape.bars; ++bar) {
        const int s = bar * kBar;
        const auto& c = chords[std::size_t(bar % 4)];
        chord(seq, Instrument::Pad, sc, tonic, c, s, 16, 0.11f);
        seq.note(Instrument::Sub, sc.midi(tonic - 24, roots[bar % 4]), s, 14, 0.35f);
        seq.drums(Drum::Kick, "x.........x.....", s, 1, 0.3f);
        seq.drums(Drum::Snare, "........x.......", s, 1, 0.12f);
        seq.drums(Drum::ClosedHat, "..x...x...x...x.", s, 1, 0.06f, 0.3f);
        for (int q = 0; q < 4; ++q) {
            const int deg = tune[(bar % 4) * 4 + q];
            // The one rest is entry 15, on the last beat of bars 3 and 7, leaving a gap before the
            // progression restarts.
            if (deg >= 0) seq.note(Instrument::Bell, sc.midi(tonic + 12, deg), s + q * 4, 3, 0.12f, -0.15f);
        }
    }
    return finishLoop(std::move(b), shape, 0.7f, -6.0f);
}

}  // namespace content::sound
