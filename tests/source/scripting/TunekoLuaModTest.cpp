/*
 * Plays songs with whole mod scripts, a dialogue file and a video in place, and checks what a
 * player of the mod would meet. The scripts are installed under luascripts/ before song() opens
 * the screen, and they start with it without being loaded by hand. The tests then run frames and
 * read the screen's own members or the script's report function. When one test opens several
 * screens it calls leave() and step() in between, so that one is gone before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/dialogs/Process.h"
#include "platform/flixel/FlxG.h"
#include "source/song/Conductor.h"
#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptFixture;

class TunekoLuaModTest : public ScriptFixture {
protected:
    // The stage has to be in the chart before play() opens the screen. Every call makes a new
    // chart, so a stage set for one run does not carry over.
    std::shared_ptr<PlayState> song(const std::string& stage = "stage") {
        auto chart = makeChart({{}, {}, {}, {}});
        chart->set("stage", stage);
        return play(chart);
    }
    // The place of a tagged object among the screen's members. Members are drawn in that order, so
    // a higher index lies further in front.
    static int order(const std::shared_ptr<PlayState>& screen, const rt::MapRef& tags, const std::string& tag) {
        return screen->indexOfBasic(tags->get(tag).asObjectOf<flixel::FlxBasic>());
    }
    // Only asks for the switch to an empty state; the caller has to run a frame for it to happen.
    static void leave() {
        flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    }
};

TEST_F(TunekoLuaModTest, AModPlaysOnEveryBuiltInStageAndCountsItsRunsInItsSaveSlot) {
    const std::string path = install("wholemod/mod.lua", "luascripts/mod.lua");
    const char* stages[] = {"stage", "spooky", "philly", "limo", "mall", "mallEvil", "school", "schoolEvil", "tank"};
    int run = 0;
    for (const char* stage : stages) {
        SCOPED_TRACE(stage);
        auto screen = song(stage);
        auto script = scriptNamed(screen, path);
        ASSERT_TRUE(script);
        // The slot written by the run before is read back.
        EXPECT_EQ(script->call("report", {"runs"}), rt::Value(++run));

        // The rearmost of the three character groups; whatever is below this index is drawn behind
        // all of them.
        const int characters = std::min({screen->indexOfBasic(screen->gfGroup), screen->indexOfBasic(screen->dadGroup),
                                          screen->indexOfBasic(screen->boyfriendGroup)});
        const int top = screen->indexOfBasic(screen->boyfriendGroup);
        // Checked against 0 first, because an index of -1 for an object that is not on the screen
        // would pass the next line.
        EXPECT_GE(order(screen, screen->modchartSprites, "backdrop"), 0);
        EXPECT_LT(order(screen, screen->modchartSprites, "backdrop"), characters);
        EXPECT_GT(order(screen, screen->modchartSprites, "banner"), top);
        EXPECT_GT(order(screen, screen->modchartTexts, "title"), top);
        EXPECT_GE(order(screen, screen->modchartTexts, "whisper"), 0);
        // Needs to be behind the girlfriend's group only, wherever the other two stand.
        EXPECT_LT(order(screen, screen->modchartTexts, "whisper"), screen->indexOfBasic(screen->gfGroup));

        // Five seconds: past the countdown into the song, with the tween starting itself again
        // every quarter second from its own hook.
        step(300);
        EXPECT_GT(Conductor::songPosition, 0);
        EXPECT_GE(script->call("report", {"loops"}).toFloat(), 15);
        EXPECT_EQ(script->call("report", {"soundsDone"}), rt::Value(1));
        auto banner = screen->modchartSprites->get("banner").asObjectOf<flixel::FlxSprite>();
        ASSERT_TRUE(banner);
        // Where in its round the tween happens to be is not fixed, so only the two ends of its way
        // are checked.
        EXPECT_GE(banner->x, 0);
        EXPECT_LE(banner->x, 300);
        // The tween restarted in its hook stays cancellable under its tag.
        ASSERT_TRUE(screen->modchartTweens->has("slide"));
        script->call("stopLooping");
        const rt::Value loops = script->call("report", {"loops"});
        // Half a second, enough for two more rounds if the tween still started itself again.
        step(30);
        EXPECT_EQ(script->call("report", {"loops"}), loops);
        EXPECT_FALSE(screen->modchartTweens->has("slide"));
        leave();
        step();
    }
}

TEST_F(TunekoLuaModTest, ADialogueFileOfTheModHoldsTheCountdownUntilItsLastLine) {
    PlayerSettings::init();
    install("wholemod/dialogue.lua", "luascripts/dialogue.lua");
    install("wholemod/intro.json", "data/tutorial/intro.json");
    auto screen = song();
    ASSERT_FALSE(screen->vexorDialogue.isNull());
    EXPECT_TRUE(screen->inCutscene);
    EXPECT_FALSE(screen->startedCountdown);
    // Each press completes the line or goes on; the box then slides away by itself.
    for (int press = 0; press < 8 && !screen->startedCountdown; ++press) {
        step(40);
        pressEnter();
    }
    // The last press only closes the box, so the countdown gets up to 300 more frames to start.
    framesUntil([&] { return screen->startedCountdown; }, 300);
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_TRUE(screen->vexorDialogue.isNull());
    EXPECT_EQ(screen->dialogueCount, 1) << "one line after the first";
}

TEST_F(TunekoLuaModTest, AVideoOfTheModHoldsTheCountdownUntilItEndsAndAMissingOneIsSkippedSilently) {
    namespace fs = std::filesystem;
    const std::string clip = modFolder() + "/videos/clip.mp4";
    fs::create_directories(fs::path(clip).parent_path());
    // Half a second of a small solid picture.
    const auto made = dialogs::runAndCapture({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                              "color=c=blue:size=64x48:rate=10", "-t", "0.5", "-c:v", "libx264",
                                              "-pix_fmt", "yuv420p", clip});
    // Without the clip the screen would take the path for a missing video, so the test stops here.
    ASSERT_EQ(made.exitCode, 0) << "ffmpeg could not make the test clip";
    install("wholemod/video.lua", "luascripts/video.lua");
    testsupport::LogCapture log;
    auto screen = song();
    EXPECT_TRUE(screen->inCutscene);
    EXPECT_FALSE(screen->startedCountdown);
    // The picture decodes in real time: frames run with a short pause until it has ended.
    for (int frame = 0; frame < 3000 && !screen->startedCountdown; ++frame) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_FALSE(screen->inCutscene);
    EXPECT_EQ(log.count("VIDEO:"), 0) << "the clip played to its end";
    leave();
    step();

    // Without the file the script goes straight on, and so does the screen when asked itself.
    fs::remove(clip);
    log.clear();
    screen = song();
    // No frame has been stepped by the test since song(), so there was no wait for a video.
    EXPECT_TRUE(screen->startedCountdown);
    // Reset by hand, so that the next check can pass only if startVideo() itself starts the
    // countdown.
    screen->startedCountdown = false;
    screen->startVideo("clip");
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_EQ(log.count("clip"), 0);
}

}  // namespace
