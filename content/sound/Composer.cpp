#include "content/sound/Random.h"
#include "content/sound/Song.h"

#include <algorithm>
#include <cstdlib>

namespace content::sound {

namespace {

// One beat's rhythm: note starts and lengths in steps within the beat (lengths may run into
// the next beat for held notes).
struct Cell {
    std::vector<std::pair<int, int>> notes;
    int weightVerse;
    int weightChorus;
    bool sixteenths;
};

const std::vector<Cell>& cells() {
    static const std::vector<Cell> kCells = {
        {{{0, 4}}, 3, 1, false},                          // quarter
        {{{0, 2}, {2, 2}}, 4, 4, false},                  // two eighths
        {{{0, 2}}, 2, 1, false},                          // eighth, rest
        {{{2, 2}}, 1, 2, false},                          // rest, off-beat eighth
        {{{0, 3}, {3, 1}}, 2, 2, true},                   // dotted eighth and sixteenth
        {{{0, 2}, {2, 1}, {3, 1}}, 1, 2, true},           // eighth, two sixteenths
        {{{0, 1}, {1, 1}, {2, 2}}, 0, 2, true},           // two sixteenths, eighth
    };
    return kCells;
}

int pickCell(Random& rng, bool chorus, bool allowSixteenths) {
    const auto& all = cells();
    int total = 0;
    for (const Cell& c : all)
        if (allowSixteenths || !c.sixteenths) total += chorus ? c.weightChorus : c.weightVerse;
    int r = rng.below(total);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!allowSixteenths && all[i].sixteenths) continue;
        r -= chorus ? all[i].weightChorus : all[i].weightVerse;
        if (r < 0) return int(i);
    }
    return 0;
}

bool isChordTone(int degree, int root) {
    const int d = ((degree - root) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// Nearest chord tone of [root] to [degree], searching in [direction] first.
int nearestChordTone(int degree, int root, int direction) {
    for (int dist = 0; dist < 4; ++dist) {
        if (isChordTone(degree + direction * dist, root)) return degree + direction * dist;
        if (isChordTone(degree - direction * dist, root)) return degree - direction * dist;
    }
    return degree;
}

const Syllable kSyllables[] = {
    {Consonant::Plosive, Vowel::A}, {Consonant::Plosive, Vowel::E}, {Consonant::None, Vowel::O},
    {Consonant::Nasal, Vowel::A},   {Consonant::Plosive, Vowel::I}, {Consonant::Fricative, Vowel::E},
    {Consonant::None, Vowel::A},    {Consonant::Nasal, Vowel::O},   {Consonant::Plosive, Vowel::U},
};

// Lanes follow the pitch: one scale degree per column, wrapping every four degrees, so the
// same note is always the same arrow within a song.
int laneOf(int degree) { return ((degree % 4) + 4) % 4; }

// A two-section phrase (32 steps) over [chords] (one root per section), starting at [start].
std::vector<SongNote> phrase(Random& rng, int start, const int chords[2], bool chorus, bool allowSixteenths) {
    std::vector<std::pair<int, int>> rhythm;
    for (int beat = 0; beat < 6; ++beat) {
        // A breath in the middle of the phrase now and then: a held note over beats 3 and 4.
        if (beat == 2 && rng.chance(chorus ? 0.15 : 0.35)) {
            rhythm.push_back({beat * 4, 8});
            ++beat;
            continue;
        }
        const Cell& c = cells()[std::size_t(pickCell(rng, chorus, allowSixteenths))];
        for (auto [at, len] : c.notes) rhythm.push_back({beat * 4 + at, len});
    }
    // The phrase ends on a long note (the chart's sustain) over the last two beats.
    if (rng.chance(0.5)) {
        rhythm.push_back({24, 8});
    } else {
        rhythm.push_back({24, 2});
        rhythm.push_back({26, 6});
    }
    // Held notes never run into the next note.
    for (std::size_t i = 0; i + 1 < rhythm.size(); ++i)
        rhythm[i].second = std::min(rhythm[i].second, rhythm[i + 1].first - rhythm[i].first);

    std::vector<SongNote> out;
    int degree = nearestChordTone(2 + rng.below(3), chords[0], 1);
    int direction = rng.chance(0.5) ? 1 : -1;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        const auto [at, len] = rhythm[i];
        const int root = chords[at >= 16 ? 1 : 0];
        if (i > 0) {
            const double r = rng.unit();
            if (r < 0.55) degree += direction;
            else if (r < 0.85) degree = nearestChordTone(degree + 2 * direction, root, direction);
            if (rng.chance(0.25)) direction = -direction;
        }
        const bool strong = at % 8 == 0;
        const bool last = i + 1 == rhythm.size();
        if (strong || last || len >= 6) degree = nearestChordTone(degree, root, direction);
        if (degree > 8) { degree = nearestChordTone(7, root, -1); direction = -1; }
        if (degree < -2) { degree = nearestChordTone(-1, root, 1); direction = 1; }
        SongNote n;
        n.step = start + at;
        n.length = len;
        n.degree = degree;
        n.lane = laneOf(degree);
        n.syllable = kSyllables[rng.below(int(std::size(kSyllables)))];
        out.push_back(n);
    }
    return out;
}

}  // namespace

Song compose(const SongSpec& spec) {
    Song song;
    song.spec = spec;
    Random rng(spec.seed);
    int verseChord = 0, chorusChord = 0;
    auto nextChord = [&](Part part) {
        if (part == Part::Chorus) return spec.chorusChords[std::size_t(chorusChord++) % spec.chorusChords.size()];
        return spec.verseChords[std::size_t(verseChord++) % spec.verseChords.size()];
    };
    for (auto [part, count] : spec.form) {
        if (part == Part::Intro || part == Part::Outro) {
            for (int i = 0; i < count; ++i) song.sections.push_back({part, false, nextChord(part)});
            continue;
        }
        std::vector<SongNote> previous;
        int previousStart = 0;
        for (int round = 0; round < count; ++round) {
            const int first = int(song.sections.size());
            int chords[2];
            chords[0] = nextChord(part);
            chords[1] = nextChord(part);
            song.sections.push_back({part, false, chords[0]});
            song.sections.push_back({part, false, chords[1]});
            // The opponent sings; the player answers with the same line, an octave apart.
            // Every other round restates the part's first phrase with a new ending.
            std::vector<SongNote> call;
            if (round % 2 == 1 && !previous.empty()) {
                for (SongNote n : previous) {
                    n.step += first * kStepsPerSection - previousStart;
                    call.push_back(n);
                }
                SongNote& end = call.back();
                end.degree = nearestChordTone(end.degree + (end.degree > 3 ? -2 : 2), chords[1], 1);
                end.lane = laneOf(end.degree);
            } else {
                call = phrase(rng, first * kStepsPerSection, chords, part == Part::Chorus, spec.allowSixteenthRuns);
                previous = call;
                previousStart = first * kStepsPerSection;
            }
            song.sections.push_back({part, true, chords[0]});
            song.sections.push_back({part, true, chords[1]});
            for (SongNote n : call) {
                n.player = false;
                song.notes.push_back(n);
            }
            for (SongNote n : call) {
                n.player = true;
                n.step += 2 * kStepsPerSection;
                song.notes.push_back(n);
            }
        }
    }
    std::sort(song.notes.begin(), song.notes.end(), [](const SongNote& a, const SongNote& b) { return a.step < b.step; });
    return song;
}

}  // namespace content::sound
