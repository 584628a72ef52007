// A chart that cannot be played, chosen from story mode, free play or the chart editor: the
// "Error" box shows the content error's message, then the game is back in that menu and goes on.
#include "source/shell/ContentErrorReturn.h"
#include "source/shell/Paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/MessageBox.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "runtime/log/CrashHandler.h"
#include "source/editors/ChartingState.h"
#include "source/gameplay/PlayState.h"
#include "source/shell/ContentError.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;
using testsupport::ScratchRunDir;

// A song of the week "broken": its chart file's text and the start of the box's message.
struct BadSong {
    const char* name;
    const char* folder;   // the song's folder under mods/data/
    const char* chart;    // null: the song has no chart file
    const char* message;
};

const BadSong kBadSongs[] = {
    {"Torn Chart", "torn-chart", R"({"song": {"song": "Torn Chart", "bpm": 100, "notes": [)",
     "data/torn-chart/torn-chart.json:1:"},
    {"Nan Tempo", "nan-tempo", R"({"song": {"song": "Nan Tempo", "bpm": NaN, "notes": []}})",
     "data/nan-tempo/nan-tempo.json:1:"},
    {"Huge Tempo", "huge-tempo",
     R"({"song": {"song": "Huge Tempo", "bpm": 1e308, "speed": 1, "needsVoices": false, )"
     R"("notes": [{"sectionNotes": [], "mustHitSection": true, "sectionBeats": 4}], )"
     R"("player1": "bf", "player2": "dad", "gfVersion": "gf", "stage": "stage"}})",
     "Chart has no usable \"bpm\""},
    {"No Such Song", "no-such-song", nullptr, "Missing chart file: data/no-such-song/no-such-song.json"},
};

class ContentErrorReturnTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ContentErrorReturn::reset();
        dialogs::MessageBox::clearRecorded();
        // The box the program's top level shows (recorded in a headless run).
        dialogs::MessageBox::installErrorBox();
        rt::setStackWriter([this](std::string_view line) { stackLines_.emplace_back(line); });
        std::string songs;
        for (const BadSong& s : kBadSongs) {
            songs += std::string(songs.empty() ? "" : ", ") + "[\"" + s.name + "\", \"dad\", [1, 2, 3]]";
            if (!s.chart) continue;
            for (const char* suffix : {"", "-easy", "-hard"})
                ScratchRunDir::write(std::string("mods/data/") + s.folder + "/" + s.folder + suffix + ".json", s.chart);
        }
        writeBrokenWeek(songs);
        ScratchRunDir::write("mods/weeks/weekList.txt", "broken\n");
    }
    void TearDown() override {
        rt::setStackWriter(nullptr);
        rt::setErrorBoxHook(nullptr);
        dialogs::MessageBox::clearRecorded();
        ContentErrorReturn::reset();
        editors::ChartingState::reset();
        MenuFixture::TearDown();
    }
    static void writeBrokenWeek(const std::string& songs) {
        writeWeek("broken", "\"songs\": [" + songs + R"(], "weekCharacters": ["dad", "bf", "gf"], "startUnlocked": true)");
    }

    // Frames the way the program runs them: a content error goes back to a menu.
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) ContentErrorReturn::step(host_->app());
    }
    void pressRun(int code) {
        keyDown(code);
        run();
        keyUp(code);
        run();
    }
    // Runs frames until [name] is the current screen and no switch is pending.
    bool runUntilScreen(const std::string& name, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (screenName() == name && !flixel::FlxG::game()->hasPendingSwitch()) return true;
            run();
        }
        return false;
    }
    // Shows [screen] at once and runs its frames past the fade-in.
    void showRunning(const flixel::FlxStateRef& screen) {
        flixel::FlxTransitionableState::skipNextTransOut = true;
        flixel::FlxG::switchState(screen);
        run(45);
    }
    // One "Error" box whose message starts with [message], the stack lines before it, then
    // [menu] current (a new one, not [before]) and a second of frames running in it.
    void expectBackIn(const std::string& menu, const std::string& message, const flixel::FlxStateRef& before) {
        for (int i = 0; i < 400 && dialogs::MessageBox::recorded().empty(); ++i) run();
        ASSERT_TRUE(runUntilScreen(menu, 10)) << screenName();
        const auto& boxes = dialogs::MessageBox::recorded();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Error");
        EXPECT_EQ(boxes[0].message.rfind(message, 0), 0u) << boxes[0].message;
        ASSERT_FALSE(stackLines_.empty());
        EXPECT_EQ(stackLines_[0].rfind("Called from ", 0), 0u) << stackLines_[0];
        auto now = flixel::FlxG::state();
        EXPECT_NE(now, before) << "a fresh copy of the menu";
        const int frame = host_->app().frameCount();
        run(60);
        EXPECT_EQ(host_->app().frameCount(), frame + 60);
        EXPECT_EQ(flixel::FlxG::state(), now) << "the menu goes on";
        EXPECT_EQ(dialogs::MessageBox::recorded().size(), 1u);
    }
    // The row of [song] in the free play list; -1 when it is not there.
    static int freeplayRow(const FreeplayState& menu, const std::string& song) {
        for (std::size_t i = 0; i < menu.songs.size(); ++i)
            if (menu.songs[i]->songName == song) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::string> stackLines_;
};

