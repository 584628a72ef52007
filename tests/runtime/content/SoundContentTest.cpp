// Checks the generated sounds, music, songs and song data in the run folder: every audio key the
// menus, gameplay and game-over screens load exists as a stereo 44.1 kHz Ogg Vorbis file of a
// plausible length, every week names songs with tracks and three charts, and every chart note
// lies inside its song.
#include "runtime/json/Json.h"
#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// VELDOR_RUN_DIR has to be a string literal supplied by the build; each path in the tests below
// hangs off this one.
const std::filesystem::path kAssets = std::filesystem::path(VELDOR_RUN_DIR) / "assets";

// Reads in binary mode, so carriage returns and newlines arrive unchanged and Ogg bytes survive. A
// file that cannot be opened gives an empty string and no error, so callers have to judge the
// content themselves.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fields count only when ok is true: an early return from inspectOgg can leave channels and
// rate filled in with ok still false. On such a failure seconds stays 0.0, which makes later
// "before the end of the song" checks fail too.
struct OggInfo {
    bool ok = false;
    int channels = 0;
    int rate = 0;
    double seconds = 0.0;
};

// Reads the Vorbis identification header of the first page and the granule position (the
// sample count) of the last page.
OggInfo inspectOgg(const std::filesystem::path& p) {
    const std::string b = readText(p);
    OggInfo info;
    // 58 bytes is the smallest useful first page: a 27-byte Ogg page header, one segment table
    // entry and the 30-byte Vorbis identification packet.
    if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) return info;
    // Byte 26 holds the number of one-byte segment table entries that follow the fixed header, so
    // the packet starts after them: one entry puts it at offset 28.
    const std::size_t packet = 27 + std::size_t(std::uint8_t(b[26]));
    // The bound of 16 covers the packet up to the end of the sample rate, which sits in bytes 12
    // to 15. Packet type 1 followed by "vorbis" marks the identification header and rules out
    // other codecs in an Ogg container.
    if (packet + 16 > b.size() || b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0) return info;
    // Assembles a little-endian number, lowest byte first: 44 AC 00 00 in hex gives 68 + 172 * 256
    // = 44100. The cast to an unsigned byte prevents sign extension from smearing bytes above 127
    // over the higher bits. It does no bounds check, so the size tests around each call must cover
    // the bytes it reads.
    auto le = [&](std::size_t at, int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(std::uint8_t(b[at + std::size_t(i)])) << (8 * i);
        return v;
    };
    info.channels = int(std::uint8_t(b[packet + 11]));
    info.rate = int(le(packet + 12, 4));
    // The last page is found by searching backwards for its capture pattern. Its granule position
    // takes bytes 6 to 13 of the page, hence the bound of 14; the rate test guards the division
    // below. A final position of 2646000 at 44100 Hz gives 60 seconds.
    const std::size_t last = b.rfind("OggS");
    if (last == std::string::npos || last + 14 > b.size() || info.rate <= 0) return info;
    info.seconds = double(le(last + 6, 8)) / info.rate;
    info.ok = true;
    return info;
}

// A parse error marks the test as failed but does not stop it: the caller gets a null value and
// carries on, and the failure message names the file.
rt::Value loadJson(const std::filesystem::path& p) {
    auto parsed = rt::json::parse(readText(p), p.string());
    EXPECT_TRUE(parsed.ok()) << p;
    return parsed.ok() ? parsed.value() : rt::Value();
}

// Anything that is not a map yields a null value, so lookups can be nested, as in member(member(x,
// "song"), "notes"), without a check at each level.
rt::Value member(const rt::Value& map, std::string_view key) {
    return map.isMap() ? map.asMap()->get(key) : rt::Value();
}

// A final newline adds no entry: "a\nb" and "a\nb\n" both give two lines. Blank lines in the
// middle are kept as empty strings.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Song folder of a display name, for the plain names the built-in weeks use.
std::string songFolder(std::string name) {
    // "Tea Time" becomes "tea-time". The cast to unsigned char is required because std::tolower is
    // undefined for negative values other than EOF.
    for (char& c : name) c = c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Keeps the order of weekList.txt and, within a week, the order of its songs array, whose entries
// carry the display name as their first element. A week without a songs array is skipped here, so
// the expected total is checked in the weeks test.
std::vector<std::string> builtInSongs() {
    std::vector<std::string> songs;
    for (const std::string& week : lines(readText(kAssets / "weeks/weekList.txt"))) {
        const rt::Value file = loadJson(kAssets / "weeks" / (week + ".json"));
        const rt::Value list = member(file, "songs");
        if (!list.isArray()) continue;
        for (const rt::Value& entry : *list.asArray()) songs.push_back(songFolder(entry.asArray()->at(0).asString()));
    }
    return songs;
}

}  // namespace

