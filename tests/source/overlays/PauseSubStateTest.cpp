/*
 * Drives the pause overlay over a running song with simulated key presses, and checks what its
 * rows do to the play screen, the music and the static run state. paused() plays a chart, waits
 * for the song to start, opens the menu and returns the overlay; select() then finds a row by its
 * text and press() sends the key. Each paused() call replaces `screen`, so later checks refer to
 * the newest song. Settings and PlayState flags are static and outlive a test, so a test that
 * changes them has to leave them in a known state.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/overlays/PauseSubState.h"
#include "source/input/PlayerSettings.h"
#include "source/song/WeekData.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/CurrentScreen.h"

namespace {

using testsupport::currentScreenClass;

class PauseSubStateTest : public testsupport::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        PlayerSettings::init();
        PauseSubState::songName.reset();
        // The music test expects this setting as the track "tea-time", in lower case with a dash
        // for the space.
        ClientPrefs::pauseMusic = "Tea Time";
        ClientPrefs::controllerMode = false;
    }
    void TearDown() override {
        ClientPrefs::controllerMode = false;
        WeekData::reset();
        GameplayFixture::TearDown();
    }
    // Runs two frames: one with the key down, so it reads as a new press, and one with it up, so
    // that the next call with the same key is a new press again. What the key caused can be
    // checked as soon as this returns.
    void press(const char* key) {
        keyDown(flixel::FlxKey::fromString(key));
        step();
        keyUp(flixel::FlxKey::fromString(key));
        step();
    }
    // A running song, paused; the overlay.
    std::shared_ptr<PauseSubState> paused() {
        screen = play(makeChart({{}, {}, {}, {}}));
        framesUntil([&] { return !screen->startingSong; });
        screen->openPauseMenu();
        // The overlay is requested by the call above; one frame runs before `subState` is read.
        step();
        auto overlay = std::dynamic_pointer_cast<PauseSubState>(screen->subState);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure here does
        // not stop the test. Callers assert the returned pointer themselves before using it.
        EXPECT_TRUE(overlay);
        return overlay;
    }
    // Moves the selection down to the row [text].
    void select(const std::shared_ptr<PauseSubState>& overlay, const std::string& text) {
        // The bound on `i` ends the loop when no row has the text. Rows above the selection are
        // reached by wrapping: with seven rows, going from row 6 to row 5 takes six moves, through
        // 0 to 5.
        for (std::size_t i = 0; i < overlay->menuItems->size() && rt::toText((*overlay->menuItems)[static_cast<std::size_t>(overlay->curSelected)]) != text; ++i)
            overlay->changeSelection(1);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(rt::toText((*overlay->menuItems)[static_cast<std::size_t>(overlay->curSelected)]), text);
    }
    // Reads the labels of the displayed items instead of `menuItems`, so a list that was changed
    // but not rebuilt on screen would show up as a difference. Null slots in the group are
    // skipped.
    static std::vector<std::string> rows(const std::shared_ptr<PauseSubState>& overlay) {
        std::vector<std::string> out;
        for (const auto& item : overlay->grpMenuShit->members)
            if (item) out.push_back(item->text);
        return out;
    }
    std::shared_ptr<PlayState> screen;
};

TEST_F(PauseSubStateTest, RowsFollowChartingModeAndTheSelectionWraps) {
    struct Case {
        bool charting;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {false, {"Resume", "Restart Song", "Auto Play", "Reset", "Exit to menu"}},
        {true, {"Resume", "Restart Song", "Leave Charting Mode", "Auto Play", "Reset", "Exit to menu"}},
    };
    for (const Case& c : cases) {
        // Has to be set before paused(), because the overlay made there picks its rows from this
        // flag.
        PlayState::chartingMode = c.charting;
        auto overlay = paused();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(rows(overlay), c.rows) << c.charting;
        EXPECT_EQ(overlay->difficultyChoices->back().asString(), "BACK");
        // The extra entry is the closing "BACK", which follows one entry for each difficulty.
        EXPECT_EQ(overlay->difficultyChoices->size(), CoolUtil::difficulties->size() + 1);
        // The selection starts at 0, so UP wraps to the last row: 4 with five rows, 5 with six.
        // DOWN then wraps back to 0.
        press("UP");
        EXPECT_EQ(overlay->curSelected, static_cast<std::int32_t>(c.rows.size()) - 1);
        press("DOWN");
        EXPECT_EQ(overlay->curSelected, 0);
        EXPECT_DOUBLE_EQ(overlay->grpMenuShit->members[0]->alpha, 1);
        EXPECT_DOUBLE_EQ(overlay->grpMenuShit->members[1]->alpha, 0.6);
        ASSERT_FALSE(overlay->getCameras().empty());
        EXPECT_EQ(overlay->getCameras().front(), flixel::FlxG::cameras->list.back()) << "drawn on the last camera";
        overlay->close();
        step();
        PlayState::chartingMode = false;
    }
}

TEST_F(PauseSubStateTest, PauseMusicIsTheSettingsTrackRisingSlowlyAndNoneIsSilent) {
    auto overlay = paused();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->pauseMusic->getSound(), Paths::music("tea-time"));
    EXPECT_TRUE(overlay->pauseMusic->getLooped());
    // The volume has already begun to rise by now, so the check below uses the difference from
    // this point and not an absolute value.
    const double before = overlay->pauseMusic->getVolume();
    double elapsed = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        elapsed += flixel::FlxG::elapsed;
    }
    // The volume grows by 0.01 for each second of game time. If the 30 frames add up to 0.5 s, the
    // rise is 0.005; summing the real frame times keeps the check independent of the frame rate.
    EXPECT_NEAR(overlay->pauseMusic->getVolume() - before, 0.01 * elapsed, 1e-9);
    overlay->close();
    step();

    // The setting is read when an overlay is made, so the menu is closed and opened again for the
    // change to count. With "None" the `pauseMusic` object still exists, but it has no sound and
    // does not play.
    ClientPrefs::pauseMusic = "None";
    screen->openPauseMenu();
    step();
    overlay = std::dynamic_pointer_cast<PauseSubState>(screen->subState);
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->pauseMusic->getSound());
    EXPECT_FALSE(overlay->pauseMusic->getPlaying());
}

TEST_F(PauseSubStateTest, ResumeAutoPlayAndResetActOnTheSong) {
    auto overlay = paused();
    ASSERT_TRUE(overlay);
    // Auto play toggles and the overlay stays; twice undoes it.
    select(overlay, "Auto Play");
    press("ENTER");
    EXPECT_TRUE(screen->cpuControlled);
    EXPECT_TRUE(screen->botplayTxt->visible);
    // Toggling auto play raises this flag too, although the difficulty stays the same.
    EXPECT_TRUE(PlayState::changedDifficulty);
    EXPECT_EQ(screen->subState, overlay);
    press("ENTER");
    EXPECT_FALSE(screen->cpuControlled);
    EXPECT_FALSE(screen->botplayTxt->visible);

    // The index is written directly, so changeSelection() is called to bring the rest of the menu
    // in line with it. Without an argument it does not move the selection, and Enter therefore
    // acts on "Resume".
    overlay->curSelected = 0;
    overlay->changeSelection();
    press("ENTER");
    EXPECT_FALSE(screen->subState) << "Resume closes the overlay";
    EXPECT_FALSE(screen->paused);

    // The comma operator runs these from left to right: open, step one frame, then read
    // `subState`. The inner parentheses keep the commas from separating arguments.
    overlay = std::dynamic_pointer_cast<PauseSubState>((screen->openPauseMenu(), step(), screen->subState));
    ASSERT_TRUE(overlay);
    select(overlay, "Reset");
    press("ENTER");
    // Compared with the old overlay and not with null, so the check still holds if the end of the
    // song opens another substate.
    EXPECT_NE(screen->subState, overlay);
    EXPECT_TRUE(screen->endingSong) << "the song ends at once";
}

// Enter has two meanings here, pause on the play screen and accept in the overlay. One press must
// trigger only one of them, both on the way in and on the way out.
TEST_F(PauseSubStateTest, EnterPausesTheSongAndTheNextEnterResumesIt) {
    screen = play(makeChart({{}, {}, {}, {}}));
    framesUntil([&] { return !screen->startingSong; });
    // The press that opens the overlay is not read again as "Resume" inside it.
    press("ENTER");
    auto overlay = std::dynamic_pointer_cast<PauseSubState>(screen->subState);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(screen->paused);
    // Idle frames with no key held show that the overlay is not closed a little later by the press
    // that opened it.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(screen->subState, overlay);
    press("ENTER");
    EXPECT_FALSE(screen->subState) << "Resume closes the overlay";
    EXPECT_FALSE(screen->paused);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_FALSE(screen->subState) << "the resuming press does not pause again";
}

TEST_F(PauseSubStateTest, AControllerAcceptRightAfterOpeningIsIgnored) {
    ClientPrefs::controllerMode = true;
    auto overlay = paused();
    ASSERT_TRUE(overlay);
    // While this time is above zero, accept is ignored in controller mode. It is set by hand so
    // that the wait is known after the frames paused() has already run, and set to 0 below to end
    // it without stepping through the time.
    overlay->cantUnpause = 0.1;
    press("ENTER");
    EXPECT_EQ(screen->subState, overlay) << "within 0.1 s";
    overlay->cantUnpause = 0;
    press("ENTER");
    EXPECT_FALSE(screen->subState);
}

TEST_F(PauseSubStateTest, RestartReplacesTheScreenWithOrWithoutTheFades) {
    for (bool noTrans : {false, true}) {
        auto overlay = paused();
        ASSERT_TRUE(overlay);
        // A static call that takes no overlay: it acts on the current play screen, pausing it and
        // muting the vocals before the screen is replaced.
        PauseSubState::restartSong(noTrans);
        EXPECT_TRUE(screen->paused);
        EXPECT_DOUBLE_EQ(screen->vocals->getVolume(), 0);
        step();
        // Counts the frames until the state changes, with a limit of 120. Without the transition
        // the step above has already swapped the screen, so the count is 0; with the fade more
        // than 10 further frames pass.
        const int frames = framesUntil([&] { return flixel::FlxG::state() != screen; }, 120);
        EXPECT_EQ(currentScreenClass(), "PlayState");
        if (noTrans) EXPECT_EQ(frames, 0) << "at once";
        else EXPECT_GT(frames, 10) << "after the fade";
        step();
    }
}

TEST_F(PauseSubStateTest, ExitToMenuClearsTheRunAndPlaysTheMenuMusic) {
    for (bool story : {false, true}) {
        PlayState::isStoryMode = story;
        PlayState::deathCounter = 3;
        PlayState::seenCutscene = true;
        // Charting mode adds a row, which moves "Exit to menu" from index 4 to 5; select() goes by
        // text and is not affected. All four statics are set again in each round because leaving
        // the song clears three of them.
        PlayState::chartingMode = true;
        auto overlay = paused();
        ASSERT_TRUE(overlay);
        select(overlay, "Exit to menu");
        press("ENTER");
        EXPECT_EQ(PlayState::deathCounter, 0);
        EXPECT_FALSE(PlayState::seenCutscene);
        EXPECT_FALSE(PlayState::chartingMode);
        // The menu track is checked before waiting for the new state, as it is already set while
        // the play screen is still up.
        ASSERT_TRUE(flixel::FlxG::sound->music);
        EXPECT_EQ(flixel::FlxG::sound->music->getSound(), Paths::music("rainyVeldor"));
        framesUntil([&] { return flixel::FlxG::state() != screen; }, 120);
        EXPECT_EQ(currentScreenClass(), story ? "StoryMenuState" : "FreeplayState");
    }
    PlayState::isStoryMode = false;
}

TEST_F(PauseSubStateTest, TheRowsNeverOfferedStillWorkWhenPresent) {
    auto overlay = paused();
    ASSERT_TRUE(overlay);
    // Added to the base list; the visible rows change only once regenMenu() has rebuilt them from
    // it.
    overlay->menuItemsOG->push_back(rt::Value("Change Difficulty"));
    overlay->menuItemsOG->push_back(rt::Value("Toggle Practice Mode"));
    overlay->regenMenu();

    select(overlay, "Toggle Practice Mode");
    press("ENTER");
    EXPECT_TRUE(screen->practiceMode);
    EXPECT_TRUE(overlay->practiceText->visible);
    press("ENTER");
    EXPECT_FALSE(screen->practiceMode);

    select(overlay, "Change Difficulty");
    press("ENTER");
    // `menuItems` refers to whichever list is being shown, so opening and leaving the difficulty
    // list is checked by which list it equals.
    EXPECT_EQ(overlay->menuItems, overlay->difficultyChoices);
    EXPECT_EQ(rows(overlay).back(), "BACK");
    select(overlay, "BACK");
    press("ENTER");
    EXPECT_EQ(overlay->menuItems, overlay->menuItemsOG);
    EXPECT_EQ(rows(overlay).front(), "Resume");

    overlay->menuItemsOG->push_back(rt::Value("Skip Time"));
    overlay->regenMenu();
    select(overlay, "Skip Time");
    ASSERT_TRUE(overlay->skipTimeText);
    EXPECT_TRUE(overlay->skipTimeText->visible);
    const double from = overlay->curTime;
    // press() is not used here, because the time is to be read after exactly one frame with the
    // key down. That one frame moves `curTime` forward by 1000 ms.
    keyDown(flixel::FlxKey::fromString("RIGHT"));
    step();
    keyUp(flixel::FlxKey::fromString("RIGHT"));
    EXPECT_DOUBLE_EQ(overlay->curTime, from + 1000);
    press("ENTER");
    EXPECT_FALSE(screen->subState) << "a skip forwards closes the overlay";
    EXPECT_NEAR(Conductor::songPosition, from + 1000, 1);
}

}  // namespace
