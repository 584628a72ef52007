/*
 * Checks how song and week scores are keyed, ranked, stored in the save slot and read back after a
 * restart, plus the rounding helper used beside them. A song name and a difficulty number become
 * one key, and that key selects an entry in the score table and in the rating table; weeks have a
 * table of their own. Lookups depend on the global difficulty list, so the fixture fills it before
 * each test and again after a simulated restart. Reading is not passive: asking for an unknown
 * score or rating creates a zero entry.
 */
#include "source/shell/Highscore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/flixel/FlxG.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PrefsFixture.h"

using flixel::FlxG;

class HighscoreTest : public testsupport::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        setDifficulties();
    }
    // The position in this list is the difficulty number the tests pass: 0 is Easy, 1 Normal, 2
    // Hard and 3 Erect Mode. Normal adds no suffix to a key.
    static void setDifficulties() {
        CoolUtil::difficulties = rt::Value::array({rt::Value("Easy"), rt::Value("Normal"), rt::Value("Hard"),
                                                   rt::Value("Erect Mode")})
                                     .asArray();
    }
    // A restart keeps the week's difficulty list (the menus set it again).
    static void restartGame() {
        restart();
        setDifficulties();
    }
};

TEST_F(HighscoreTest, ScoreKeysJoinTheSongFolderAndTheDifficultySuffix) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Tutorial", 1, "tutorial"},          {"Tutorial", 0, "tutorial-easy"},
        {"Tutorial", 2, "tutorial-hard"},     {"Dad Battle", 2, "dad-battle-hard"},
        {"dad-battle", 2, "dad-battle-hard"}, {"DAD BATTLE", 2, "dad-battle-hard"},
        {"Milf!", 1, "milf"},                 {"Tutorial", 3, "tutorial-erect-mode"},
    };
    // Case is folded, spaces become dashes and the exclamation mark is dropped, so three spellings
    // of Dad Battle share one key and 3 yields "-erect-mode".
    for (const auto& [name, diff, key] : cases) EXPECT_EQ(Highscore::formatSong(name, diff), key) << name;
    Highscore::saveScore("Dad Battle", 500, 2);
    EXPECT_EQ(Highscore::getScore("dad-battle", 2), 500);
    EXPECT_EQ(Highscore::getScore("DAD BATTLE", 2), 500);
    // A week and a song with the same folder name live apart.
    Highscore::saveWeekScore("Dad Battle", 900, 2);
    EXPECT_EQ(Highscore::getWeekScore("Dad Battle", 2), 900);
    EXPECT_EQ(Highscore::getScore("Dad Battle", 2), 500);
}

TEST_F(HighscoreTest, BestScoresTiesAndRatings) {
    struct Step {
        int score;
        double rating;
        int bestScore;
        double bestRating;
    };
    // The rows run in order against one song, so each expects what the rows above left behind. A
    // rating of 0.0 is a real value and replaces 0.9, whereas -1 leaves it alone; after NaN the
    // rating reads 0.0.
    const Step steps[] = {
        {1000, 0.9, 1000, 0.9}, {1000, 0.5, 1000, 0.9},  // a tie keeps the first score and rating
        {999, 1.0, 1000, 0.9},  {1001, -1, 1001, 0.9},   // a new best without a rating keeps the old one
        {1002, 0.0, 1002, 0.0}, {1003, std::nan(""), 1003, 0.0},
    };
    for (const auto& s : steps) {
        Highscore::saveScore("Bopeebo", s.score, 1, s.rating);
        EXPECT_EQ(Highscore::getScore("Bopeebo", 1), s.bestScore);
        EXPECT_EQ(Highscore::getRating("Bopeebo", 1), s.bestRating);
    }
    // A first score with rating -1 stores no rating; reading it stores and returns 0.
    Highscore::saveScore("Fresh", 10, 1);
    EXPECT_FALSE(Highscore::songRating->has("fresh"));
    EXPECT_EQ(Highscore::getRating("Fresh", 1), 0.0);
    EXPECT_TRUE(Highscore::songRating->has("fresh"));

    Highscore::saveWeekScore("week1", 300, 1);
    Highscore::saveWeekScore("week1", 200, 1);
    EXPECT_EQ(Highscore::getWeekScore("week1", 1), 300);
}