TEST(SoundContent, AudioKeysAreStereoVorbisOfPlausibleLength) {
    // Both bounds are inclusive. Where a lower bound stands for whole bars it is four bars of four
    // beats: at 100 BPM a beat lasts 0.6 s, so 4 * 4 * 0.6 = 9.6 s, and at 128 BPM the same sum
    // gives 7.5 s.
    struct Case {
        const char* key;
        double minSeconds, maxSeconds;
    } cases[] = {
        {"sounds/scrollMenu.ogg", 0.02, 0.5},
        {"sounds/confirmMenu.ogg", 0.2, 2.0},
        {"sounds/cancelMenu.ogg", 0.1, 1.0},
        {"music/rainyVeldor.ogg", 20.0, 90.0},
        {"music/freakyMenu.ogg", 20.0, 90.0},
        {"shared/music/tea-time.ogg", 20.0, 90.0},
        {"shared/music/gameOver.ogg", 9.6, 60.0},  // whole bars at 100 BPM
        {"shared/music/gameOverEnd.ogg", 2.0, 4.5},
        {"shared/sounds/tkn_loss_sfx.ogg", 0.8, 3.5},
        // Countdown voices fit within one beat of the fastest song.
        {"shared/sounds/intro3.ogg", 0.05, 0.366},
        {"shared/sounds/intro2.ogg", 0.05, 0.366},
        {"shared/sounds/intro1.ogg", 0.05, 0.366},
        {"shared/sounds/introGo.ogg", 0.05, 0.366},
        {"shared/sounds/missnote1.ogg", 0.1, 1.0},
        {"shared/sounds/missnote2.ogg", 0.1, 1.0},
        {"shared/sounds/missnote3.ogg", 0.1, 1.0},
        {"shared/sounds/intro3-pixel.ogg", 0.05, 0.366},
        {"shared/sounds/intro2-pixel.ogg", 0.05, 0.366},
        {"shared/sounds/intro1-pixel.ogg", 0.05, 0.366},
        {"shared/sounds/introGo-pixel.ogg", 0.05, 0.366},
        {"shared/sounds/tkn_loss_sfx-pixel.ogg", 0.8, 3.5},
        {"shared/music/gameOver-pixel.ogg", 9.6, 60.0},
        {"shared/music/gameOverEnd-pixel.ogg", 2.0, 4.5},
        {"shared/sounds/hitsound.ogg", 0.02, 0.5},
        {"shared/sounds/dialogue.ogg", 0.02, 0.3},
        {"shared/sounds/dialogueClose.ogg", 0.1, 1.0},
        {"sounds/Metronome_Tick.ogg", 0.02, 0.3},
        {"sounds/GF_1.ogg", 0.05, 1.0},
        {"sounds/GF_2.ogg", 0.05, 1.0},
        {"sounds/GF_3.ogg", 0.05, 1.0},
        {"sounds/GF_4.ogg", 0.05, 1.0},
        {"music/offsetSong.ogg", 7.5, 60.0},  // whole bars at 128 BPM
        {"week2/sounds/thunder_1.ogg", 1.0, 6.0},
        {"week2/sounds/thunder_2.ogg", 1.0, 6.0},
        {"week3/sounds/train_passes.ogg", 6.0, 10.0},  // the train moves 4.7 s in
        {"week4/sounds/carPass0.ogg", 0.5, 3.0},
        {"week4/sounds/carPass1.ogg", 0.5, 3.0},
        {"week4/sounds/dancerdeath.ogg", 0.3, 2.0},
        {"week5/sounds/Lights_Shut_off.ogg", 0.5, 4.0},
        {"week5/sounds/Lights_Turn_On.ogg", 0.5, 4.0},
        {"week6/sounds/pixelText.ogg", 0.02, 0.3},
        {"week6/sounds/clickText.ogg", 0.05, 0.5},
        {"week6/sounds/ANGRY_TEXT_BOX.ogg", 0.2, 2.0},
        {"week6/sounds/ANGRY.ogg", 0.5, 3.0},
        {"week6/sounds/Senpai_Dies.ogg", 4.3, 7.4},  // the burst at 4.2 s, before the white fade
        {"week6/music/Lunchbox.ogg", 8.0, 60.0},
        {"week6/music/LunchboxScary.ogg", 8.0, 60.0},
        {"shared/sounds/wellWellWell.ogg", 0.5, 6.0},
        {"shared/sounds/killYou.ogg", 0.5, 6.0},
        {"shared/sounds/bfBeep.ogg", 0.2, 2.0},
        {"shared/sounds/tankSong2.ogg", 11.0, 12.0},
        {"shared/sounds/stressCutscene.ogg", 35.0, 36.0},
        {"shared/music/DISTORTO.ogg", 8.0, 60.0},
    };
    for (const Case& c : cases) {
        const OggInfo info = inspectOgg(kAssets / c.key);
        // Stops at the first unreadable file, since the channel, rate and length checks would only
        // compare default or partial values.
        ASSERT_TRUE(info.ok) << c.key;
        EXPECT_EQ(info.channels, 2) << c.key;
        EXPECT_EQ(info.rate, 44100) << c.key;
        EXPECT_GE(info.seconds, c.minSeconds) << c.key;
        EXPECT_LE(info.seconds, c.maxSeconds) << c.key;
    }
    // The numbers in these names run from 1 to 25 without zero padding. Only readability and
    // length are checked, with both bounds exclusive.
    for (int i = 1; i <= 25; ++i) {
        const std::string key = "shared/sounds/treskGameover/treskGameover-" + std::to_string(i) + ".ogg";
        const OggInfo info = inspectOgg(kAssets / key);
        EXPECT_TRUE(info.ok && info.seconds > 0.3 && info.seconds < 5.0) << key;
    }
    // The pause setting "None" asks for a track that is missing on purpose.
    for (const char* none : {"music/none.ogg", "shared/music/none.ogg"}) EXPECT_FALSE(std::filesystem::exists(kAssets / none));
}

