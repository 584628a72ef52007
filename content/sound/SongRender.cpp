/*
 * Turns a composed song into two stereo tracks of equal length. The band is sequenced section by
 * section into one buffer, drums first and harmony second, while each side's notes are sung into a
 * buffer of its own. After room and compression the opponent is mixed into the instrumental and
 * the player is kept apart. Loudness is then set on the sum of both tracks, with equal gain for
 * each, since they are meant to be heard together; limiting comes after that gain and the closing
 * fade last.
 */
#include "content/sound/SongRender.h"

#include "content/sound/Dynamics.h"
#include "content/sound/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// One character stands for one of a section's 16 steps. The bass string is indexed directly from 0
// to 15, so it must have all 16 characters, and its dots lengthen the note before them.
struct Grooves {
    const char* kick;
    const char* snare;
    const char* hat;
    const char* bass;  // 'x' root, 'o' octave up, '-' fifth
};

// Drum and bass patterns per groove for the sung parts; the chorus doubles the hats.
const Grooves kVerse[] = {
    {"X...x...X...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "x.x.o.x.x.x.o.x."},
    {"X......xX.x.....", "....x.......x..o", "x.x.x.x.x.x.x.xo", "x..x..o.x..x.-.o"},
    {"X.x...x.X.x...x.", "....x..o....x...", "xoxoxoxoxoxoxoxo", "x.xox.xox.xox.xo"},
};
// Row for row the partner of kVerse: the same groove index reads both, so a new groove needs a row
// in each and a wider clamp in both section functions.
const Grooves kChorus[] = {
    {"X...x...X...x...", "....X.......X...", "xoxoxoxoxoxoxoxo", "xoxoxoxoxoxoxoxo"},
    {"X.....x.X.x...x.", "....X.......X..x", "xxxxxxxxxxxxxxxx", "x.xo.xo.x.xo-.o."},
    {"X.x.x.x.X.x.x.x.", "....X..o....X.o.", "xxoxxxoxxxoxxxox", "xoxoxoxo-o-ox-xo"},
};

void sectionDrums(Sequencer& seq, const SongSpec& spec, Part part, int s, bool lastOfPart) {
    const int g = std::clamp(spec.groove, 0, 2);
    switch (part) {
        case Part::Intro:
            seq.drums(Drum::Kick, "X.......X.......", s, 1, 0.7f);
            seq.drums(Drum::ClosedHat, "..x...x...x...x.", s, 1, 0.18f, 0.3f);
            break;
        case Part::Verse:
        case Part::Chorus: {
            const Grooves& gr = part == Part::Chorus ? kChorus[g] : kVerse[g];
            seq.drums(Drum::Kick, gr.kick, s, 1, 0.85f);
            seq.drums(Drum::Snare, gr.snare, s, 1, 0.5f, -0.05f);
            seq.drums(Drum::ClosedHat, gr.hat, s, 1, 0.16f, 0.3f);
            if (part == Part::Chorus) {
                seq.drums(Drum::Clap, "....x.......x...", s, 1, 0.3f, 0.1f);
                seq.drums(Drum::OpenHat, "..x...x...x...x.", s, 1, 0.1f, -0.35f);
            }
            // The fill touches only the last four steps, leading into the next part; it is laid
            // over the groove's own snare.
            if (lastOfPart) seq.drums(Drum::Snare, "............xxXX", s, 1, 0.35f);
            break;
        }
        case Part::Bridge:
            seq.drums(Drum::Kick, "X.........x.....", s, 1, 0.75f);
            seq.drums(Drum::Snare, "........x.......", s, 1, 0.45f);
            seq.drums(Drum::ClosedHat, "x.x.x.x.x.x.x.x.", s, 1, 0.12f, 0.3f);
            seq.drums(Drum::Rim, "..o...o...o..o..", s, 1, 0.12f, -0.3f);
            break;
        case Part::Outro:
            seq.drums(Drum::Kick, "X...............", s, 1, 0.7f);
            seq.drums(Drum::OpenHat, "X...............", s, 1, 0.14f, -0.3f);
            break;
    }
}

void sectionHarmony(Sequencer& seq, const SongSpec& spec, Part part, int chord, int s, bool finalSection) {
    const Scale& sc = spec.scale;
    const int low = spec.tonic - 24;
    // Chords sit one octave below the tonic and the bass two: a tonic of 57 puts them at 45 and
    // 33.
    const int mid = spec.tonic - 12;
    const std::vector<int> triad = Scale::triad(chord, part == Part::Bridge);
    // Pads under everything but the driving parts, where chord stabs take over.
    if (part != Part::Chorus || finalSection) {
        float pan = -0.35f;
        for (int d : triad) {
            // In the song's last section the pads are held 24 steps, half a section past its end,
            // so the harmony rings out.
            seq.note(Instrument::Pad, sc.midi(mid, d), s, finalSection ? 24 : 16, 0.1f, pan);
            pan += 0.35f;
        }
    }
    if (part == Part::Verse || part == Part::Chorus) {
        const char* stabs = part == Part::Chorus ? "x..x..x...x..x.." : "..x...x...x...x.";
        for (int i = 0; i < 16; ++i) {
            // The chorus stabs fall on steps 0, 3, 6, 10 and 13, across the beat; the verse chords
            // fall on the off-beats 2, 6, 10 and 14.
            if (stabs[i] != 'x') continue;
            float pan = -0.25f;
            for (int d : triad) {
                seq.note(part == Part::Chorus ? Instrument::Stab : Instrument::Keys, sc.midi(mid, d), s + i, 2,
                         part == Part::Chorus ? 0.075f : 0.09f, pan);
                pan += 0.25f;
            }
        }
    }
    if (part == Part::Chorus || part == Part::Bridge) {
        // A quiet arpeggio up high.
        for (int i = 0; i < 16; i += part == Part::Chorus ? 2 : 4) {
            // Seven degrees up is an octave in a seven-note scale. With three chord notes the
            // chorus plays them 0, 1, 2, 0, 1, 2, 0, 1, and the bridge, moving four steps at a
            // time, plays 0, 2, 1, 0.
            const int d = triad[std::size_t((i / 2) % int(triad.size()))] + 7;
            seq.note(Instrument::Bell, sc.midi(mid, d), s + i, 2, 0.05f, (i % 4) ? 0.4f : -0.4f);
        }
    }
    // Bass.
    const int g = std::clamp(spec.groove, 0, 2);
    const char* bass = part == Part::Chorus ? kChorus[g].bass : part == Part::Verse ? kVerse[g].bass : "x.......x.......";
    if (part == Part::Outro) bass = "x...............";
    for (int i = 0; i < 16; ++i) {
        const char c = bass[i];
        if (c != 'x' && c != 'o' && c != '-') continue;
        // Counts the step itself and the dots after it: in "x..x..o." the first note gets 3 steps
        // and the "o" gets 2.
        int len = 1;
        while (i + len < 16 && bass[i + len] == '.') ++len;
        const int d = chord + (c == '-' ? 4 : 0);
        const double midi = sc.midi(low, d) + (c == 'o' ? 12 : 0);
        // Notes are cut at four steps so a sparse pattern stays short; the outro's single note may
        // fill the section.
        seq.note(Instrument::Bass, midi, s + i, std::min(len, part == Part::Outro ? 16 : 4), 0.32f);
    }
}

void voiceLine(Buffer& out, const Song& song, bool player) {
    const SongSpec& spec = song.spec;
    const VoiceTimbre& timbre = player ? spec.playerVoice : spec.opponentVoice;
    const int tonic = spec.tonic + (player ? 0 : 12 * spec.opponentOctave);
    const double step = song.stepSeconds();
    for (const SongNote& n : song.notes) {
        if (n.player != player) continue;
        // Leaves a breath between syllables. Short notes give up at most 30% of a step: at 164 bpm
        // a step is about 0.091 s and the gap 0.027 s, while at 100 bpm the 0.04 s limit applies.
        // The floor of 0.05 s below keeps the singing time positive.
        const double gap = n.length >= 4 ? 0.02 : std::min(0.04, step * 0.3);
        const double held = std::max(0.05, n.length * step - gap);
        const float velocity = n.step % 8 == 0 ? 1.0f : 0.85f;
        const auto mono = sing(timbre, spec.scale.midi(tonic, n.degree), held, n.syllable, velocity,
                               std::uint64_t(n.step) + (player ? 1 : 2));
        out.addMono(framesFor(n.step * step), mono, 0.5f, player ? 0.08f : -0.08f);
    }
}

// The limiter's gain is worked out on the sum of both tracks and applied to each, so the
// tracks keep their balance and the mix the player hears stays below [ceiling].
void limitTogether(Buffer& a, Buffer& b, float ceiling) {
    Buffer sum(a.frames());
    sum.add(0, a, 1.0f);
    sum.add(0, b, 1.0f);
    // The limiter runs on a copy, because the untouched sum is needed to read off its gain sample
    // by sample.
    Buffer probe = sum;
    limit(probe, ceiling);
    for (std::size_t i = 0; i < sum.frames(); ++i) {
        for (int c = 0; c < 2; ++c) {
            const float raw = c == 0 ? sum.left()[i] : sum.right()[i];
            const float done = c == 0 ? probe.left()[i] : probe.right()[i];
            // If the sum is 1.2 and its limited copy 0.9, both tracks are multiplied by 0.75. Near
            // silence the division would be meaningless, so the gain is 1 there; the clamp stops
            // the tracks from being raised or flipped in sign.
            const float g = std::fabs(raw) > 1e-6f ? std::clamp(done / raw, 0.0f, 1.0f) : 1.0f;
            (c == 0 ? a.left() : a.right())[i] *= g;
            (c == 0 ? b.left() : b.right())[i] *= g;
        }
    }
}

}  // namespace

