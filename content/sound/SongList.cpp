/*
 * Builds the fixed table of weeks and the song recipes in it; no audio is made here. The tutorial
 * and the first week's songs are written out field by field. Later weeks pass each song through
 * song(), which derives form, scroll speed, drum kit and groove from tempo, length and seed, and
 * then through on(), which adds stage, characters, key and chords. Events, note types and player
 * swaps are attached last, to the copy on() returns. builtInWeeks() runs all of this once, on its
 * first call, and hands out the same table from then on.
 */
#include "content/sound/SongList.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// Shared by the hand-written songs and song(), so the player sounds the same in each of them; on()
// takes an opponent voice only and leaves this one alone.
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
    // Zero keeps the opponent on the player's own tonic: the renderer adds twelve semitones per
    // unit of this, to the opponent's notes only.
    s.opponentOctave = 0;
    // Scale degrees counted from zero, not semitones: in C major 0, 4, 5, 3 are the chords on C,
    // G, A and F. The same numbers give other chords in another scale.
    s.verseChords = {0, 4, 5, 3};
    s.chorusChords = {3, 4, 0, 5};
    // Intro and outro count single sections, the other parts rounds of four, the units song()
    // works in. That makes 2 + 12 + 8 + 3 = 25 sections of 240 / 100 = 2.4 s, about 60 s in all.
    s.form = {{Part::Intro, 2}, {Part::Verse, 3}, {Part::Chorus, 2}, {Part::Outro, 3}};
    s.seed = 101;
    s.allowSixteenthRuns = false;
    s.kit = {56.0, 200.0, 0.9, 11};
    s.groove = 1;
    s.playerVoice = playerVoice();
    s.opponentVoice = {1.28, 0.12, 0.35, 5.8, 0.5};
    return s;
}

// Stage, opponent and opponentOctave are left unset here and in the next two songs, so the first
// week follows the defaults of SongSpec; changing those defaults changes all three songs.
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
    // Goes to the Sequencer that plays the band. The sung notes are placed at plain multiples of
    // the step, so they do not follow it.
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
    // An index into the renderer's pattern tables, which have three rows; the renderer clamps it
    // to 0..2.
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
    // Faster songs need more sections for the same length: 4 + 16 + 16 + 8 + 8 + 4 = 56 sections
    // at 240 / 164 = 1.46 s give about 82 s.
    s.form = {{Part::Intro, 4}, {Part::Verse, 4}, {Part::Chorus, 4}, {Part::Bridge, 2}, {Part::Chorus, 2}, {Part::Outro, 4}};
    s.seed = 409;
    s.events = {{8, "Dadbattle Spotlight", "1", ""}, {10, "Dadbattle Spotlight", "3", ""}, {14, "Dadbattle Spotlight", "0", ""}};
    s.allowSixteenthRuns = true;
    s.kit = {48.0, 175.0, 0.85, 41};
    s.groove = 2;
    s.playerVoice = playerVoice();
    s.opponentVoice = {0.88, 0.05, 0.2, 5.2, 0.22};
    return s;
}

// A song of about [seconds] at [bpm]: intro, verse and chorus rounds (4 sections each),
// a bridge when there is room, outro.
SongSpec song(const std::string& title, const std::string& folder, double bpm, double seconds, std::uint64_t seed) {
    SongSpec s;
    s.title = title;
    s.folder = folder;
    s.bpm = bpm;
    // Scroll speed grows by 0.1 for every 8 bpm above 100 and is rounded to one decimal: 118 bpm
    // gives 1.4 + 0.225 = 1.625, stored as 1.6.
    s.speed = std::round((1.4 + (bpm - 100.0) / 80.0) * 10.0) / 10.0;
    s.seed = seed;
    // Four beats last 240 / bpm seconds, and 2.5 s of the wanted length are kept out of the count.
    // At 118 bpm and 74 s that is 71.5 * 118 / 240 = 35.15, cut to 35 sections.
    const int sections = int((seconds - 2.5) * bpm / 240.0);
    // Four sections are held back for intro and outro before dividing, so 35 gives 31 / 4 = 7
    // rounds. The minimum of two guarantees one verse and one chorus round, even if a very short
    // song then runs longer than asked.
    const int rounds = std::max(2, (sections - 4) / 4);
    // An odd round goes to the verse: 7 rounds become 4 verse and 3 chorus.
    const int verse = (rounds + 1) / 2, chorus = rounds - verse;
    // From 12 sections up this is 4 to 7, the four held back plus the remainder of the division;
    // 35 - 28 leaves 7.
    const int rest = sections - 4 * rounds;
    // A bridge round is four sections, like the others.
    const int bridge = rest >= 6 ? 4 : 0;
    // What the bridge leaves is split, with the odd section going to the outro: 7 - 4 = 3 gives
    // intro 1 and outro 2, and 28 + 4 + 1 + 2 is 35 again. The minimum of one keeps both parts
    // present when little or nothing remains.
    const int intro = std::max(1, (rest - bridge) / 2), outro = std::max(1, rest - bridge - intro);
    s.form = {{Part::Intro, intro}, {Part::Verse, verse}, {Part::Chorus, chorus}};
    // The bridge variable counts sections for the sums above, but the form wants rounds, hence 1
    // and not 4. It is pushed before the outro because the list is in playing order.
    if (bridge) s.form.push_back({Part::Bridge, 1});
    s.form.push_back({Part::Outro, outro});
    // Varies the kit by remainders, so the seed alone fixes it: 503 gives 48 + 8, 170 + 23, 0.85 +
    // 0.15 and 508. A new seed therefore changes the drum sound too, not just what the composer
    // draws from it.
    s.kit = {48.0 + double(seed % 9), 170.0 + double(seed % 40), 0.85 + 0.05 * double(seed % 4), seed + 5};
    s.groove = int(seed % 3);
    s.playerVoice = playerVoice();
    return s;
}