TEST(SoundContent, WeeksListTutorialSevenStoryWeeksAndTheHiddenTest) {
    const std::vector<std::string> weeks = {"tutorial", "week1", "week2", "week3", "week4", "week5", "week6", "week7", "test"};
    // Compares order as well as content, so moving a week in the list fails here. A trailing
    // newline is invisible to lines(), which is why the raw text is looked at separately.
    EXPECT_EQ(lines(readText(kAssets / "weeks/weekList.txt")), weeks);
    const std::string list = readText(kAssets / "weeks/weekList.txt");
    EXPECT_NE(list.back(), '\n') << "an empty last line would be read as a week key";
    for (const std::string& week : weeks) {
        SCOPED_TRACE(week);
        const rt::Value file = loadJson(kAssets / "weeks" / (week + ".json"));
        // Must stop the test on failure, because the next line dereferences the array.
        ASSERT_TRUE(member(file, "songs").isArray());
        const std::size_t songs = member(file, "songs").asArray()->size();
        // Two weeks with one song and seven with three make 2 + 7 * 3 = 23, the total expected
        // from builtInSongs() below. Adding a song means changing both numbers.
        EXPECT_EQ(songs, week == "tutorial" || week == "test" ? 1u : 3u);
        // Only presence is required of these keys; the values of most of them are not looked at.
        for (const char* key : {"weekCharacters", "weekBackground", "storyName", "weekName", "startUnlocked", "difficulties",
                                "hideStoryMode", "hideFreeplay"})
            EXPECT_FALSE(member(file, key).isNull()) << key;
        EXPECT_EQ(member(file, "weekCharacters").asArray()->size(), 3u);
        EXPECT_EQ(member(file, "hideStoryMode").asBool(), week == "test");
    }
    const std::vector<std::string> songs = builtInSongs();
    // Asserted before front() and back(), which are undefined on an empty vector.
    ASSERT_EQ(songs.size(), 23u);
    EXPECT_EQ(songs.front(), "tutorial");
    EXPECT_EQ(songs.back(), "test");
}