SongTracks renderSong(const Song& song) {
    const SongSpec& spec = song.spec;
    const std::size_t frames = framesFor(song.lengthSeconds());
    SongTracks t{Buffer(frames), Buffer(frames)};

    Buffer band(frames);
    Sequencer seq(band, spec.bpm, spec.kit, spec.swing);
    for (std::size_t i = 0; i < song.sections.size(); ++i) {
        const SongSection& sec = song.sections[i];
        const int s = int(i) * kStepsPerSection;
        // The size test comes first, so the look-ahead never reads beyond the final section.
        const bool lastOfPart = i + 1 == song.sections.size() || song.sections[i + 1].part != sec.part;
        sectionDrums(seq, spec, sec.part, s, lastOfPart);
        sectionHarmony(seq, spec, sec.part, sec.chord, s, i + 1 == song.sections.size());
    }
    // The band gets a little room; the voices more, as a send.
    Buffer room = reverb(band, 0.5f, 0.45f, 0.0);
    band.add(0, room, 0.25f);
    compress(band, -16.0f, 2.5f, 0.005, 0.15);

    Buffer opponent(frames), player(frames);
    voiceLine(opponent, song, false);
    voiceLine(player, song, true);
    for (Buffer* v : {&opponent, &player}) {
        compress(*v, -20.0f, 3.0f, 0.003, 0.1);
        Buffer wet = reverb(*v, 0.6f, 0.4f, 0.0);
        v->add(0, wet, 0.35f);
    }
    // Balance: voices sit on top of the band.
    band.normalize(dbGain(-3.0f));
    const float voiceTarget = dbGain(-2.0f);
    // One factor from the louder voice serves both, so their balance survives: peaks of 0.5 and
    // 0.25 are both multiplied by about 1.59. The small minimum avoids dividing by zero when
    // nobody sings.
    const float vScale = voiceTarget / std::max(1e-6f, std::max(opponent.peak(), player.peak()));
    opponent.scale(vScale);
    player.scale(vScale);
    t.inst.add(0, band, 1.0f);
    t.inst.add(0, opponent, 0.85f);
    t.voices.add(0, player, 0.85f);

    // Loudness: bring the full mix to about -14 dBFS RMS, then limit both tracks together.
    Buffer sum(frames);
    sum.add(0, t.inst, 1.0f);
    sum.add(0, t.voices, 1.0f);
    // -14 dB is about 0.2, so an RMS of 0.1 is doubled. The cap of 4 keeps a nearly silent song
    // from being blown up.
    const float gain = std::min(dbGain(-14.0f) / std::max(1e-6f, sum.rms()), 4.0f);
    t.inst.scale(gain);
    t.voices.scale(gain);
    limitTogether(t.inst, t.voices, dbGain(-1.0f));
    // Where the two tracks briefly cancel, one alone can still poke above; catch it.
    limit(t.inst, dbGain(-1.0f));
    limit(t.voices, dbGain(-1.0f));
    // Both tracks get the same fade, so they die away together.
    t.inst.fadeEdges(0.0, 1.5);
    t.voices.fadeEdges(0.0, 1.5);
    return t;
}

}  // namespace content::sound