TEST_F(HighscoreTest, ReadsAndResetsWriteTheSaveSlot) {
    EXPECT_EQ(Highscore::getScore("Never Played", 1), 0);
    EXPECT_EQ(Highscore::songScores->get("never-played"), rt::Value(0));
    // The zero entry has to survive a restart and a load, which shows that the read reached the
    // save and not just the table in memory.
    restartGame();
    Highscore::load();
    EXPECT_TRUE(Highscore::songScores->has("never-played"));

    Highscore::saveScore("South", 5000, 2, 0.8);
    // A reset leaves zero entries in place, so afterwards even a score of 1 beats the stored best.
    Highscore::resetSong("South", 2);
    EXPECT_EQ(Highscore::songScores->get("south-hard"), rt::Value(0));
    EXPECT_EQ(Highscore::songRating->get("south-hard"), rt::Value(0.0));
    Highscore::saveScore("South", 1, 2);
    EXPECT_EQ(Highscore::getScore("South", 2), 1);
    Highscore::saveWeekScore("week2", 50, 0);
    // No difficulty is passed here, and the entry saved under difficulty 0 is the one cleared.
    Highscore::resetWeek("week2");
    EXPECT_EQ(Highscore::weekScores->get("week2-easy"), rt::Value(0));

    Highscore::saveScore("Spookeez", 4200, 1, 0.75);
    restartGame();
    Highscore::load();
    EXPECT_EQ(Highscore::getScore("Spookeez", 1), 4200);
    EXPECT_EQ(Highscore::getRating("Spookeez", 1), 0.75);
    EXPECT_EQ(Highscore::getScore("South", 2), 1);
}

TEST_F(HighscoreTest, LoadKeepsTablesThatAreNotMapsAndDropsEntriesThatAreNotNumbers) {
    Highscore::setScore("kept", 7);
    // Remembers the table in use, so the check after load can tell that the garbage value did not
    // replace it.
    auto scores = Highscore::songScores;
    FlxG::save->data->set("songScores", rt::Value("garbage"));
    auto weeks = rt::Value::map();
    // A fractional score loses its fraction on load: 12.9 comes back as 12.
    weeks.asMap()->set("week1", rt::Value(12.9));
    weeks.asMap()->set("week2", rt::Value("lots"));
    FlxG::save->data->set("weekScores", weeks);
    testsupport::LogCapture log;
    Highscore::load();
    EXPECT_EQ(log.count("songScores"), 1);
    EXPECT_EQ(log.count("week2"), 1);
    EXPECT_EQ(Highscore::songScores, scores);
    EXPECT_EQ(Highscore::weekScores->get("week1"), rt::Value(12));
    EXPECT_FALSE(Highscore::weekScores->has("week2"));
    EXPECT_EQ(Highscore::getWeekScore("week2", 1), 0);
}

TEST_F(HighscoreTest, FloorDecimal) {
    // Rounding goes down, not towards zero: -0.55 with one place becomes -5.5, then -6, then -0.6.
    // A negative count of places acts like 0, so -2.5 gives -3.
    const std::tuple<double, int, double> cases[] = {
        {0.98765, 2, 0.98}, {2.7, 0, 2.0}, {-0.5, 1, -0.5}, {-0.55, 1, -0.6}, {-2.5, -3, -3.0}, {12.3456, 3, 12.345},
    };
    for (const auto& [value, decimals, result] : cases)
        EXPECT_DOUBLE_EQ(Highscore::floorDecimal(value, decimals), result) << value << " " << decimals;
    // Any count of places past the double range gives the same non-number, without counting
    // up to the count a script gave.
    EXPECT_TRUE(std::isnan(Highscore::floorDecimal(0.5, 400)));
    EXPECT_TRUE(std::isnan(Highscore::floorDecimal(0.5, std::numeric_limits<std::int32_t>::max())));
    const rt::Value args[] = {rt::Value(0.98765), rt::Value(2)};
    auto r = rt::callStatic(rt::resolveClass("Highscore"), "floorDecimal", args);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.value.asFloat(), 0.98);
}
