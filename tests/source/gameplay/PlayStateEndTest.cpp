/*
 * Covers the ways a song can stop: death and the game-over overlay, a pause overlay, the normal
 * end, and the move to a menu or to the next story song. Most tests get a running song from
 * started(), change health, score or the story statics, and then either step frames or call
 * finishSong or endSong directly. finishSong may first wait out the note offset, while endSong
 * settles leftover notes, scores and the next screen at once. The statics on PlayState,
 * GameOverSubstate and Highscore carry the results across the screen change.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSubState.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "source/shell/Achievements.h"
#include "source/objects/Boyfriend.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/overlays/GameOverSubstate.h"
#include "source/shell/Highscore.h"
#include "source/input/PlayerSettings.h"
#include "source/song/WeekData.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/CurrentScreen.h"

namespace {

using testsupport::currentScreenClass;

class PlayStateEndTest : public testsupport::GameplayFixture {
protected:
    // Clears the overlay pointer so that the checks on it see what this test did and not what an
    // earlier one left.
    void SetUp() override {
        GameplayFixture::SetUp();
        PlayerSettings::init();
        GameOverSubstate::instance = nullptr;
    }
    void TearDown() override {
        WeekData::reset();
        GameplayFixture::TearDown();
    }
    // Returns once the countdown is over and the song itself has begun.
    std::shared_ptr<PlayState> started(const rt::MapRef& chart) {
        // The awards an empty chart earns at its end are held already, so no pop-up holds it.
        for (const char* award : {"ur_bad", "hype", "two_keys"}) Achievements::unlockAchievement(award);
        auto screen = play(chart);
        framesUntil([&] { return !screen->startingSong; });
        return screen;
    }
    // Holds the key for exactly one frame. Releasing it afterwards lets a second call count as a
    // new press.
    void press(const char* key) {
        keyDown(flixel::FlxKey::fromString(key));
        step();
        keyUp(flixel::FlxKey::fromString(key));
    }
};

TEST_F(PlayStateEndTest, EmptyHealthOpensTheGameOverAndAcceptRetriesTheSong) {
    auto screen = started(makeChart({{}}));
    // Exactly zero already counts as dead; the next frame's check picks it up.
    screen->health = 0;
    step();
    ASSERT_TRUE(screen->isDead);
    EXPECT_TRUE(screen->boyfriend->stunned);
    EXPECT_EQ(PlayState::deathCounter, 1);
    EXPECT_FALSE(screen->persistentUpdate);
    EXPECT_FALSE(screen->persistentDraw);
    auto over = std::dynamic_pointer_cast<GameOverSubstate>(screen->subState);
    ASSERT_TRUE(over);
    EXPECT_EQ(GameOverSubstate::instance, over);
    EXPECT_EQ(over->boyfriend->curCharacter, "bf-dead");
    EXPECT_DOUBLE_EQ(Conductor::bpm, 100);
    EXPECT_FALSE(screen->doDeathCheck()) << "no second game over";

    // The death animation: from its 12th frame the camera eases onto the body; once it has
    // played, the game-over loop starts and the character loops its death pose.
    framesUntil([&] { return over->boyfriend->startedDeath; }, 600);
    EXPECT_TRUE(over->isFollowingAlready);
    EXPECT_TRUE(over->updateCamera);
    ASSERT_TRUE(flixel::FlxG::sound->music);
    EXPECT_TRUE(flixel::FlxG::sound->music->getPlaying());
    EXPECT_TRUE(flixel::FlxG::sound->music->getLooped());

    press("ENTER");
    EXPECT_TRUE(over->isEnding);
    press("ENTER");  // a second accept does nothing more
    // The test still holds the old screen, so its address cannot be reused and a different pointer
    // does mean a new screen.
    framesUntil([&] { return PlayState::instance && PlayState::instance != screen; }, 400);
    ASSERT_TRUE(PlayState::instance);
    EXPECT_NE(PlayState::instance, screen) << "the retry makes a fresh screen";
    EXPECT_FALSE(PlayState::instance->isDead);
    EXPECT_EQ(PlayState::deathCounter, 1) << "the retry keeps the count";
    EXPECT_EQ(GameOverSubstate::instance, nullptr) << "no static keeps the destroyed overlay";
}

TEST_F(PlayStateEndTest, BackFromTheGameOverLeavesForTheMenuAndKeepsNoDeadScreen) {
    // The menu follows the mode the song was started in. Unlike a retry, leaving also sets the
    // death count back to 0.
    struct Case {
        bool story;
        const char* menu;
    } cases[] = {{false, "FreeplayState"}, {true, "StoryMenuState"}};
    for (const Case& c : cases) {
        PlayState::isStoryMode = c.story;
        auto screen = started(makeChart({{{{4000.0, 0}}}}));
        screen->health = -0.1;
        step();
        ASSERT_TRUE(screen->isDead);
        // Lets go of the test's own reference, so the dead screen is not kept alive from here
        // while the statics are checked.
        screen.reset();
        press("ESCAPE");
        framesUntil([&] { return currentScreenClass() == c.menu; }, 200);
        EXPECT_EQ(currentScreenClass(), c.menu);
        EXPECT_EQ(PlayState::deathCounter, 0);
        EXPECT_EQ(PlayState::instance, nullptr);
        EXPECT_EQ(GameOverSubstate::instance, nullptr);
        EXPECT_EQ(PlayState::lastRating, nullptr);
    }
}

TEST_F(PlayStateEndTest, PracticeModeKeepsThePlayerAliveAtZeroHealth) {
    // Set before the screen is made, so that the song starts in practice mode.
    ClientPrefs::gameplaySettings->set("practice", true);
    auto screen = started(makeChart({{}}));
    screen->health = 0;
    step(3);
    EXPECT_FALSE(screen->isDead);
    EXPECT_EQ(screen->subState, nullptr);
}

TEST_F(PlayStateEndTest, AFreePlaySongEndsInFreePlayWithItsScoreSaved) {
    auto screen = started(makeChart({{}}));
    screen->songScore = 4321;
    // True skips the note offset, so the song ends and the score is saved within this call.
    screen->finishSong(true);
    EXPECT_TRUE(screen->endingSong);
    EXPECT_TRUE(screen->transitioning);
    EXPECT_FALSE(screen->timeTxt->visible);
    EXPECT_EQ(Highscore::getScore("tutorial", PlayState::storyDifficulty), 4321);
    framesUntil([&] { return currentScreenClass() == "FreeplayState"; }, 200);
    EXPECT_EQ(currentScreenClass(), "FreeplayState");
}

TEST_F(PlayStateEndTest, AnOverlayOpenedWhilePausedHoldsTheSongAndClosingItResumes) {
    auto screen = started(makeChart({{}}));
    step(30);
    // The flag has to be set before the overlay opens, since this test is about an overlay over a
    // paused song. Closing the overlay clears it again.
    screen->paused = true;
    screen->openSubState(std::make_shared<flixel::FlxSubState>());
    step();
    EXPECT_FALSE(flixel::FlxG::sound->music->getPlaying());
    EXPECT_FALSE(screen->vocals->getPlaying());
    screen->closeSubState();
    step();
    EXPECT_FALSE(screen->paused);
    EXPECT_TRUE(flixel::FlxG::sound->music->getPlaying());
    // Resuming must also line the vocals up with the music, or the two tracks would drift apart.
    EXPECT_NEAR(screen->vocals->getTime(), flixel::FlxG::sound->music->getTime(), 1e-6);
}

TEST_F(PlayStateEndTest, TheNoteOffsetDelaysTheEndAfterTheMusic) {
    // The offset is in milliseconds: 40 is 0.04 s, which the third frame is the first to pass.
    // With no offset, or one that is ignored, the end comes inside the call and the count is 0.
    struct Case {
        int offset;
        bool ignoreOffset;
        int framesToEnd;
    } cases[] = {{40, false, 3}, {0, false, 0}, {40, true, 0}};
    for (const Case& c : cases) {
        ClientPrefs::noteOffset = c.offset;
        auto screen = started(makeChart({{}}));
        screen->finishSong(c.ignoreOffset);
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << (c.ignoreOffset ? " ignored" : ""));
        // While the end waits, music and vocals are already silent (an end at once starts the
        // menu music on the same track).
        if (c.framesToEnd > 0) {
            EXPECT_DOUBLE_EQ(flixel::FlxG::sound->music->getVolume(), 0);
            EXPECT_FALSE(screen->endingSong);
        }
        EXPECT_DOUBLE_EQ(screen->vocals->getVolume(), 0);
        EXPECT_EQ(framesUntil([&] { return screen->endingSong; }, 10), c.framesToEnd) << "0.04 s is between 2 and 3 frames";
    }
}

TEST_F(PlayStateEndTest, NotesLeftAtTheEndCostHealthAndCanEndInAGameOver) {
    // Each note left costs 0.05 of a starting health of 1. Four notes leave 0.8, while thirty cost
    // 1.5 and kill. Sixteen of the thirty lie in columns 0 to 3 and would cost just 0.8, so the
    // notes in columns 4 to 7 have to be charged as well.
    struct Case {
        int notes;
        bool dies;
    } cases[] = {{4, false}, {30, true}};
    for (const Case& c : cases) {
        std::vector<rt::Array> list;
        // Starting at 20 seconds keeps every note ahead of the song position when the end is
        // forced.
        for (int i = 0; i < c.notes; ++i) list.push_back({20000.0 + 100 * i, i % 8});
        auto screen = started(makeChart({{list}}));
        screen->endSong();
        SCOPED_TRACE(testing::Message() << c.notes << " notes left");
        EXPECT_EQ(screen->isDead, c.dies);
        if (!c.dies) {
            EXPECT_NEAR(screen->health, 1 - 0.05 * c.notes, 1e-9);
        }
        // A death takes the place of the normal end, so the song must not be marked as ending too.
        EXPECT_EQ(screen->endingSong, !c.dies);
    }
}

TEST_F(PlayStateEndTest, TheLastSongOfAWeekMarksItCompletedUnlessPracticeOrBotPlay) {
    struct Case {
        const char* modifier;
        bool completed;
    } cases[] = {{nullptr, true}, {"practice", false}, {"botplay", false}};
    for (const Case& c : cases) {
        // A new map for each case, so the modifier of the case before is gone.
        ClientPrefs::gameplaySettings = std::make_shared<rt::ValueMap>();
        Highscore::reset();
        if (c.modifier) ClientPrefs::gameplaySettings->set(c.modifier, true);
        // Empties the saved entry, otherwise the first case's completed week would still be there
        // for the others.
        flixel::FlxG::save->data->set("weekCompleted", rt::Value());
        WeekData::weeksList = rt::Value::array({"week1"}).asArray();
        PlayState::isStoryMode = true;
        PlayState::storyWeek = 0;
        // The one name left is the song being played, so finishing it finishes the week.
        PlayState::storyPlaylist = {"tutorial"};
        PlayState::campaignScore = 100;
        auto screen = started(makeChart({{}}));
        screen->songScore = 500;
        screen->endSong();
        SCOPED_TRACE(c.modifier ? c.modifier : "no modifier");
        // The song's 500 joins the 100 already collected in every case. Practice and botplay only
        // keep the total and the completed mark from being saved.
        EXPECT_EQ(PlayState::campaignScore, 600);
        EXPECT_TRUE(PlayState::storyPlaylist.empty());
        const rt::Value saved = flixel::FlxG::save->data->get("weekCompleted");
        // The entry may still be empty when nothing was completed, so its type is tested before
        // the week is looked up.
        EXPECT_EQ(saved.isMap() && rt::toBool(saved.asMap()->get("week1")), c.completed);
        EXPECT_EQ(Highscore::getWeekScore("week1", PlayState::storyDifficulty), c.completed ? 600 : 0);
        framesUntil([&] { return currentScreenClass() == "StoryMenuState"; }, 200);
        EXPECT_EQ(currentScreenClass(), "StoryMenuState");
    }
}

TEST_F(PlayStateEndTest, AStorySongWithSongsLeftGoesOnToTheNextWithItsCamera) {
    PlayState::isStoryMode = true;
    // The first name stands for the current song and is taken off at the end, which leaves one to
    // play.
    PlayState::storyPlaylist = {"tutorial", "tutorial"};
    auto screen = started(makeChart({{}}));
    auto camera = screen->camFollowPos;
    screen->endSong();
    EXPECT_EQ(PlayState::storyPlaylist.size(), 1u);
    // The camera target goes over as the same object through a static, so the next song starts
    // from where this one was looking.
    EXPECT_EQ(PlayState::prevCamFollowPos, camera);
    framesUntil([&] { return PlayState::instance && PlayState::instance != screen; }, 200);
    ASSERT_TRUE(PlayState::instance);
    EXPECT_NE(PlayState::instance, screen);
    EXPECT_EQ(PlayState::instance->camFollowPos, camera) << "the next song starts with this camera";
}

}  // namespace
