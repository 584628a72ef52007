#include "content/sound/SongList.h"

namespace content::sound {

namespace {

VoiceTimbre playerVoice() { return {1.12, 0.07, 0.3, 5.4, 0.4}; }

SongSpec tutorial() {
    SongSpec s;
    s.title = "Tutorial";
    s.folder = "tutorial";
    s.bpm = 100.0;
    s.speed = 1.2;
    s.opponent = "gf";
    s.colour = {165, 0, 77};
    s.scale = kMajor;
    s.tonic = 60;  // C4
    s.opponentOctave = 0;
    s.verseChords = {0, 4, 5, 3};
    s.chorusChords = {3, 4, 0, 5};
    s.form = {{Part::Intro, 2}, {Part::Verse, 3}, {Part::Chorus, 2}, {Part::Outro, 3}};
    s.seed = 101;
    s.allowSixteenthRuns = false;
    s.kit = {56.0, 200.0, 0.9, 11};
    s.groove = 1;
    s.playerVoice = playerVoice();
    s.opponentVoice = {1.28, 0.12, 0.35, 5.8, 0.5};
    return s;
}

SongSpec lamplight() {
    SongSpec s;
    s.title = "Lamplight";
    s.folder = "lamplight";
    s.colour = {146, 113, 253};
    s.bpm = 112.0;
    s.speed = 1.7;
    s.scale = kMinor;
    s.tonic = 57;  // A3
    s.verseChords = {0, 5, 2, 6};
    s.chorusChords = {3, 5, 6, 0};
    s.form = {{Part::Intro, 2}, {Part::Verse, 4}, {Part::Chorus, 4}, {Part::Outro, 2}};
    s.seed = 211;
    s.kit = {52.0, 190.0, 1.0, 21};
    s.groove = 1;
    s.swing = 0.12;
    s.playerVoice = playerVoice();
    s.opponentVoice = {0.92, 0.05, 0.25, 5.0, 0.28};
    return s;
}

SongSpec copperKite() {
    SongSpec s;
    s.title = "Copper Kite";
    s.folder = "copper-kite";
    s.colour = {196, 120, 64};
    s.bpm = 136.0;
    s.speed = 2.1;
    s.scale = kDorian;
    s.tonic = 62;  // D4
    s.verseChords = {0, 3, 0, 6};
    s.chorusChords = {2, 3, 4, 0};
    s.form = {{Part::Intro, 2}, {Part::Verse, 4}, {Part::Chorus, 4}, {Part::Bridge, 2}, {Part::Outro, 2}};
    s.seed = 307;
    s.kit = {50.0, 180.0, 1.0, 31};
    s.groove = 0;
    s.playerVoice = playerVoice();
    s.opponentVoice = {0.9, 0.06, 0.22, 4.8, 0.25};
    return s;
}

SongSpec nightRelay() {
    SongSpec s;
    s.title = "Night Relay";
    s.folder = "night-relay";
    s.colour = {64, 96, 190};
    s.bpm = 164.0;
    s.speed = 2.5;
    s.scale = kMinor;
    s.tonic = 64;  // E4
    s.verseChords = {0, 6, 5, 4};
    s.chorusChords = {5, 6, 0, 0};
    s.form = {{Part::Intro, 4}, {Part::Verse, 4}, {Part::Chorus, 4}, {Part::Bridge, 2}, {Part::Chorus, 2}, {Part::Outro, 4}};
    s.seed = 409;
    s.allowSixteenthRuns = true;
    s.kit = {48.0, 175.0, 0.85, 41};
    s.groove = 2;
    s.playerVoice = playerVoice();
    s.opponentVoice = {0.88, 0.05, 0.2, 5.2, 0.22};
    return s;
}

}  // namespace

const std::vector<WeekSpec>& builtInWeeks() {
    static const std::vector<WeekSpec> kWeeks = {
        {"tutorial", "LEARNING THE ROPES", "Tutorial", "", "stage", {"", "bf", "gf"}, {tutorial()}, "gf",
         {165, 0, 77}},
        {"week1", "ROOFTOP RIVALS", "Rooftop Rivals", "tutorial", "stage", {"dad", "bf", "gf"},
         {lamplight(), copperKite(), nightRelay()}, "dad", {146, 113, 253}},
    };
    return kWeeks;
}

}  // namespace content::sound
