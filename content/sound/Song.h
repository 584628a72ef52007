// A song as the generator composes it: its tempo, its sections with who sings each, and the
// sung notes. The same note list drives the vocal tracks and every difficulty of the charts,
// so each chart note lands on a sung note.
#pragma once

#include "content/sound/Drums.h"
#include "content/sound/Theory.h"
#include "content/sound/Voice.h"

#include <array>
#include <string>
#include <vector>

namespace content::sound {

inline constexpr int kStepsPerSection = 16;  // 4 beats of 4 steps

enum class Part { Intro, Verse, Chorus, Bridge, Outro };

struct SongSection {
    Part part = Part::Verse;
    bool playerSings = false;  // the player's phrase; otherwise the opponent's (or nobody's)
    int chord = 0;             // scale degree of the section's chord root
};

struct SongNote {
    int step = 0;        // sixteenth steps from the start of the song
    int length = 1;      // steps the voice holds the note
    int lane = 0;        // receptor column 0..3 (left, down, up, right)
    int degree = 0;      // scale degree above the voice's tonic
    bool player = false; // sung by the player (vocal track) or the opponent (instrumental)
    Syllable syllable;
};

// A chart event at the start of section [section] (counted from the end when negative).
struct SongEvent {
    int section = 0;
    std::string name, value1, value2;
};

// Marks every [every]th note of a singer, on the beat (so easy charts keep it), with a note
// type. "Hurt Note" instead adds a note to dodge in a free lane beside the marked one.
struct NoteTypeRule {
    std::string type;
    bool player = true;
    int every = 8;
};

// What a song is made of; the composer fills in the notes.
struct SongSpec {
    std::string title;      // display name, as the chart's "song"
    std::string folder;     // folder name under data/ and songs/
    double bpm = 120.0;
    double speed = 2.0;     // chart scroll speed
    std::string opponent = "dad";
    std::string player = "bf";
    std::string girlfriend = "gf";
    std::string stage = "stage";
    std::vector<SongEvent> events;
    std::vector<NoteTypeRule> noteTypes;
    std::array<int, 3> colour = {146, 113, 253};  // free-play background tint
    Scale scale = kMinor;
    int tonic = 57;         // MIDI tonic of the player's voice; the opponent sings relative to it
    int opponentOctave = -1;
    std::vector<int> verseChords = {0, 5, 2, 6};   // chord roots, one per section, cycling
    std::vector<int> chorusChords = {5, 6, 0, 0};
    // Parts in order with their length: intros and outros in sections, sung parts in rounds
    // (a round is the opponent's two-section phrase and the player's answer).
    std::vector<std::pair<Part, int>> form;
    std::uint64_t seed = 1;
    bool allowSixteenthRuns = true;
    DrumKit kit;
    double swing = 0.0;
    int groove = 0;         // drum feel: 0 four on the floor, 1 backbeat, 2 driving break
    VoiceTimbre playerVoice;
    VoiceTimbre opponentVoice;
};

struct Song {
    SongSpec spec;
    std::vector<SongSection> sections;
    std::vector<SongNote> notes;  // in time order

    double stepSeconds() const { return 15.0 / spec.bpm; }
    double stepMs() const { return 15000.0 / spec.bpm; }
    int steps() const { return int(sections.size()) * kStepsPerSection; }
    // Seconds of music: every section plus a short ring-out.
    double lengthSeconds() const { return steps() * stepSeconds() + 2.5; }
};

// Composes the sections and notes of [spec] (deterministic for a given seed).
Song compose(const SongSpec& spec);

}  // namespace content::sound
