/*
 * Plays small charts through a real play screen and checks what key presses, missed notes, bot
 * play and the opponent do to score, health, combo and pop-ups. A test first writes its
 * preferences, then builds the screen from a chart whose notes give time, lane and, where needed,
 * sustain length and type. The music is then moved to an exact time and a key pressed, so a rating
 * does not depend on where a frame happens to fall. Later checks read the screen's public
 * counters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/Note.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

// The default bindings' first keys of the four lanes.
int laneKey(int lane) {
    // The lane indexes this table unchecked, so it must be 0 to 3.
    static const char* keys[] = {"A", "S", "W", "D"};
    return flixel::FlxKey::fromString(keys[lane]);
}

class PlayStateInputTest : public testsupport::GameplayFixture {
protected:
    // GoogleTest calls only the most derived SetUp, so the base version has to be called by hand.
    void SetUp() override {
        GameplayFixture::SetUp();
        // The players' action sets, as the start-up makes them.
        PlayerSettings::init();
    }
    // Returns once the countdown is over and the song is running. pressAt() relies on this,
    // because it moves the music directly.
    std::shared_ptr<PlayState> started(const rt::MapRef& chart) {
        auto screen = play(chart);
        framesUntil([&] { return !screen->startingSong; });
        return screen;
    }
    // Runs the clock to just before [ms], then presses [lane] with the music exactly at [ms]
    // (a press is judged against the music's own time).
    void pressAt(int lane, double ms) {
        // Stopping up to 20 ms early keeps the jump made by setTime() short. The key stays down
        // after the step, so a second press in the same lane needs release() in between.
        framesUntil([&] { return Conductor::songPosition >= ms - 20; }, 2000);
        flixel::FlxG::sound->music->setTime(ms);
        keyDown(laneKey(lane));
        step();
    }
    void release(int lane) {
        keyUp(laneKey(lane));
        step();
    }
};

TEST_F(PlayStateInputTest, PressesAtTheWindowEdgesEarnTheirRatingAndScore) {
    // The windows include their edges: 45 ms is still "sick", 45.5 is "good", 135 is "bad" and
    // 135.5 falls past it. The rate divides the distance, so 60 ms at rate 2 counts as 30. The
    // rating offset is taken off a late press, so 55 ms with offset 10 counts as 45.
    struct Case {
        double late;  // ms after the note
        double rate;
        int ratingOffset;
        const char* rating;
        int score;
    } cases[] = {
        {-45, 1, 0, "sick", 350},  {45, 1, 0, "sick", 350},   {45.5, 1, 0, "good", 200}, {-90, 1, 0, "good", 200},
        {135, 1, 0, "bad", 100},   {135.5, 1, 0, "shit", 50}, {60, 2, 0, "sick", 350},   {55, 1, 10, "sick", 350},
    };
    for (const Case& c : cases) {
        // Both settings are written before the screen is built, since started() already runs the
        // song's opening.
        ClientPrefs::ratingOffset = c.ratingOffset;
        ClientPrefs::gameplaySettings->set("songspeed", c.rate);
        auto screen = started(makeChart({{{{3000.0, 0}}}}));
        pressAt(0, 3000 + c.late);
        SCOPED_TRACE(testing::Message() << c.late << " ms late at rate " << c.rate);
        EXPECT_EQ(screen->songScore, c.score);
        EXPECT_EQ(screen->combo, 1);
        const int counted = screen->sicks + screen->goods + screen->bads + screen->shits;
        EXPECT_EQ(counted, 1);
        // Picks the one counter that should have risen. Together with the sum of 1 above, this
        // proves that the other three stayed at zero.
        const int* counter = std::string(c.rating) == "sick"   ? &screen->sicks
                             : std::string(c.rating) == "good" ? &screen->goods
                             : std::string(c.rating) == "bad"  ? &screen->bads
                                                               : &screen->shits;
        EXPECT_EQ(*counter, 1);
        EXPECT_EQ(screen->notes->length(), 0) << "a hit note leaves the notes";
        // The gain of 0.023 on a starting health of 1 is the same for all four ratings.
        EXPECT_NEAR(screen->health, 1.023, 1e-9);
    }
}

TEST_F(PlayStateInputTest, APressHitsStackedNotesTogetherAndSpacedNotesOneByOne) {
    auto screen = started(makeChart({{{{3000.0, 0}, {3000.5, 0}, {4000.0, 1}, {4001.0, 1}}}}));
    pressAt(0, 3000);
    EXPECT_EQ(screen->combo, 2) << "notes 0.5 ms apart take one press";
    release(0);
    pressAt(1, 4000);
    EXPECT_EQ(screen->combo, 3) << "notes 1 ms apart need a press each";
    release(1);
    // The clock is already beyond 3981 here, so the wait in pressAt() is over at once and
    // setTime() alone places the music at 4001.
    pressAt(1, 4001);
    EXPECT_EQ(screen->combo, 4);
    EXPECT_EQ(screen->sicks, 4);
    // Four sick hits at 350 each make 1400.
    EXPECT_EQ(screen->scoreTxt->text.get(), "PlayScore: 1400 | Misses: 0 (100%) - EPIC");
    EXPECT_EQ(screen->ratingName, "Epic!!");
}

TEST_F(PlayStateInputTest, AHurtNoteWaitsBehindANormalNoteAndCostsNothingUntouched) {
    auto screen = started(makeChart({{{{3000.0, 2, 0.0, "Hurt Note"}, {3040.0, 2}}}}));
    // Both notes are 20 ms from the press, one behind and one ahead, so distance alone cannot
    // decide which is taken.
    pressAt(2, 3020);
    EXPECT_EQ(screen->combo, 1) << "the later normal note is hit first";
    EXPECT_NEAR(screen->health, 1.023, 1e-9);
    release(2);
    // Notes wait in unspawnNotes before they enter notes. Testing notes alone could end the wait
    // while a later note has yet to appear.
    framesUntil([&] { return screen->notes->length() == 0 && screen->unspawnNotes.empty(); }, 600);
    EXPECT_EQ(screen->songMisses, 0);
    EXPECT_NEAR(screen->health, 1.023, 1e-9);

    // Pressed on its own, it is a miss that costs its own health.
    screen = started(makeChart({{{{3000.0, 2, 0.0, "Hurt Note"}}}}));
    pressAt(2, 3000);
    EXPECT_EQ(screen->songMisses, 1);
    EXPECT_NEAR(screen->health, 1 - 0.3, 1e-9);
}

TEST_F(PlayStateInputTest, APressOnNothingCostsOnlyWithoutGhostTapping) {
    struct Case {
        bool ghostTapping;
        double health;
        int score, misses;
    } cases[] = {{true, 1, 0, 0}, {false, 0.95, -10, 1}};
    for (const Case& c : cases) {
        ClientPrefs::ghostTapping = c.ghostTapping;
        // The only note lies five seconds after the press and in another lane, so the press cannot
        // reach it.
        auto screen = started(makeChart({{{{6000.0, 0}}}}));
        pressAt(2, 1000);
        SCOPED_TRACE(c.ghostTapping ? "ghost tapping" : "no ghost tapping");
        EXPECT_NEAR(screen->health, c.health, 1e-9);
        EXPECT_EQ(screen->songScore, c.score);
        EXPECT_EQ(screen->songMisses, c.misses);
        // The lane counts as pressed in both cases, whether or not the empty press was punished.
        EXPECT_TRUE(screen->keysPressed[2]);
    }
}

TEST_F(PlayStateInputTest, ANoteLeftToPassIsAMiss) {
    auto screen = started(makeChart({{{{2000.0, 0}, {2600.0, 3}}}}));
    pressAt(0, 2000);
    release(0);
    framesUntil([&] { return screen->notes->length() == 0 && screen->unspawnNotes.empty(); }, 600);
    EXPECT_EQ(screen->combo, 0);
    EXPECT_EQ(screen->songMisses, 1);
    // The hit earns 350 and the missed note takes 10, leaving 340. One hit out of two notes gives
    // the 50% shown in the score text.
    EXPECT_EQ(screen->songScore, 340);
    EXPECT_NEAR(screen->health, 1 + 0.023 - 0.0475, 1e-9);
    EXPECT_EQ(screen->ratingFC.asString(), "WTF");
    EXPECT_EQ(screen->scoreTxt->text.get(), "PlayScore: 340 | Misses: 1 (50%) - WTF");
}

TEST_F(PlayStateInputTest, HoldingASustainHitsItsPiecesAndReleasingEarlyMissesTheRest) {
    // At 100 BPM a step is 150 ms: a 600 ms sustain has five pieces.
    struct Case {
        // The sustain ends at 3600, so 3900 lets go after its end and 3200 lets go in the middle.
        double releaseAt;
        bool missed;
    } cases[] = {{3900, false}, {3200, true}};
    for (const Case& c : cases) {
        auto screen = started(makeChart({{{{3000.0, 0, 600.0}}}}));
        pressAt(0, 3000);
        framesUntil([&] { return Conductor::songPosition >= c.releaseAt; }, 600);
        // Read before the release, because a miss sets the combo back to 0.
        const int hitWhileHeld = screen->combo;
        release(0);
        framesUntil([&] { return screen->notes->length() == 0; }, 600);
        SCOPED_TRACE(testing::Message() << "released at " << c.releaseAt);
        EXPECT_EQ(hitWhileHeld, 1) << "sustain pieces add no combo";
        EXPECT_EQ(screen->songMisses > 0, c.missed);
        if (!c.missed) {
            // Six hits at 0.023 each bring health from 1 to 1.138.
            EXPECT_NEAR(screen->health, 1 + 6 * 0.023, 1e-9) << "the head and its five pieces";
        }
    }
}

TEST_F(PlayStateInputTest, ControllerModeReplaysPressesThroughTheLanesFirstBoundKey) {
    ClientPrefs::controllerMode = true;
    // With ghost tapping off, a press that found no note would show up as a miss, which gives the
    // zero misses checked below their meaning.
    ClientPrefs::ghostTapping = false;
    auto screen = started(makeChart({{{{3000.0, 0}, {3000.0, 1}}}}));
    screen->keysArray[1].clear();  // a lane without keys cannot be pressed this way
    framesUntil([&] { return Conductor::songPosition >= 2990; });
    flixel::FlxG::sound->music->setTime(2990);
    // Both keys go down before a single step, so they arrive in the same frame. pressAt() cannot
    // do this, as it steps after one key.
    keyDown(laneKey(0));
    keyDown(laneKey(1));
    step();
    EXPECT_EQ(screen->combo, 1);
    EXPECT_TRUE(screen->keysPressed[0]);
    EXPECT_FALSE(screen->keysPressed[1]);
    EXPECT_EQ(screen->songMisses, 0);
}

TEST_F(PlayStateInputTest, BotPlayHitsEveryNoteWithoutScore) {
    ClientPrefs::gameplaySettings->set("botplay", true);
    auto screen = started(makeChart({{{{1500.0, 0}, {1800.0, 1}, {2100.0, 2, 300.0}}}}));
    framesUntil([&] { return screen->notes->length() == 0 && screen->unspawnNotes.empty(); }, 600);
    // The third note's sustain pieces add nothing, so three notes give a combo of 3.
    EXPECT_EQ(screen->combo, 3);
    EXPECT_EQ(screen->songMisses, 0);
    EXPECT_EQ(screen->songScore, 0);
    // Bot hits raise the rating counters but stay out of the score and the played total.
    EXPECT_EQ(screen->totalPlayed, 0);
    EXPECT_GT(screen->sicks, 0);
}

TEST_F(PlayStateInputTest, ComboDigitsShowAtLeastThreePlaces) {
    // A combo of 7 is padded to three digits, 1234 needs four, and 12345 is capped at 9999 and so
    // needs four as well.
    struct Case {
        int comboBefore;
        std::size_t digits;
    } cases[] = {{6, 3}, {1233, 4}, {12344, 4}};
    ClientPrefs::comboStacking = false;
    for (const Case& c : cases) {
        auto screen = started(makeChart({{{{2000.0, 0}}}}));
        // Set after the song has started and before the hit, so the one press moves the combo from
        // a known value.
        screen->combo = c.comboBefore;
        pressAt(0, 2000);
        ASSERT_EQ(screen->combo, std::min(c.comboBefore + 1, 9999)) << "the combo stops at 9999";
        EXPECT_EQ(PlayState::lastScore.size(), c.digits) << "combo " << c.comboBefore + 1;
        ASSERT_TRUE(PlayState::lastRating);
        EXPECT_GE(screen->indexOfBasic(PlayState::lastRating), 0);
        // Members draw in list order, so a lower index means further back.
        EXPECT_LT(screen->indexOfBasic(PlayState::lastRating), screen->indexOfBasic(screen->strumLineNotes))
            << "the pop-up draws behind the receptors";
        EXPECT_LT(screen->indexOfBasic(PlayState::lastCombo), 0) << "no combo sprite while showCombo is off";
    }
}

TEST_F(PlayStateInputTest, PopUpsLeaveTheScreenOnceTheirFadeEnds) {
    // Combo stacking (the default) keeps every pop-up on screen until its fade ends; after that
    // nothing can reach it, so the screen's member list must be back to where it started.
    for (const bool stacking : {true, false}) {
        ClientPrefs::comboStacking = stacking;
        ClientPrefs::gameplaySettings->set("botplay", true);
        std::vector<rt::Array> notes;
        // One note per 150 ms step, going round the four lanes, so the pop-ups overlap.
        for (int i = 0; i < 16; ++i) notes.push_back({1500.0 + 150.0 * i, i % 4});
        auto screen = started(makeChart({{notes}}));
        // Taken before the first note at 1500 ms, so no pop-up is counted in it.
        const std::size_t before = screen->members.size();
        framesUntil([&] { return screen->combo == 16; }, 1200);
        ASSERT_EQ(screen->combo, 16);
        EXPECT_GT(screen->members.size(), before) << "the last hits' pop-ups are showing";
        // The last pop-up fades 2 beats (1.2 s at 100 BPM) plus 0.2 s after its hit.
        for (int f = 0; f < 120; ++f) step();
        // The 120 frames are 2 s at 60 per second, beyond the 1.4 s fade. The size counts slots,
        // so an entry that was only nulled would still fail here.
        EXPECT_EQ(screen->members.size(), before) << "stacking " << stacking;
    }
}

TEST_F(PlayStateInputTest, TheOpponentSingsItsOwnNotes) {
    // The false marks the section as the opponent's, so lane 1 is sung by dad and needs no key.
    auto screen = started(makeChart({{{{1500.0, 1}}, false}}));
    framesUntil([&] { return screen->notes->length() == 0 && screen->unspawnNotes.empty(); }, 600);
    auto anim = screen->dad->animation->curAnim();
    ASSERT_TRUE(anim);
    // Either sign will do, since the animation may have moved on by the time the note lists are
    // empty.
    EXPECT_TRUE(anim->name == "singDOWN" || screen->dad->holdTimer > 0);
    EXPECT_FALSE(screen->camZooming) << "never in the song tutorial";
    EXPECT_EQ(screen->songMisses, 0);
}

}  // namespace
