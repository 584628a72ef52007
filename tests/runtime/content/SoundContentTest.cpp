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
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VELDOR_RUN_DIR) / "assets";

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) return info;
    const std::size_t packet = 27 + std::size_t(std::uint8_t(b[26]));
    if (packet + 16 > b.size() || b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0) return info;
    auto le = [&](std::size_t at, int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(std::uint8_t(b[at + std::size_t(i)])) << (8 * i);
        return v;
    };
    info.channels = int(std::uint8_t(b[packet + 11]));
    info.rate = int(le(packet + 12, 4));
    const std::size_t last = b.rfind("OggS");
    if (last == std::string::npos || last + 14 > b.size() || info.rate <= 0) return info;
    info.seconds = double(le(last + 6, 8)) / info.rate;
    info.ok = true;
    return info;
}

rt::Value loadJson(const std::filesystem::path& p) {
    auto parsed = rt::json::parse(readText(p), p.string());
    EXPECT_TRUE(parsed.ok()) << p;
    return parsed.ok() ? parsed.value() : rt::Value();
}

rt::Value member(const rt::Value& map, std::string_view key) {
    return map.isMap() ? map.asMap()->get(key) : rt::Value();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Song folder of a display name, for the plain names the built-in weeks use.
std::string songFolder(std::string name) {
    for (char& c : name) c = c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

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
    };
    for (const Case& c : cases) {
        const OggInfo info = inspectOgg(kAssets / c.key);
        ASSERT_TRUE(info.ok) << c.key;
        EXPECT_EQ(info.channels, 2) << c.key;
        EXPECT_EQ(info.rate, 44100) << c.key;
        EXPECT_GE(info.seconds, c.minSeconds) << c.key;
        EXPECT_LE(info.seconds, c.maxSeconds) << c.key;
    }
}

TEST(SoundContent, WeeksListTutorialAndAStoryWeekOfThreeSongs) {
    EXPECT_EQ(lines(readText(kAssets / "weeks/weekList.txt")), (std::vector<std::string>{"tutorial", "week1"}));
    const std::string list = readText(kAssets / "weeks/weekList.txt");
    EXPECT_NE(list.back(), '\n') << "an empty last line would be read as a week key";
    const rt::Value week1 = loadJson(kAssets / "weeks/week1.json");
    ASSERT_TRUE(member(week1, "songs").isArray());
    EXPECT_EQ(member(week1, "songs").asArray()->size(), 3u);
    for (const char* key : {"weekCharacters", "weekBackground", "storyName", "weekName", "startUnlocked", "difficulties"})
        EXPECT_FALSE(member(week1, key).isNull()) << key;
    EXPECT_EQ(member(week1, "weekCharacters").asArray()->size(), 3u);
    const std::vector<std::string> songs = builtInSongs();
    ASSERT_EQ(songs.size(), 4u);
    EXPECT_EQ(songs.front(), "tutorial");
}

TEST(SoundContent, EverySongHasMatchingTracksOfSixtyToNinetySeconds) {
    for (const std::string& song : builtInSongs()) {
        const OggInfo inst = inspectOgg(kAssets / "songs" / song / "Inst.ogg");
        const OggInfo voices = inspectOgg(kAssets / "songs" / song / "Voices.ogg");
        ASSERT_TRUE(inst.ok && voices.ok) << song;
        EXPECT_GE(inst.seconds, 60.0) << song;
        EXPECT_LE(inst.seconds, 90.0) << song;
        EXPECT_NEAR(inst.seconds, voices.seconds, 0.05) << song;
    }
}

TEST(SoundContent, ChartsSetTempoStageAndKeepEveryNoteInsideTheSong) {
    for (const std::string& song : builtInSongs()) {
        const double songMs = inspectOgg(kAssets / "songs" / song / "Inst.ogg").seconds * 1000.0;
        std::set<std::pair<long long, int>> easier;  // (ms, lane) of the previous difficulty
        int grid = 4;                                 // steps: easy on beats, normal on eighths
        for (const char* suffix : {"-easy", "", "-hard"}) {
            const std::string name = song + suffix;
            const rt::Value chart = member(loadJson(kAssets / "data" / song / (name + ".json")), "song");
            ASSERT_TRUE(chart.isMap()) << name;
            EXPECT_GT(member(chart, "bpm").toFloat(), 99.0) << name;
            EXPECT_LT(member(chart, "bpm").toFloat(), 181.0) << name;
            EXPECT_GT(member(chart, "speed").toFloat(), 0.0) << name;
            EXPECT_EQ(member(chart, "stage").toString(), "stage") << name;
            EXPECT_TRUE(member(chart, "needsVoices").asBool()) << name;
            EXPECT_TRUE(member(chart, "events").isArray()) << name;
            const double stepMs = 15000.0 / member(chart, "bpm").toFloat();
            std::set<std::pair<long long, int>> these;
            std::size_t playerSections = 0, opponentSections = 0;
            for (const rt::Value& section : *member(chart, "notes").asArray()) {
                const auto& notes = *member(section, "sectionNotes").asArray();
                if (!notes.empty()) ++(member(section, "mustHitSection").asBool() ? playerSections : opponentSections);
                for (const rt::Value& note : notes) {
                    const auto& n = *note.asArray();
                    ASSERT_GE(n.size(), 3u) << name;
                    const double at = n[0].toFloat(), sustain = n[2].toFloat();
                    EXPECT_GE(at, 0.0) << name;
                    EXPECT_GE(sustain, 0.0) << name;
                    EXPECT_LT(at + sustain, songMs) << name << " note at " << at;
                    EXPECT_GE(n[1].toFloat(), 0.0) << name;
                    EXPECT_LE(n[1].toFloat(), 7.0) << name;
                    const double steps = at / stepMs;
                    EXPECT_NEAR(steps / grid, std::round(steps / grid), 0.01) << name << " note off the grid at " << at;
                    these.insert({std::llround(at), int(n[1].toFloat())});
                }
            }
            EXPECT_GT(playerSections, 0u) << name;
            EXPECT_GT(opponentSections, 0u) << name;
            // Each chart thins the next harder one: the same notes, fewer of them.
            for (const auto& note : easier) EXPECT_TRUE(these.count(note)) << name << " lacks the note at " << note.first;
            EXPECT_GE(these.size(), easier.size()) << name;
            easier = std::move(these);
            grid = grid == 4 ? 2 : 1;
        }
    }
}

TEST(SoundContent, DefaultChartStageAndIntroTextFollowTheirFormats) {
    EXPECT_EQ(readText(kAssets / "data/tutorial.json"), readText(kAssets / "data/tutorial/tutorial.json"));

    const rt::Value stage = loadJson(kAssets / "stages/stage.json");
    EXPECT_TRUE(member(stage, "defaultZoom").isNumber());
    for (const char* key : {"boyfriend", "girlfriend", "opponent"})
        EXPECT_EQ(member(stage, key).isArray() ? member(stage, key).asArray()->size() : 0u, 2u) << key;
    EXPECT_EQ(member(stage, "directory").toString(), "");

    const std::string intro = readText(kAssets / "data/introText.txt");
    ASSERT_FALSE(intro.empty());
    EXPECT_NE(intro.back(), '\n') << "an empty last line would be shown as a blank pair";
    for (const std::string& l : lines(intro)) EXPECT_NE(l.find("--"), std::string::npos) << l;
}
