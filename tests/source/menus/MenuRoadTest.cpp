// The road a player takes from the title to a song, in free play and in story mode (a week of three
// songs in a row), and back to the menu each song leaves to when it ends.
#include <gtest/gtest.h>

#include "source/shell/Achievements.h"
#include "source/shell/Highscore.h"
#include "source/gameplay/PlayState.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;

class MenuRoadTest : public testsupport::MenuFixture {
protected:
    // The title of a fresh run, past the warning screen (answered earlier), confirmed.
    void toMainMenu() {
        FlashingState::leftState = true;
        open<TitleState>();
        step(61);
        press({ENTER});  // reveals the scene
        press({ENTER});  // confirms
        ASSERT_TRUE(stepUntilScreen("MainMenuState", 200));
        step(45);  // past the fade-in
    }
    void accept(const std::string& next) {
        press({ENTER});
        ASSERT_TRUE(stepUntilScreen(next, 200)) << screenName();
        step(45);
    }
    // The week's first song opens with a dialogue in story mode: it opens before the countdown
    // and is read to its end with the accept key, as a player does (a press completes a line
    // still being typed, the next one goes on), which starts the countdown.
    void readOpeningDialogue() {
        auto song = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
        ASSERT_TRUE(song);
        framesUntil([&] { return !song->vexorDialogue.isNull(); }, 10);
        ASSERT_FALSE(song->vexorDialogue.isNull()) << "the dialogue opens";
        EXPECT_TRUE(song->inCutscene);
        EXPECT_FALSE(song->startedCountdown);
        for (int presses = 0; !song->vexorDialogue.isNull() && presses < 20; ++presses) {
            press({ENTER});
            step(20);
        }
        EXPECT_TRUE(song->vexorDialogue.isNull()) << "the dialogue closes after its last line";
        EXPECT_TRUE(song->startedCountdown);
    }
    // Plays the song on screen to its end at once: once it has started, its notes go and the
    // clock jumps to a second before its end.
    void playToTheEnd() {
        auto song = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
        ASSERT_TRUE(song);
        // The awards an unplayed song earns at its end are held already, so no pop-up holds it.
        for (const char* award : {"ur_bad", "hype", "two_keys"}) Achievements::unlockAchievement(award);
        framesUntil([&] { return !song->startingSong; }, 600);
        song->clearNotesBefore(song->songLength + 1000);
        song->setSongTime(song->songLength - 1000);
    }
};

TEST_F(MenuRoadTest, FreePlayToASongAndBack) {
    toMainMenu();
    press({DOWN});
    accept("FreeplayState");
    press({DOWN});
    press({RIGHT});
    accept("PlayState");
    EXPECT_EQ(PlayState::SONG->get("song").toString(), "Lamplight");
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    EXPECT_FALSE(PlayState::isStoryMode);

    playToTheEnd();
    ASSERT_TRUE(stepUntilScreen("FreeplayState", 400)) << screenName();
    EXPECT_GT(Highscore::getScore("Lamplight", 2), -1);
    auto menu = std::dynamic_pointer_cast<FreeplayState>(flixel::FlxG::state());
    EXPECT_EQ(FreeplayState::curSelected, 1);
    EXPECT_EQ(menu->curDifficulty, 2);
    step(45);
    press({ESCAPE});
    ASSERT_TRUE(stepUntilScreen("MainMenuState", 200));
    EXPECT_EQ(MainMenuState::curSelected, 1);
}

// The first week of story mode, the tutorial, opens with its opponent's dialogue.
TEST_F(MenuRoadTest, StoryModesTutorialOpensWithItsDialogue) {
    toMainMenu();
    accept("StoryMenuState");
    accept("PlayState");  // the tutorial's week is the first
    EXPECT_EQ(PlayState::SONG->get("song").toString(), "Tutorial");
    auto song = std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state());
    ASSERT_TRUE(song && !song->vexorDialogue.isNull());
    auto box = song->vexorDialogue.asObjectOf<DialogueBoxVexor>();
    ASSERT_TRUE(box);
    const rt::Value lines = box->dialogueList->get("dialogue");
    ASSERT_TRUE(lines.isArray());
    ASSERT_FALSE(lines.asArray()->empty());
    EXPECT_EQ(lines.asArray()->front().asMap()->get("portrait").toString(), "gf");
    readOpeningDialogue();
}

TEST_F(MenuRoadTest, StoryModeToAWeekAndBack) {
    toMainMenu();
    accept("StoryMenuState");
    press({RIGHT});  // week 1
    accept("PlayState");
    readOpeningDialogue();
    EXPECT_TRUE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyPlaylist.size(), 3u);
    EXPECT_EQ(PlayState::SONG->get("song").toString(), "Lamplight");

    // The week's three songs in a row, then back to the story menu with the week completed.
    for (const char* next : {"Copper Kite", "Night Relay"}) {
        const auto previous = flixel::FlxG::state();
        playToTheEnd();
        framesUntil([&] { return flixel::FlxG::state() != previous; }, 400);
        ASSERT_NE(flixel::FlxG::state(), previous) << next;
        EXPECT_EQ(screenName(), "PlayState");
        EXPECT_EQ(PlayState::SONG->get("song").toString(), next);
        step(45);
    }
    playToTheEnd();
    ASSERT_TRUE(stepUntilScreen("StoryMenuState", 400)) << screenName();
    EXPECT_TRUE(StoryMenuState::weekCompleted->get("week1").asBool());
    EXPECT_EQ(StoryMenuState::curWeek, 1);
    step(45);
    press({ESCAPE});
    ASSERT_TRUE(stepUntilScreen("MainMenuState", 200));
    step(45);
    press({ESCAPE});
    ASSERT_TRUE(stepUntilScreen("TitleState", 200));
    auto title = std::dynamic_pointer_cast<TitleState>(flixel::FlxG::state());
    EXPECT_TRUE(title->skippedIntro);  // a later showing: the scene at once
}

}  // namespace
