#include "source/menus/StoryMenuState.h"

#include <gtest/gtest.h>

#include "source/shell/CoolUtil.h"
#include "source/shell/Highscore.h"
#include "source/gameplay/PlayState.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;
using testsupport::ScratchRunDir;

class StoryMenuStateTest : public testsupport::MenuFixture {
protected:
    // Weeks after the built-in two: one waiting for the tutorial, one also hidden until then,
    // one waiting for a week nobody has, and one with a single difficulty of its own.
    static void writeWeeks() {
        const std::string songs = R"("songs": [["Lamplight", "dad", [1, 2, 3]]], "weekCharacters": ["dad", "bf", "gf"])";
        writeWeek("after", songs + R"(, "storyName": "After", "weekName": "After", "startUnlocked": false, "weekBefore": "tutorial")");
        writeWeek("hidden", songs + R"(, "startUnlocked": false, "weekBefore": "tutorial", "hiddenUntilUnlocked": true)");
        writeWeek("orphan", songs + R"(, "startUnlocked": false, "weekBefore": "")");
        writeWeek("solo", songs + R"(, "startUnlocked": true, "difficulties": "Normal")");
        ScratchRunDir::write("mods/weeks/weekList.txt", "after\nhidden\norphan\nsolo");
    }
    static std::vector<std::string> shownWeeks(const StoryMenuState& menu) {
        std::vector<std::string> out;
        for (const auto& w : menu.loadedWeeks) out.push_back(w->fileName);
        return out;
    }
    static std::vector<std::string> difficulties() {
        std::vector<std::string> out;
        for (const auto& d : *CoolUtil::difficulties) out.push_back(d.toString());
        return out;
    }
};

TEST_F(StoryMenuStateTest, LocksHideAndCompletionUnlocks) {
    writeWeeks();
    auto menu = open<StoryMenuState>();
    EXPECT_EQ(shownWeeks(*menu), (std::vector<std::string>{"tutorial", "week1", "after", "orphan", "solo"}));
    struct Case {
        const char* week;
        bool locked;
    } cases[] = {{"tutorial", false}, {"week1", false}, {"after", true}, {"hidden", true}, {"orphan", false}};
    for (const Case& c : cases) EXPECT_EQ(StoryMenuState::weekIsLocked(c.week), c.locked) << c.week;
    ASSERT_EQ(menu->grpLocks->members.size(), 1u);
    EXPECT_EQ(menu->grpLocks->members[0]->ID, 2);

    // The locked week hides its difficulty row and refuses accept.
    press({RIGHT});
    press({RIGHT});
    EXPECT_EQ(StoryMenuState::curWeek, 2);
    EXPECT_FALSE(menu->difficultySelectors->visible.get());
    press({ENTER});
    EXPECT_FALSE(menu->selectedWeek);

    StoryMenuState::weekCompleted->set("tutorial", rt::Value(true));
    menu = open<StoryMenuState>();
    EXPECT_EQ(shownWeeks(*menu).size(), 6u);
    EXPECT_FALSE(StoryMenuState::weekIsLocked("after"));
}

TEST_F(StoryMenuStateTest, WeekDifficultyLists) {
    struct Case {
        const char* text;
        std::vector<std::string> list;
    } cases[] = {
        {"", {"Easy", "Normal", "Hard"}},
        {"Easy, Hard ,", {"Easy", "Hard"}},
        {" Easy , Hard", {"Easy ", "Hard"}},  // the text is trimmed, its first name is not
        {"Erect", {"Erect"}},
        {"Easy,,Hard", {"Easy", "Hard"}},
        {",Hard", {"Easy", "Normal", "Hard"}},
    };
    for (const Case& c : cases) {
        auto file = WeekData::createWeekFile();
        file->set("difficulties", rt::Value(std::string(c.text)));
        WeekData week(file, "w");
        std::vector<std::string> got;
        const rt::ArrayRef list = StoryMenuState::difficultiesOf(week);
        for (const auto& d : *list) got.push_back(d.toString());
        EXPECT_EQ(got, c.list) << "'" << c.text << "'";
    }
}

// Changing week re-picks the difficulty by its name; an index past the new week's list wraps to
// its first name rather than naming a difficulty the week does not have.
TEST_F(StoryMenuStateTest, DifficultyFollowsTheWeek) {
    writeWeeks();
    auto menu = open<StoryMenuState>();
    EXPECT_EQ(menu->curDifficulty, 1);
    press({DOWN});
    press({RIGHT});
    EXPECT_EQ(StoryMenuState::lastDifficultyName, "Hard");
    press({UP});
    press({LEFT});  // to the last week, "solo", which has only "Normal"
    EXPECT_EQ(difficulties(), (std::vector<std::string>{"Normal"}));
    EXPECT_EQ(menu->curDifficulty, 0);
    press({RIGHT});  // back to the tutorial: Hard again
    EXPECT_EQ(menu->curDifficulty, 2);

    Highscore::setWeekScore(Highscore::formatSong("tutorial", 2), 1234);
    menu->changeWeek();
    step(20);
    EXPECT_EQ(menu->scoreText->text.get(), "WEEK SCORE:1234");
}

TEST_F(StoryMenuStateTest, AcceptPlaysTheWeekAfterASecond) {
    PlayState::campaignScore = 50;
    StoryMenuState::curWeek = 1;
    StoryMenuState::lastDifficultyName = "Hard";
    auto menu = open<StoryMenuState>();
    press({ENTER});
    EXPECT_TRUE(menu->selectedWeek);
    EXPECT_TRUE(menu->grpWeekText->members[1]->isFlashing);
    EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Lamplight", "Copper Kite", "Night Relay"}));
    EXPECT_TRUE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    EXPECT_EQ(PlayState::storyWeek, 1);
    EXPECT_EQ(PlayState::campaignScore, 0);
    ASSERT_TRUE(PlayState::SONG);
    EXPECT_EQ(PlayState::SONG->get("song").toString(), "Lamplight");
    press({ESCAPE});  // ignored during the delay
    step(40);
    EXPECT_EQ(screenName(), "StoryMenuState");
    EXPECT_TRUE(stepUntilScreen("PlayState", 120));
}

}  // namespace