// Takes the spec by value and returns the changed copy, so it can wrap a song() call directly.
// Scale, tonic, colour, chords and opponent voice set before this call are lost; anything special
// to one song has to be set on the result.
SongSpec on(SongSpec s, const std::string& stage, const std::string& opponent, const std::string& girlfriend,
            Scale scale, int tonic, std::array<int, 3> colour, VoiceTimbre opponentVoice) {
    s.stage = stage;
    s.opponent = opponent;
    s.girlfriend = girlfriend;
    s.scale = scale;
    s.tonic = tonic;
    s.colour = colour;
    s.opponentVoice = opponentVoice;
    // Only the step list is compared, so each scale other than major, Dorian included, gets the
    // second progression, here and for the chorus.
    s.verseChords = scale.steps == kMajor.steps ? std::vector<int>{0, 4, 5, 3} : std::vector<int>{0, 5, 3, 4};
    s.chorusChords = scale.steps == kMajor.steps ? std::vector<int>{3, 4, 0, 5} : std::vector<int>{5, 6, 0, 4};
    return s;
}

// Week 2: a haunted house on a stormy night.
std::vector<SongSpec> hauntedSongs() {
    const VoiceTimbre v{1.05, 0.2, 0.45, 6.2, 0.3};
    // The week's row in builtInWeeks() repeats these three numbers and nothing ties the two
    // together, so a change of colour has to be made in both places.
    const std::array<int, 3> c = {213, 126, 0};
    // Seeds 503, 509 and 521 all leave 2 when divided by 3, so this week's three songs share
    // groove 2. Pick a new seed by its remainder if another beat is wanted.
    SongSpec a = on(song("Hollow Lantern", "hollow-lantern", 118, 74, 503), "spooky", "spooky", "gf", kMinor, 57, c, v);
    a.events = {{8, "Play Animation", "scared", "bf"}, {-4, "Add Camera Zoom", "0.04", "0.03"}};
    a.noteTypes = {{"No Animation", false, 12}};
    SongSpec b = on(song("Creaking Stair", "creaking-stair", 132, 78, 509), "spooky", "spooky", "gf", kDorian, 59, c, v);
    b.events = {{6, "Set GF Speed", "2", ""}, {-6, "Set GF Speed", "1", ""}};
    SongSpec d = on(song("Moth Waltz", "moth-waltz", 150, 82, 521), "spooky", "spooky", "gf", kMinor, 62, c, v);
    // The later event names the song's own opponent again, so the two belong together; if the
    // opponent passed to on() changes, the second one must follow.
    d.events = {{4, "Change Character", "dad", "dad"}, {12, "Change Character", "dad", "spooky"}};
    d.noteTypes = {{"Hurt Note", true, 10}};
    return {a, b, d};
}

