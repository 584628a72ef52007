/*
 * Checks which awards checkForAchievement gives for a given state of the play screen, the
 * preferences and the story progress. It takes a list of award names and returns the one it
 * unlocked, or an empty string. Much of the state involved is static and outlives a screen, so the
 * tests put it back to a known baseline between cases and afterwards. The last test runs a real
 * song end, where several awards are earned together and must be shown one after another before
 * the menu opens.
 */
#include <gtest/gtest.h>

#include "source/shell/Achievements.h"
#include "source/objects/Boyfriend.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/song/WeekData.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/CurrentScreen.h"

namespace {

class PlayStateAwardsTest : public testsupport::GameplayFixture {
protected:
    // These preferences are static, so a value left by a case would carry over into later tests.
    // They are restored before the base fixture takes the screen down.
    void TearDown() override {
        ClientPrefs::gameplaySettings->set("practice", false);
        ClientPrefs::gameplaySettings->set("botplay", false);
        ClientPrefs::shaders = true;
        ClientPrefs::lowQuality = false;
        ClientPrefs::globalAntialiasing = true;
        GameplayFixture::TearDown();
    }
};

TEST_F(PlayStateAwardsTest, EachRuleGivesItsAwardAndAtMostOnePerCheck) {
    auto chart = makeChart({{}});
    auto screen = play(chart);
    // Each arrange function changes the baseline set in the loop below. Several pairs sit on
    // either side of a limit: a hold timer of 10 earns its award and 9.9 does not, 100 henchmen do
    // and 99 do not. Practice counts through the screen's practiceMode field, so switching on the
    // setting alone leaves "ur_bad" within reach.
    struct Case {
        const char* name;
        std::function<void(PlayState&)> arrange;
        bool earned;
    } cases[] = {
        {"ur_bad", [](PlayState& s) { s.ratingPercent = 0.1; }, true},
        {"ur_bad", [](PlayState& s) { s.ratingPercent = 0.2; }, false},
        {"ur_bad", [](PlayState& s) { s.ratingPercent = 0.1; s.practiceMode = true; }, false},
        {"ur_bad", [](PlayState& s) { s.ratingPercent = 0.1; ClientPrefs::gameplaySettings->set("practice", true); }, true},
        {"ur_good", [](PlayState& s) { s.ratingPercent = 1; s.practiceMode = true; }, true},
        {"ur_good", [](PlayState& s) { s.ratingPercent = 1; ClientPrefs::gameplaySettings->set("botplay", true); }, false},
        {"hype", [](PlayState& s) { s.boyfriendIdled = false; }, true},
        {"hype", [](PlayState& s) { s.boyfriendIdled = true; }, false},
        {"two_keys", [](PlayState& s) { s.keysPressed = {true, false, true, false}; }, true},
        {"two_keys", [](PlayState& s) { s.keysPressed = {true, true, true, false}; }, false},
        {"toastie", [](PlayState&) { ClientPrefs::shaders = false; ClientPrefs::lowQuality = true; ClientPrefs::globalAntialiasing = false; }, true},
        {"toastie", [](PlayState&) { ClientPrefs::shaders = false; ClientPrefs::lowQuality = true; }, false},
        {"debugger", [](PlayState&) { PlayState::SONG->set("song", "Test"); }, true},
        {"debugger", [](PlayState&) {}, false},
        {"oversinging", [](PlayState& s) { s.boyfriend->holdTimer = 10; }, true},
        {"oversinging", [](PlayState& s) { s.boyfriend->holdTimer = 9.9; }, false},
        {"roadkill_enthusiast", [](PlayState&) { Achievements::henchmenDeath = 100; }, true},
        {"roadkill_enthusiast", [](PlayState&) { Achievements::henchmenDeath = 99; }, false},
        {"hype", [](PlayState&) { PlayState::chartingMode = true; }, false},
        {"hype", [](PlayState& s) { s.cpuControlled = true; }, false},
    };
    for (const auto& c : cases) {
        // An award already held is not given again, so the unlocked list must be emptied before
        // each case.
        Achievements::reset();
        ClientPrefs::gameplaySettings->set("practice", false);
        ClientPrefs::gameplaySettings->set("botplay", false);
        ClientPrefs::shaders = true;
        ClientPrefs::lowQuality = false;
        ClientPrefs::globalAntialiasing = true;
        PlayState::chartingMode = false;
        PlayState::SONG->set("song", "tutorial");
        screen->practiceMode = screen->cpuControlled = false;
        // A middling rating, an idle boyfriend and four pressed keys: with these values the
        // rating, "hype" and "two_keys" awards stay out of reach until a case changes them.
        screen->ratingPercent = 0.5;
        screen->boyfriendIdled = true;
        screen->keysPressed = {true, true, true, true};
        screen->boyfriend->holdTimer = 0;
        c.arrange(*screen);
        const std::string got = screen->checkForAchievement({c.name});
        SCOPED_TRACE(c.name);
        EXPECT_EQ(got, c.earned ? c.name : "");
        EXPECT_EQ(Achievements::isAchievementUnlocked(c.name), c.earned);
        if (c.earned) {
            // The conditions still hold on this second call, so only the unlocked state can make
            // the answer empty.
            EXPECT_EQ(screen->checkForAchievement({c.name}), "") << "given once";
        }
    }
    PlayState::chartingMode = false;
    Achievements::reset();
    // The last table row switched this on, and the check below needs it off.
    screen->cpuControlled = false;
    screen->ratingPercent = 0;
    screen->boyfriendIdled = false;
    // Both awards are earned here. The first name in the list wins and ends the check, so "hype"
    // stays locked until another call.
    EXPECT_EQ(screen->checkForAchievement({"ur_bad", "hype"}), "ur_bad");
    EXPECT_FALSE(Achievements::isAchievementUnlocked("hype"));
}

TEST_F(PlayStateAwardsTest, TheWeekAwardNeedsTheLastSongOnHardWithoutAMiss) {
    auto screen = play(makeChart({{}}));
    PlayState::isStoryMode = true;
    // With one week in the list and storyWeek at 0, the file name is "week3" and the award becomes
    // "week3_nomiss".
    WeekData::weeksList = rt::Value::array({"week3"}).asArray();
    PlayState::storyWeek = 0;
    const rt::Value week = WeekData::getWeekFileName();
    ASSERT_TRUE(week.isString());
    const std::string award = week.asString() + "_nomiss";
    CoolUtil::difficulties = rt::Value::array({"Easy", "Normal", "Hard"}).asArray();
    // Difficulty 2 is the index of "Hard" in the list above. A playlist of one name means the song
    // now ending is the last; with two names another song is still to come.
    struct Case {
        int difficulty;
        std::vector<std::string> playlist;
        int misses;
        bool earned;
    } cases[] = {{2, {"last"}, 0, true}, {2, {"one", "last"}, 0, false}, {1, {"last"}, 0, false}, {2, {}, 1, false}};
    for (const auto& c : cases) {
        Achievements::reset();
        PlayState::storyDifficulty = c.difficulty;
        PlayState::storyPlaylist = c.playlist;
        PlayState::campaignMisses = c.misses;
        // The week 1 award comes first in the list but belongs to another week, so it has to be
        // skipped without stopping the search.
        EXPECT_EQ(screen->checkForAchievement({"week1_nomiss", award}), c.earned ? award : "");
    }
    EXPECT_EQ(award, "week3_nomiss");
    PlayState::isStoryMode = false;
    WeekData::reset();
}

TEST_F(PlayStateAwardsTest, TheSongGoesOnAfterEachAwardItsEndShows) {
    auto screen = play(makeChart({{}}));
    framesUntil([&] { return !screen->startingSong; });
    // Sets up three awards at once: a low rating, a boyfriend who did not idle and no pressed
    // keys, which also passes as at most two.
    screen->ratingPercent = 0.1;
    screen->boyfriendIdled = false;
    screen->keysPressed = {false, false, false, false};
    screen->finishSong(true);
    EXPECT_TRUE(screen->endingSong);
    EXPECT_FALSE(screen->achievementObj.isNull());
    EXPECT_TRUE(Achievements::isAchievementUnlocked("ur_bad"));
    EXPECT_FALSE(Achievements::isAchievementUnlocked("hype")) << "one at a time";
    // The next award comes once the pop-up before it is done, so the wait is counted in hundreds
    // of frames.
    framesUntil([&] { return Achievements::isAchievementUnlocked("hype"); }, 400);
    EXPECT_TRUE(Achievements::isAchievementUnlocked("hype"));
    framesUntil([&] { return testsupport::currentScreenClass() == "FreeplayState"; }, 1200);
    EXPECT_EQ(testsupport::currentScreenClass(), "FreeplayState");
    // Nothing waits for the third award by name; it must have been given somewhere between "hype"
    // and the menu.
    EXPECT_TRUE(Achievements::isAchievementUnlocked("two_keys"));
}

}  // namespace