// The stage each week's songs play on, and the events each stage reacts to.
struct WeekStages {
    std::string week;
    // A chart passes when its stage is any one of these; a week with two stages does not fix which
    // song uses which.
    std::set<std::string> stages;
};
// Names nine distinct stages, with "stage" shared by three weeks. The test below expects that same
// number, so a new stage has to be added in both places.
const WeekStages kWeekStages[] = {
    {"tutorial", {"stage"}}, {"week1", {"stage"}},  {"week2", {"spooky"}},           {"week3", {"philly"}},
    {"week4", {"limo"}},     {"week5", {"mall", "mallEvil"}}, {"week6", {"school", "schoolEvil"}}, {"week7", {"tank"}},
    {"test", {"stage"}},
};

TEST(SoundContent, ChartsPlayOnTheirWeeksStagesAndFireEveryBuiltInEventAndNoteType) {
    // Each pair demands that the event fires in at least one chart played on that stage. Stages
    // with no entry, such as spooky and tank, have no such demand.
    const std::map<std::string, std::string> stageEvent = {
        {"stage", "Dadbattle Spotlight"}, {"philly", "Philly Glow"}, {"limo", "Kill Henchmen"},
        {"mall", "Hey!"}, {"school", "BG Freaks Expression"}, {"schoolEvil", "Trigger BG Ghouls"}};
    // Filled across all songs and difficulties and compared only after the loops, so an event or
    // note type found in a single chart is enough.
    std::set<std::string> events, types, stagesUsed;
    std::map<std::string, std::set<std::string>> eventsOnStage;
    for (const WeekStages& w : kWeekStages) {
        const rt::Value file = loadJson(kAssets / "weeks" / (w.week + ".json"));
        for (const rt::Value& entry : *member(file, "songs").asArray()) {
            const std::string song = songFolder(entry.asArray()->at(0).asString());
            // The normal chart has no suffix: for the song "tutorial" the files are
            // tutorial-easy.json, tutorial.json and tutorial-hard.json, each with its content
            // under a "song" key.
            for (const char* suffix : {"-easy", "", "-hard"}) {
                const rt::Value chart = member(loadJson(kAssets / "data" / song / (song + suffix + ".json")), "song");
                const std::string stage = member(chart, "stage").toString();
                EXPECT_TRUE(w.stages.count(stage)) << song << suffix << " on " << stage;
                stagesUsed.insert(stage);
                for (const char* who : {"player1", "player2", "gfVersion"})
                    EXPECT_TRUE(std::filesystem::exists(kAssets / "characters" / (member(chart, who).toString() + ".json")))
                        << song << " " << who;
                // The second element of an event entry is itself a list, so one entry can fire
                // several events; the name comes first in each.
                for (const rt::Value& e : *member(chart, "events").asArray())
                    for (const rt::Value& one : *e.asArray()->at(1).asArray()) {
                        events.insert(one.asArray()->at(0).asString());
                        eventsOnStage[stage].insert(one.asArray()->at(0).asString());
                    }
                // A note's type is its optional fourth element; notes with three elements
                // contribute no type.
                for (const rt::Value& section : *member(chart, "notes").asArray())
                    for (const rt::Value& note : *member(section, "sectionNotes").asArray())
                        if (note.asArray()->size() > 3) types.insert(note.asArray()->at(3).asString());
            }
        }
    }
    // Together with the per-chart check above, a count of nine means that every stage in
    // kWeekStages is used by some chart.
    EXPECT_EQ(stagesUsed.size(), 9u);
    // Indexing a stage that no chart used creates an empty set, so the lookup fails as an ordinary
    // expectation.
    for (const auto& [stage, event] : stageEvent) EXPECT_TRUE(eventsOnStage[stage].count(event)) << stage << ": " << event;
    for (const char* e : {"Dadbattle Spotlight", "Philly Glow", "Kill Henchmen", "Hey!", "BG Freaks Expression",
                          "Trigger BG Ghouls", "Change Character", "Alt Idle Animation", "Play Animation", "Add Camera Zoom",
                          "Set GF Speed", "Screen Shake", "Camera Follow Pos", "Change Scroll Speed", "Set Property"})
        EXPECT_TRUE(events.count(e)) << e;
    for (const char* t : {"Alt Animation", "Hey!", "Hurt Note", "GF Sing", "No Animation"}) EXPECT_TRUE(types.count(t)) << t;
}

