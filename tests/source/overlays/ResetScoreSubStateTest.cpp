/*
 * Checks the prompt that resets a saved score, for a single song and for a whole week. SetUp
 * stores known scores in the static Highscore and shows a probe screen; openOverlay() opens the
 * prompt on it, keys are sent, and the scores are read back. "No" is selected at first, so
 * accepting needs a left or right press before it resets anything.
 */
#include "source/overlays/ResetScoreSubState.h"

#include <gtest/gtest.h>

#include "source/shell/CoolUtil.h"
#include "source/shell/Highscore.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;

class ResetScoreSubStateTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        screen = std::make_shared<testsupport::BeatProbe>();
        showAtOnce(screen);
        Highscore::setScore(Highscore::formatSong("lamplight", 1), 500);
        Highscore::setRating(Highscore::formatSong("lamplight", 1), 0.5);
        // A second difficulty of the same song, which shows that a reset touches only its own
        // entry.
        Highscore::setScore(Highscore::formatSong("lamplight", 2), 700);
        Highscore::setWeekScore(Highscore::formatSong("week1", 1), 900);
    }
    // A negative `week` opens the prompt for the song; otherwise the song and character are left
    // blank and the week index decides.
    std::shared_ptr<ResetScoreSubState> openOverlay(int week = -1) {
        auto o = std::make_shared<ResetScoreSubState>(week < 0 ? "Lamplight" : "", 1, week < 0 ? "dad" : "", week);
        screen->openSubState(o);
        step();
        return o;
    }
    std::shared_ptr<testsupport::BeatProbe> screen;
};

TEST_F(ResetScoreSubStateTest, AcceptActsOnTheChoiceOfThatFrame) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int scoreAfter;
    } cases[] = {
        {"accept at once: No", {ENTER}, 500},
        {"right and accept together: Yes", {RIGHT, ENTER}, 0},
        {"back and accept together: closes only", {RIGHT, ESCAPE, ENTER}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored again for each case, since the second one sets it to 0.
        Highscore::setScore(Highscore::formatSong("lamplight", 1), 500);
        openOverlay();
        // All keys go down before the single step, so one frame sees them together. The left or
        // right press is applied before accept, and back cancels accept even when "Yes" is chosen.
        for (int k : c.keys) keyDown(k);
        step();
        for (int k : c.keys) keyUp(k);
        step();
        EXPECT_EQ(screen->subState, nullptr);
        EXPECT_EQ(Highscore::getScore("lamplight", 1), c.scoreAfter);
        EXPECT_EQ(Highscore::getScore("lamplight", 2), 700);  // other difficulties stay
    }
    // The rating is stored once, in SetUp, so this 0 was written by the second case and left alone
    // by the third.
    EXPECT_DOUBLE_EQ(Highscore::getRating("lamplight", 1), 0);
}

TEST_F(ResetScoreSubStateTest, SongModeShowsTheIconAndFlipsItsFrame) {
    auto o = openOverlay();
    ASSERT_TRUE(o->icon);
    EXPECT_EQ(o->alphabetArray[1]->text.get(), "Lamplight (Normal)?");
    EXPECT_DOUBLE_EQ(o->alphabetArray[1]->scaleX.get(), 0.8);  // 19 characters
    EXPECT_DOUBLE_EQ(o->noText->alpha, 1);
    EXPECT_DOUBLE_EQ(o->yesText->alpha, 0.6);
    // Left moves from "No" to "Yes", as right does in the other tests: with two choices either key
    // flips the selection.
    press({LEFT});
    EXPECT_TRUE(o->onYes);
    EXPECT_EQ(o->icon->animation->curAnim()->curFrame(), 1);
    EXPECT_DOUBLE_EQ(o->yesText->scale->x, 1);
    // Enough frames for the fade-in to reach its final alpha values.
    step(30);
    EXPECT_DOUBLE_EQ(o->bg->alpha, 0.6);
    EXPECT_DOUBLE_EQ(o->alphabetArray[0]->alpha, 1);
}

TEST_F(ResetScoreSubStateTest, WeekModeNamesTheWeekAndResetsItsScore) {
    WeekData::reloadWeekFiles(true);
    const int week1 = 1;
    // openOverlay() passes a bare index, so this makes sure that 1 means "week1" in the loaded
    // list.
    ASSERT_EQ((*WeekData::weeksList)[week1].toString(), "week1");
    auto o = openOverlay(week1);
    EXPECT_FALSE(o->icon);
    EXPECT_EQ(o->alphabetArray[1]->text.get(), "Rooftop Rivals (Normal)?");
    press({RIGHT});
    press({ENTER});
    EXPECT_EQ(Highscore::getWeekScore("week1", 1), 0);
}

}  // namespace