// Week 3: a rooftop over the neon city, trains below.
std::vector<SongSpec> neonSongs() {
    const VoiceTimbre v{1.0, 0.06, 0.2, 5.0, 0.45};
    const std::array<int, 3> c = {120, 220, 255};
    SongSpec a = on(song("Neon Signal", "neon-signal", 124, 72, 601), "philly", "volt", "gf", kMinor, 60, c, v);
    a.events = {{6, "Philly Glow", "1", ""}, {10, "Philly Glow", "2", ""}, {14, "Philly Glow", "0", ""}};
    a.noteTypes = {{"GF Sing", false, 9}};
    SongSpec b = on(song("Overpass", "overpass", 140, 76, 607), "philly", "volt", "gf", kDorian, 57, c, v);
    b.events = {{4, "Camera Follow Pos", "640", "360"}, {8, "Camera Follow Pos", "", ""},
                {12, "Philly Glow", "1", ""}, {16, "Philly Glow", "0", ""}};
    SongSpec d = on(song("Third Rail", "third-rail", 162, 80, 613), "philly", "volt", "gf", kMinor, 64, c, v);
    d.events = {{8, "Philly Glow", "1", ""}, {9, "Philly Glow", "1", ""}, {12, "Philly Glow", "2", ""},
                {-6, "Philly Glow", "0", ""}};
    return {a, b, d};
}

// Week 4: a limousine at sunset.
std::vector<SongSpec> sunsetSongs() {
    const VoiceTimbre v{1.22, 0.1, 0.35, 5.6, 0.4};
    const std::array<int, 3> c = {216, 85, 142};
    SongSpec a = on(song("Chrome Horizon", "chrome-horizon", 126, 72, 701), "limo", "marigold", "gf-car", kMajor, 60, c, v);
    a.events = {{10, "Kill Henchmen", "", ""}, {-4, "Set GF Speed", "2", ""}};
    SongSpec b = on(song("Backseat Echo", "backseat-echo", 144, 76, 709), "limo", "marigold", "gf-car", kDorian, 62, c, v);
    b.events = {{6, "Kill Henchmen", "", ""}, {14, "Kill Henchmen", "", ""}};
    b.noteTypes = {{"Hey!", true, 16}};
    SongSpec d = on(song("Sunset Lane", "sunset-lane", 170, 80, 719), "limo", "marigold", "gf-car", kMajor, 64, c, v);
    d.events = {{8, "Kill Henchmen", "", ""}, {12, "Change Scroll Speed", "1.15", "1"}};
    return {a, b, d};
}

// Week 5: the mall's winter market, then the same market gone dark.
std::vector<SongSpec> winterSongs() {
    const VoiceTimbre v{1.1, 0.08, 0.3, 5.2, 0.35};
    const std::array<int, 3> c = {160, 210, 255};
    SongSpec a = on(song("Jingle Rush", "jingle-rush", 128, 74, 811), "mall", "tinsel", "gf-christmas", kMajor, 62, c, v);
    a.events = {{6, "Hey!", "", "0.6"}, {12, "Hey!", "bf", "0.8"}, {-4, "Hey!", "gf", "0.6"}};
    a.noteTypes = {{"Alt Animation", false, 6}};
    SongSpec b = on(song("Snow Globe", "snow-globe", 146, 78, 823), "mall", "tinsel", "gf-christmas", kMajor, 60, c, v);
    b.events = {{4, "Alt Idle Animation", "dad", "-alt"}, {10, "Alt Idle Animation", "dad", ""}, {8, "Hey!", "", "0.6"}};
    const VoiceTimbre evil{0.85, 0.25, 0.5, 4.2, 0.25};
    // Leaves the shared voice and colour aside: this song has its own stage, opponent, darker key
    // and red colour, while the week's row in the table keeps the colour of the first two.
    SongSpec d = on(song("Frostbite Hollow", "frostbite-hollow", 110, 82, 829), "mallEvil", "frostbite", "gf-christmas",
                    kMinor, 55, {190, 60, 80}, evil);
    d.events = {{8, "Screen Shake", "0.4,0.01", "0.4,0.005"}, {-6, "Add Camera Zoom", "0.05", "0.04"}};
    return {a, b, d};
}

// Week 6: a pixel schoolyard and its haunted copy.
std::vector<SongSpec> pixelSongs() {
    const VoiceTimbre v{1.3, 0.05, 0.15, 6.0, 0.25};
    const std::array<int, 3> c = {255, 170, 111};
    SongSpec a = on(song("Recess Bell", "recess-bell", 120, 72, 907), "school", "kiri", "gf-pixel", kMajor, 64, c, v);
    // on() has no parameter for the player, so each song of this week sets it afterwards. The
    // characters in the week's table row are separate and still say "bf".
    a.player = "bf-pixel";
    a.events = {{8, "BG Freaks Expression", "", ""}, {16, "BG Freaks Expression", "", ""}};
    SongSpec b = on(song("Paper Cranes", "paper-cranes", 136, 76, 911), "school", "kiri", "gf-pixel", kDorian, 62, c, v);
    b.player = "bf-pixel";
    b.events = {{6, "BG Freaks Expression", "", ""}, {10, "Change Scroll Speed", "1.2", "2"}, {14, "Change Scroll Speed", "1", "1"}};
    const VoiceTimbre ghost{0.8, 0.3, 0.6, 3.8, 0.2};
    SongSpec d = on(song("Static Ghost", "static-ghost", 152, 80, 919), "schoolEvil", "kiri-ghost", "gf-pixel", kMinor, 57,
                    {255, 60, 110}, ghost);
    d.player = "bf-pixel";
    d.events = {{4, "Trigger BG Ghouls", "", ""}, {12, "Trigger BG Ghouls", "", ""}, {-8, "Trigger BG Ghouls", "", ""}};
    return {a, b, d};
}