TEST_F(ContentErrorReturnTest, FromStoryModeBackToTheStoryMenu) {
    for (const BadSong& s : kBadSongs) {
        SCOPED_TRACE(s.name);
        dialogs::MessageBox::clearRecorded();
        stackLines_.clear();
        // The week holds only this song.
        writeBrokenWeek(std::string("[\"") + s.name + "\", \"dad\", [1, 2, 3]]");
        StoryMenuState::curWeek = 2;
        showRunning(std::make_shared<StoryMenuState>());
        auto menu = flixel::FlxG::state();
        ASSERT_EQ(screenName(), "StoryMenuState");
        ASSERT_EQ(StoryMenuState::curWeek, 2);
        pressRun(ENTER);
        expectBackIn("StoryMenuState", s.message, menu);
    }
}

TEST_F(ContentErrorReturnTest, FromFreePlayBackToFreePlay) {
    for (const BadSong& s : kBadSongs) {
        SCOPED_TRACE(s.name);
        dialogs::MessageBox::clearRecorded();
        stackLines_.clear();
        auto probe = std::make_shared<FreeplayState>();
        showRunning(probe);
        const int row = freeplayRow(*probe, s.name);
        ASSERT_GE(row, 0);
        FreeplayState::curSelected = row;
        showRunning(std::make_shared<FreeplayState>());
        auto menu = flixel::FlxG::state();
        pressRun(ENTER);
        expectBackIn("FreeplayState", s.message, menu);
        EXPECT_EQ(FreeplayState::curSelected, row) << "the same song stays chosen";
    }
}

TEST_F(ContentErrorReturnTest, FromTheChartEditorsTestPlayBackToTheEditor) {
    // The chart plays on a stage whose file does not parse: the song cannot start.
    ScratchRunDir::write("mods/stages/torn.json", "{\"defaultZoom\": ");
    PlayState::SONG = makeChart({{}, {}});
    PlayState::SONG->set("stage", "torn");
    Paths::setCurrentLevel("shared");
    showRunning(std::make_shared<editors::ChartingState>());
    run(30);
    auto editor = flixel::FlxG::state();
    ASSERT_EQ(screenName(), "editors.ChartingState");
    pressRun(ENTER);
    expectBackIn("editors.ChartingState", "mods/stages/torn.json", editor);
}

TEST_F(ContentErrorReturnTest, NowhereToGoBackToReachesTheTopLevel) {
    // A content failure in a screen no song menu led to (here the title) is not handled here.
    open<TitleState>();
    ContentErrorReturn::noteFrame();
    EXPECT_EQ(ContentErrorReturn::returnTarget(), "");
    EXPECT_FALSE(ContentErrorReturn::recover(ContentError("Missing title layout file: x")));
    EXPECT_TRUE(dialogs::MessageBox::recorded().empty());

    // Nor a second failure before any frame has completed since the last return: the menu it
    // went back to failed in its own first frame.
    showRunning(std::make_shared<FreeplayState>());
    EXPECT_EQ(ContentErrorReturn::returnTarget(), "FreeplayState");
    EXPECT_TRUE(ContentErrorReturn::recover(ContentError("first")));
    EXPECT_EQ(ContentErrorReturn::returnTarget(), "");
    EXPECT_FALSE(ContentErrorReturn::recover(ContentError("second")));
    EXPECT_EQ(dialogs::MessageBox::recorded().size(), 1u);
}

}  // namespace