TEST(SoundContent, StageFilesNameTheirLibraryAndThePixelStages) {
    struct Case {
        const char* stage;
        // Empty for stages that name no week library; this includes tank, although week7 plays on
        // it.
        const char* directory;
        bool pixel;
    } cases[] = {{"stage", "", false},       {"spooky", "week2", false},    {"philly", "week3", false},
                 {"limo", "week4", false},   {"mall", "week5", false},      {"mallEvil", "week5", false},
                 {"school", "week6", true},  {"schoolEvil", "week6", true}, {"tank", "", false}};
    std::vector<std::string> listed = lines(readText(kAssets / "data/stageList.txt"));
    for (const Case& c : cases) {
        const rt::Value stage = loadJson(kAssets / "stages" / (std::string(c.stage) + ".json"));
        EXPECT_EQ(member(stage, "directory").toString(), c.directory) << c.stage;
        EXPECT_EQ(member(stage, "isPixelStage").asBool(), c.pixel) << c.stage;
        EXPECT_GT(member(stage, "defaultZoom").toFloat(), 0.0) << c.stage;
        // A missing or non-array position counts as size 0, so it fails the comparison with 2 and
        // is not dereferenced.
        for (const char* key : {"boyfriend", "girlfriend", "opponent"})
            EXPECT_EQ(member(stage, key).isArray() ? member(stage, key).asArray()->size() : 0u, 2u) << c.stage << key;
        // Works one way only: stageList.txt may hold further names without failing.
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.stage), listed.end()) << c.stage;
    }
    for (const std::string& name : lines(readText(kAssets / "data/characterList.txt")))
        EXPECT_TRUE(std::filesystem::exists(kAssets / "characters" / (name + ".json"))) << name;
}

TEST(SoundContent, TheSpeakerChartLivesWithTheSongThatUsesItAndStaysInside) {
    int speakers = 0;
    for (const std::string& song : builtInSongs()) {
        const rt::Value chart = member(loadJson(kAssets / "data" / song / (song + ".json")), "song");
        const bool uses = member(chart, "gfVersion").toString() == "pico-speaker";
        const auto path = kAssets / "data" / song / "picospeaker.json";
        // Checks both directions: a song using the speaker character needs the file, and any other
        // song must not have one.
        EXPECT_EQ(std::filesystem::exists(path), uses) << song;
        if (!uses) continue;
        ++speakers;
        // An unreadable track gives a length of 0, which makes every shot below fail its time
        // check.
        const double songMs = inspectOgg(kAssets / "songs" / song / "Inst.ogg").seconds * 1000.0;
        int count = 0;
        const rt::Value shots = member(member(loadJson(path), "song"), "notes");
        ASSERT_TRUE(shots.isArray());
        for (const rt::Value& section : *shots.asArray())
            for (const rt::Value& n : *member(section, "sectionNotes").asArray()) {
                ++count;
                EXPECT_LT(n.asArray()->at(0).toFloat(), songMs);
                EXPECT_LT(n.asArray()->at(1).toFloat(), 4.0);
            }
        EXPECT_GT(count, 20) << song;
    }
    // Guards against the loop passing with nothing checked, which would happen if no chart named
    // the speaker character.
    EXPECT_EQ(speakers, 1);
}

TEST(SoundContent, EverySongHasMatchingTracksOfSixtyToNinetySeconds) {
    for (const std::string& song : builtInSongs()) {
        const OggInfo inst = inspectOgg(kAssets / "songs" / song / "Inst.ogg");
        const OggInfo voices = inspectOgg(kAssets / "songs" / song / "Voices.ogg");
        ASSERT_TRUE(inst.ok && voices.ok) << song;
        EXPECT_GE(inst.seconds, 60.0) << song;
        EXPECT_LE(inst.seconds, 90.0) << song;
        // The two tracks may differ in length by at most 50 ms.
        EXPECT_NEAR(inst.seconds, voices.seconds, 0.05) << song;
    }
}