// Week 7: a desert parade ground of tanks.
std::vector<SongSpec> desertSongs() {
    const VoiceTimbre v{0.82, 0.12, 0.2, 4.6, 0.3};
    const std::array<int, 3> c = {225, 170, 90};
    SongSpec a = on(song("Dust Parade", "dust-parade", 122, 74, 1009), "tank", "brass", "gf-tankmen", kMinor, 55, c, v);
    a.events = {{6, "Set Property", "defaultCamZoom", "0.95"}, {12, "Set Property", "defaultCamZoom", "0.9"}};
    SongSpec b = on(song("Sand Drum", "sand-drum", 140, 78, 1013), "tank", "brass", "gf-tankmen", kDorian, 57, c, v);
    b.events = {{8, "Screen Shake", "0.3,0.008", ""}, {14, "Alt Idle Animation", "gf", ""}};
    SongSpec d = on(song("Last Salute", "last-salute", 168, 84, 1021), "tank", "brass", "pico-speaker", kMinor, 60, c, v);
    d.player = "bf-holding-gf";
    d.events = {{4, "Screen Shake", "0.5,0.01", "0.5,0.005"}, {-4, "Add Camera Zoom", "0.06", "0.04"}};
    return {a, b, d};
}

// The hidden song of the debug week: the first stage, a plain chart.
SongSpec testSong() {
    // Does not go through on(), so scale, tonic, chords and stage stay at the SongSpec defaults.
    // Seed 1101 divides by 3 without remainder, which selects groove 0.
    SongSpec s = song("Test", "test", 150, 62, 1101);
    s.opponent = "bf-pixel";
    s.colour = {120, 120, 120};
    s.opponentVoice = playerVoice();
    s.noteTypes = {{"No Animation", true, 20}};
    return s;
}

}  // namespace

const std::vector<WeekSpec>& builtInWeeks() {
    // A function-local static is built on the first call, safely even if several threads arrive
    // together, and the returned reference stays valid until the program ends. Rows are filled by
    // position, so a new WeekSpec field in the middle shifts the values after it. Each story week
    // names the row before it as weekBefore; inserting or removing a week means relinking its
    // neighbour. The last row alone sets hideStoryMode.
    static const std::vector<WeekSpec> kWeeks = {
        {"tutorial", "LEARNING THE ROPES", "Tutorial", "", "stage", {"", "bf", "gf"}, {tutorial()}, "gf",
         {165, 0, 77}},
        {"week1", "ROOFTOP RIVALS", "Rooftop Rivals", "tutorial", "stage", {"dad", "bf", "gf"},
         {lamplight(), copperKite(), nightRelay()}, "dad", {146, 113, 253}},
        {"week2", "LANTERN HOUSE", "Lantern House", "week1", "spooky", {"spooky", "bf", "gf"}, hauntedSongs(), "spooky",
         {213, 126, 0}},
        {"week3", "NEON CIRCUIT", "Neon Circuit", "week2", "philly", {"volt", "bf", "gf"}, neonSongs(), "volt",
         {120, 220, 255}},
        {"week4", "SUNSET CRUISE", "Sunset Cruise", "week3", "limo", {"marigold", "bf", "gf"}, sunsetSongs(), "marigold",
         {216, 85, 142}},
        {"week5", "WINTER MARKET", "Winter Market", "week4", "mall", {"tinsel", "bf", "gf"}, winterSongs(), "tinsel",
         {160, 210, 255}},
        {"week6", "PIXEL RECESS", "Pixel Recess", "week5", "school", {"kiri", "bf", "gf"}, pixelSongs(), "kiri",
         {255, 170, 111}},
        {"week7", "DESERT PARADE", "Desert Parade", "week6", "tank", {"brass", "bf", "gf"}, desertSongs(), "brass",
         {225, 170, 90}},
        {"test", "TEST", "Test", "", "", {"", "bf", "gf"}, {testSong()}, "bf-pixel", {120, 120, 120}, true},
    };
    return kWeeks;
}

}  // namespace content::sound
