// The road a player takes from the title to a song, in free play and in story mode, and back
// into the menu a song leaves to (as the gameplay screen reaches it, by name).
#include <gtest/gtest.h>

#include "source/PlayState.h"
#include "source/ScreenLink.h"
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

    MusicBeatState::switchState(ScreenLink::make("FreeplayState"));
    ASSERT_TRUE(stepUntilScreen("FreeplayState", 200));
    auto menu = std::dynamic_pointer_cast<FreeplayState>(flixel::FlxG::state());
    EXPECT_EQ(FreeplayState::curSelected, 1);
    EXPECT_EQ(menu->curDifficulty, 2);
    step(45);
    press({ESCAPE});
    ASSERT_TRUE(stepUntilScreen("MainMenuState", 200));
    EXPECT_EQ(MainMenuState::curSelected, 1);
}

TEST_F(MenuRoadTest, StoryModeToAWeekAndBack) {
    toMainMenu();
    accept("StoryMenuState");
    press({RIGHT});  // week 1
    accept("PlayState");
    EXPECT_TRUE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyPlaylist.size(), 3u);
    EXPECT_EQ(PlayState::SONG->get("song").toString(), "Lamplight");

    MusicBeatState::switchState(ScreenLink::make("StoryMenuState"));
    ASSERT_TRUE(stepUntilScreen("StoryMenuState", 200));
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
