// Every built-in song, on each of its three charts, played headless in bot play from its first
// frame to its end: the stage, characters, events and note types of the generated content all
// work with the gameplay screen, nothing it looks up is missing, no note is missed and the song
// ends on its own.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/song/Song.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/LogCapture.h"

namespace {

struct BuiltInSong {
    std::string name;      // as the week file gives it
    std::string folder;    // the song path name
};

// The songs of every built-in week, in week-list order.
std::vector<BuiltInSong> builtInSongs() {
    std::vector<BuiltInSong> out;
    const std::string weeks = std::string(VELDOR_RUN_DIR) + "/assets/weeks/";
    auto list = rt::fs::readText(weeks + "weekList.txt");
    if (!list.ok()) return out;
    std::string line;
    for (char ch : list.value() + "\n") {
        if (ch != '\n') {
            line += ch;
            continue;
        }
        auto week = rt::fs::readText(weeks + line + ".json");
        line.clear();
        if (!week.ok()) continue;
        auto parsed = rt::json::parse(week.value());
        if (!parsed.ok() || !parsed.value().isMap()) continue;
        const rt::Value songs = parsed.value().asMap()->get("songs");
        if (!songs.isArray()) continue;
        for (const rt::Value& song : *songs.asArray()) {
            if (!song.isArray() || song.asArray()->empty()) continue;
            const std::string name = rt::toText((*song.asArray())[0]);
            out.push_back({name, Paths::formatToSongPath(name)});
        }
    }
    return out;
}

class BuiltInSongsTest : public testsupport::GameplayFixture, public ::testing::WithParamInterface<BuiltInSong> {};

TEST_P(BuiltInSongsTest, PlaysToItsEndInBotPlayOnEachChart) {
    const BuiltInSong& song = GetParam();
    for (const char* suffix : {"-easy", "", "-hard"}) {
        SCOPED_TRACE(song.name + suffix);
        ClientPrefs::gameplaySettings->set("botplay", true);
        rt::MapRef chart = Song::loadFromJson(song.folder + suffix, song.folder);
        ASSERT_TRUE(chart);
        testsupport::LogCapture log;
        auto screen = play(chart);
        ASSERT_TRUE(screen->boyfriend && screen->dad);
        framesUntil([&] { return !screen->startingSong; }, 1200);
        ASSERT_FALSE(screen->startingSong);
        const double length = screen->songLength;
        ASSERT_GT(length, 30000);
        const int limit = static_cast<int>(length / 1000 * 60) + 600;
        framesUntil([&] { return screen->endingSong; }, limit);
        EXPECT_TRUE(screen->endingSong) << "at " << Conductor::songPosition << " of " << length << " ms";
        EXPECT_EQ(screen->songMisses, 0);
        EXPECT_GT(screen->sicks + screen->goods + screen->bads + screen->shits, 0) << "the bot judged its hits";
        EXPECT_GT(screen->health, 0);
        // Every image and sound the song asks for is there.
        for (const std::string& line : log.lines())
            EXPECT_TRUE(line.find("no such") == std::string::npos && line.find("cannot open") == std::string::npos &&
                        line.find("returning null") == std::string::npos)
                << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, BuiltInSongsTest, ::testing::ValuesIn(builtInSongs()),
                         [](const ::testing::TestParamInfo<BuiltInSong>& param) {
                             std::string name;
                             for (char c : param.param.folder) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