TEST(SoundContent, ChartsSetTempoStageAndKeepEveryNoteInsideTheSong) {
    for (const std::string& song : builtInSongs()) {
        const double songMs = inspectOgg(kAssets / "songs" / song / "Inst.ogg").seconds * 1000.0;
        // Declared per song, so it is empty for the easy chart and the subset check below has
        // nothing to compare on that pass.
        std::set<std::pair<long long, int>> easier;  // (ms, lane) of the previous difficulty
        int grid = 4;                                 // steps: easy on beats, normal on eighths
        // The order from easy to hard matters: both the subset check and the grid size build on
        // the previous pass.
        for (const char* suffix : {"-easy", "", "-hard"}) {
            const std::string name = song + suffix;
            const rt::Value chart = member(loadJson(kAssets / "data" / song / (name + ".json")), "song");
            ASSERT_TRUE(chart.isMap()) << name;
            EXPECT_GT(member(chart, "bpm").toFloat(), 99.0) << name;
            EXPECT_LT(member(chart, "bpm").toFloat(), 181.0) << name;
            EXPECT_GT(member(chart, "speed").toFloat(), 0.0) << name;
            EXPECT_TRUE(member(chart, "needsVoices").asBool()) << name;
            EXPECT_TRUE(member(chart, "events").isArray()) << name;
            // A step is a quarter of a beat, 60000 / bpm / 4 milliseconds: 150 ms at 100 BPM.
            const double stepMs = 15000.0 / member(chart, "bpm").toFloat();
            std::set<std::pair<long long, int>> these;
            std::size_t playerSections = 0, opponentSections = 0;
            for (const rt::Value& section : *member(chart, "notes").asArray()) {
                const auto& notes = *member(section, "sectionNotes").asArray();
                // The conditional picks which counter to increment. Sections without notes count
                // for neither side, so both sides must really have something to play.
                if (!notes.empty()) ++(member(section, "mustHitSection").asBool() ? playerSections : opponentSections);
                for (const rt::Value& note : notes) {
                    const auto& n = *note.asArray();
                    // Needed before the reads of n[1] and n[2]; a fourth element, the type, may
                    // follow.
                    ASSERT_GE(n.size(), 3u) << name;
                    const double at = n[0].toFloat(), sustain = n[2].toFloat();
                    EXPECT_GE(at, 0.0) << name;
                    EXPECT_GE(sustain, 0.0) << name;
                    // Measures to the end of a held note, so a sustain may not run past the
                    // instrumental either.
                    EXPECT_LT(at + sustain, songMs) << name << " note at " << at;
                    EXPECT_GE(n[1].toFloat(), 0.0) << name;
                    EXPECT_LE(n[1].toFloat(), 7.0) << name;
                    const double steps = at / stepMs;
                    // On the normal chart at 100 BPM the grid is 2 steps, or 300 ms. A note at 900
                    // ms is 6 steps, 6 / 2 = 3, and passes; one at 750 ms is 5 steps, 2.5, and
                    // lies 0.5 from the nearest whole number. The tolerance is a share of the
                    // grid, here 3 ms.
                    EXPECT_NEAR(steps / grid, std::round(steps / grid), 0.01) << name << " note off the grid at " << at;
                    // Times are rounded to whole milliseconds so that tiny floating-point
                    // differences between difficulties do not break the match. Sustain and type
                    // are left out of the comparison.
                    these.insert({std::llround(at), int(n[1].toFloat())});
                }
            }
            EXPECT_GT(playerSections, 0u) << name;
            EXPECT_GT(opponentSections, 0u) << name;
            // Each chart thins the next harder one: the same notes, fewer of them.
            for (const auto& note : easier) EXPECT_TRUE(these.count(note)) << name << " lacks the note at " << note.first;
            EXPECT_GE(these.size(), easier.size()) << name;
            easier = std::move(these);
            // Runs 4, 2, 1: beats for easy, eighths for normal and single steps for hard.
            grid = grid == 4 ? 2 : 1;
        }
    }
}

TEST(SoundContent, DefaultChartStageAndIntroTextFollowTheirFormats) {
    // The two copies must match byte for byte, so an edit to one has to be repeated in the other,
    // formatting included.
    EXPECT_EQ(readText(kAssets / "data/tutorial.json"), readText(kAssets / "data/tutorial/tutorial.json"));

    const std::string intro = readText(kAssets / "data/introText.txt");
    // Asserted first because back() is undefined on an empty string.
    ASSERT_FALSE(intro.empty());
    EXPECT_NE(intro.back(), '\n') << "an empty last line would be shown as a blank pair";
    // Each line needs the "--" separator somewhere, so a blank line in the middle of the file
    // fails as well.
    for (const std::string& l : lines(intro)) EXPECT_NE(l.find("--"), std::string::npos) << l;
}
