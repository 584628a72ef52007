#include "source/menus/FreeplayState.h"

#include <gtest/gtest.h>

#include "source/shell/CoolUtil.h"
#include "source/overlays/GameplayChangersSubstate.h"
#include "source/shell/Highscore.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/overlays/ResetScoreSubState.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;
using testsupport::ScratchRunDir;

class FreeplayStateTest : public testsupport::MenuFixture {
protected:
    static std::vector<std::string> rowNames(const FreeplayState& menu) {
        std::vector<std::string> out;
        for (const auto& s : menu.songs) out.push_back(s->songName);
        return out;
    }
    std::string diffShown(const FreeplayState& menu) { return menu.diffText->text.get(); }
};

// The rows come from the weeks neither locked nor hidden from free play; the colour list of an
// entry is clamped, and a missing one gives the default tint; a mod week's rows keep its folder.
TEST_F(FreeplayStateTest, RowsFromTheWeeks) {
    writeWeek("late", R"("songs": [["Late", "dad"]], "startUnlocked": false, "weekBefore": "tutorial")");
    writeWeek("nofree", R"("songs": [["Gone", "dad"]], "startUnlocked": true, "hideFreeplay": true)");
    ScratchRunDir::makeFolder("mods/Pack/weeks");
    ScratchRunDir::write("mods/Pack/weeks/packweek.json",
                         R"({"songs": [["Bright", "bf", [300, -5, 128]]], "startUnlocked": true})");
    auto menu = open<FreeplayState>();
    EXPECT_EQ(rowNames(*menu), (std::vector<std::string>{"Tutorial", "Lamplight", "Copper Kite", "Night Relay", "Bright"}));
    const auto& bright = *menu->songs.back();
    EXPECT_EQ(bright.folder, "Pack");
    EXPECT_EQ(bright.color, static_cast<std::int32_t>(0xFFFF0080));
    EXPECT_EQ(menu->songs[0]->folder, "");
    EXPECT_EQ(menu->iconArray.size(), 5u);
    EXPECT_FALSE(PlayState::isStoryMode);
}

// First visit: row 0 on "Normal"; left and right wrap; the panel counts to the stored score.
TEST_F(FreeplayStateTest, DifficultyAndScorePanel) {
    Highscore::setScore(Highscore::formatSong("tutorial", 2), 4321);
    Highscore::setRating(Highscore::formatSong("tutorial", 2), 1);
    auto menu = open<FreeplayState>();
    EXPECT_EQ(FreeplayState::curSelected, 0);
    EXPECT_EQ(menu->curDifficulty, 1);
    EXPECT_EQ(diffShown(*menu), "< NORMAL >");
    struct Case {
        int key;
        int diff;
        const char* text;
    } cases[] = {{RIGHT, 2, "< HARD >"}, {RIGHT, 0, "< EASY >"}, {LEFT, 2, "< HARD >"}};
    for (const Case& c : cases) {
        press({c.key});
        EXPECT_EQ(menu->curDifficulty, c.diff);
        EXPECT_EQ(diffShown(*menu), c.text);
        EXPECT_EQ(PlayState::storyDifficulty, c.diff);
    }
    step(30);
    EXPECT_EQ(menu->scoreText->text.get(), "PERSONAL BEST: 4321 (100.00%)");
    EXPECT_EQ(FreeplayState::lastDifficultyName, "Hard");
}

TEST_F(FreeplayStateTest, SelectionWrapsAndShiftMovesThree) {
    auto menu = open<FreeplayState>();
    press({UP});
    EXPECT_EQ(FreeplayState::curSelected, 3);
    keyDown(SHIFT);
    press({UP});
    EXPECT_EQ(FreeplayState::curSelected, 0);
    press({UP});
    EXPECT_EQ(FreeplayState::curSelected, 3);  // wraps once: 0 - 3 is the last row
    keyUp(SHIFT);
    wheel(1);
    step();
    EXPECT_EQ(FreeplayState::curSelected, 2);
    EXPECT_EQ(PlayState::storyWeek, 1);
}

// A week's own list: the song starts on its name; a name chosen last is picked where offered.
TEST_F(FreeplayStateTest, WeekDifficultiesAndTheLastName) {
    writeWeek("special", R"("songs": [["Odd", "dad"]], "startUnlocked": true, "difficulties": "Normal, Erect")");
    FreeplayState::curSelected = 4;
    FreeplayState::lastDifficultyName = "Erect";
    auto menu = open<FreeplayState>();
    ASSERT_EQ(menu->songs[4]->songName, "Odd");
    EXPECT_EQ(menu->curDifficulty, 1);
    EXPECT_EQ(diffShown(*menu), "< ERECT >");
    press({DOWN});  // to the tutorial, which has no Erect: its default, Normal
    EXPECT_EQ(menu->curDifficulty, 1);
    EXPECT_EQ(diffShown(*menu), "< NORMAL >");
}

// Control opens the modifiers, reset the reset-score overlay; closing one re-reads the score.
TEST_F(FreeplayStateTest, OverlaysAndTheScoreAfterAReset) {
    Highscore::setScore(Highscore::formatSong("tutorial", 1), 900);
    auto menu = open<FreeplayState>();
    press({CONTROL});
    EXPECT_TRUE(std::dynamic_pointer_cast<GameplayChangersSubstate>(menu->subState));
    EXPECT_FALSE(menu->persistentUpdate);
    press({ESCAPE});
    step();
    EXPECT_EQ(menu->subState, nullptr);
    EXPECT_TRUE(menu->persistentUpdate);

    press({R});
    auto reset = std::dynamic_pointer_cast<ResetScoreSubState>(menu->subState);
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->song, "Tutorial");
    EXPECT_EQ(reset->difficulty, 1);
    press({LEFT});
    press({ENTER});
    step();
    EXPECT_EQ(menu->intendedScore, 0);
    EXPECT_EQ(Highscore::getScore("tutorial", 1), 0);
}

TEST_F(FreeplayStateTest, AcceptLoadsTheChartAndBackLeadsToTheMainMenu) {
    FreeplayState::curSelected = 2;
    FreeplayState::lastDifficultyName = "Easy";
    open<FreeplayState>();
    press({ENTER});
    ASSERT_TRUE(PlayState::SONG);
    EXPECT_EQ(PlayState::SONG->get("song").toString(), "Copper Kite");
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 0);
    EXPECT_TRUE(stepUntilScreen("PlayState", 60));

    open<FreeplayState>();
    press({ESCAPE});
    EXPECT_TRUE(stepUntilScreen("MainMenuState", 60));
}

}  // namespace
