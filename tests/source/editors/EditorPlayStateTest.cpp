/*
 * Follows the test-play screen through its life: turning a chart into notes, placing and spawning
 * them, the lead-in, notes passing or being played by the opponent, resyncing to the music, and
 * leaving for the chart editor. testPlay() returns a screen still in its lead-in, while started()
 * serves the tests that need the song running. Conductor::songPosition, FlxG::sound->music and
 * ClientPrefs are shared static state which the tests write directly to set up a moment in the
 * song. At 100 bpm a beat is 600 ms and a step 150 ms, and most expected times build on these
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/Note.h"
#include "source/objects/StrumNote.h"
#include "source/editors/EditorPlayState.h"
#include "source/shell/Paths.h"
#include "tests/source/editors/EditorFixture.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace {

using editors::EditorPlayState;
using testsupport::ScratchRunDir;

class EditorPlayStateTest : public testsupport::EditorFixture {
protected:
    // The frame after this call runs its spawning and note pass with the song at [ms].
    static void nextFrameAt(EditorPlayState& screen, double ms) {
        // Ends the lead-in by hand, without starting the tracks here.
        screen.startingSong = false;
        // The coming frame adds its own 1000/60 ms before the notes are handled, so the position
        // is set one frame early: for 9000 it becomes about 8983.3.
        Conductor::songPosition = ms - 1000.0 / 60;
    }
};

TEST_F(EditorPlayStateTest, TheChartBecomesNotesFromTheStartPosition) {
    // 100 bpm: a step is 150 ms. The test play starts at 2400, the second section.
    auto chart = makeChart({
        {{{2399.0, 0, 600}}},
        {{{2400.0, 0}, {2500.0, -1, 0, "event"}, {2600.0, 5}, {2700.0, 2, 300}, {2800.0, 1, 100}, {2900.0, 3, 0, 3},
          {3010.0, 0, 0, 99}, {3100.0, 0, 0, rt::Value()}}},
        {{{3200.0, 1}, {3300.0, 6}}, false},
    });
    // The note at 2399 lies before the start and is dropped together with its sustain, and the
    // entry in lane -1 is an event, not a note.
    auto screen = testPlay(chart, 2400);
    // Lanes 4 to 7 belong to the side the section is not for: lane 5 in a player section is the
    // opponent's lane 1, and lane 6 in the opponent's section is the player's lane 2. The 300 ms
    // sustain at 2700 gives pieces at 2850, 3000 and 3150, sorted in among the other notes; 100 ms
    // is less than a step and gives none.
    struct Expected {
        double time;
        int lane;
        bool player;
        bool sustain;
        // Kept as a runtime value because null and the empty string differ here: type 3 becomes
        // "Hurt Note", the unknown number 99 becomes null, and a null type becomes "".
        rt::Value type;
    } expected[] = {
        {2400, 0, true, false, ""},   {2600, 1, false, false, ""},  {2700, 2, true, false, ""},
        {2800, 1, true, false, ""},   {2850, 2, true, true, ""},    {2900, 3, true, false, "Hurt Note"},
        {3000, 2, true, true, ""},    {3010, 0, true, false, rt::Value()}, {3100, 0, true, false, ""},
        {3150, 2, true, true, ""},    {3200, 1, false, false, ""},  {3300, 2, true, false, ""},
    };
    // Notes close to the start may already have spawned, so unspawnNotes alone could fall short.
    const auto notes = allNotes(*screen);
    ASSERT_EQ(notes.size(), std::size(expected));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "note at " << expected[i].time);
        EXPECT_DOUBLE_EQ(notes[i]->strumTime, expected[i].time);
        EXPECT_EQ(notes[i]->noteData, expected[i].lane);
        EXPECT_EQ(notes[i]->mustPress, expected[i].player);
        EXPECT_EQ(notes[i]->isSustainNote, expected[i].sustain);
        EXPECT_EQ(notes[i]->noteType.get(), expected[i].type);
    }
    EXPECT_DOUBLE_EQ(notes[2]->sustainLength, 300);
    EXPECT_TRUE(screen->generatedMusic);
    EXPECT_EQ(PlayState::SONG, chart) << "the chart is read, never replaced";
}

TEST_F(EditorPlayStateTest, NotesSpawnTheirLeadTimeAheadOfTheSong) {
    struct Case {
        double speed;
        double multSpeed;
        double lead;
    } cases[] = {{1, 1, 2000}, {2, 1, 2000}, {0.5, 1, 4000}, {1, 0.5, 4000}, {0.5, 0.5, 8000}};
    // The lead is 2000 ms, divided by the chart speed when that is below 1 and by the note's
    // multSpeed when that is: 2000 / 0.5 / 0.5 = 8000. A speed of 2 does not shorten it.
    for (const Case& c : cases) {
        for (const double margin : {-10.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", multSpeed " << c.multSpeed << ", " << margin);
            auto screen = testPlay(makeChart({{{{20000.0, 0}}}}, 100, c.speed));
            // At 20000 the note is well beyond the longest lead of 8000 ms, so it is still waiting
            // and multSpeed can be changed before it spawns.
            ASSERT_EQ(screen->unspawnNotes.size(), 1u);
            auto note = screen->unspawnNotes.front();
            note->multSpeed = c.multSpeed;
            // The note is [margin] ms beyond its lead time ahead of the song.
            nextFrameAt(*screen, 20000 - (c.lead + margin));
            step();
            EXPECT_EQ(note->spawned, margin < 0);
            EXPECT_EQ(screen->notes->length(), margin < 0 ? 1 : 0);
        }
    }
}

TEST_F(EditorPlayStateTest, ReceptorsAndNotesStandByTheScrollSettings) {
    struct Case {
        bool down, middle, opponentStrums;
        // Normally the opponent's lanes 0 and 2 are 224 pixels apart, two lane widths. With middle
        // scroll the player's lanes span 412 to 748, and the opponent's lane 2 moves to their
        // right, at 971.
        double strumY, player0, opponent0, opponent2, opponentAlpha;
    } cases[] = {
        {false, false, true, 50, 732, 92, 316, 1},
        {true, false, true, 570, 732, 92, 316, 1},
        {false, true, true, 50, 412, 82, 971, 0.35},
        {false, false, false, 50, 732, 92, 316, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "down " << c.down << ", middle " << c.middle);
        ClientPrefs::downScroll = c.down;
        ClientPrefs::middleScroll = c.middle;
        ClientPrefs::opponentStrums = c.opponentStrums;
        auto screen = testPlay(makeChart({{{{10000.0, 0}}}}));
        // Hidden opponent receptors still exist with alpha 0, so the count is 8 in each case.
        ASSERT_EQ(screen->strumLineNotes->length(), 8);
        EXPECT_DOUBLE_EQ(screen->strumLine->y, c.strumY);
        EXPECT_DOUBLE_EQ(screen->playerStrums->members[0]->y, c.strumY);
        EXPECT_DOUBLE_EQ(screen->playerStrums->members[0]->x, c.player0);
        EXPECT_DOUBLE_EQ(screen->playerStrums->members[3]->x, c.player0 + 3 * Note::swagWidth);
        EXPECT_DOUBLE_EQ(screen->opponentStrums->members[0]->x, c.opponent0);
        EXPECT_DOUBLE_EQ(screen->opponentStrums->members[2]->x, c.opponent2);
        EXPECT_DOUBLE_EQ(screen->opponentStrums->members[0]->alpha, c.opponentAlpha);
        // The opponent's receptors fill slots 0 to 3 and the player's 4 to 7; code that finds a
        // receptor by index relies on this order.
        EXPECT_EQ(screen->strumLineNotes->members[0], screen->opponentStrums->members[0]);
        EXPECT_EQ(screen->strumLineNotes->members[4], screen->playerStrums->members[0]);

        // A note one second ahead stands 450 pixels from its receptor, towards the scroll's start.
        nextFrameAt(*screen, 9000);
        step();
        ASSERT_EQ(screen->notes->length(), 1);
        const auto& note = screen->notes->members[0];
        EXPECT_DOUBLE_EQ(note->x, c.player0);
        // That is 0.45 pixels per millisecond: the note stands at 50 + 450 = 500 when scrolling up
        // and at 570 - 450 = 120 when scrolling down.
        EXPECT_DOUBLE_EQ(note->y, c.strumY + (c.down ? -450 : 450));
    }
}

TEST_F(EditorPlayStateTest, TheLeadInRunsOneSilentBeatBeforeTheTracksStartAtTheStartPosition) {
    auto screen = testPlay(makeChart({{}, {{{2400.0, 0}}}}), 2400);
    auto& music = flixel::FlxG::sound->music;
    ASSERT_NE(music, nullptr);
    EXPECT_DOUBLE_EQ(screen->startOffset, 600);
    EXPECT_TRUE(screen->startingSong);
    // One frame has already run when testPlay() returns, hence the added 1000/60 ms.
    EXPECT_NEAR(Conductor::songPosition, 2400 - 600 + 1000.0 / 60, 1e-6);
    EXPECT_FALSE(music->getPlaying());
    EXPECT_EQ(screen->notes->length(), 1) << "the first note is on its way during the lead-in";

    // The lead-in crosses steps; the paused instrumental is not taken for a drift to resync to.
    int silentFrames = 0;
    // 600 ms take about 36 frames, so the bound of 100 is there to end the loop if the lead-in
    // never finishes.
    while (screen->startingSong && silentFrames < 100) {
        step();
        // Tested again after the step, because the frame that ends the lead-in also starts the
        // music.
        if (screen->startingSong) {
            EXPECT_FALSE(music->getPlaying()) << "frame " << silentFrames;
            EXPECT_GE(Conductor::songPosition, 2400 - 600);
        }
        ++silentFrames;
    }
    // The lead-in begins at 1800 ms, which is step 12, so a later step proves that step boundaries
    // were crossed while the music was paused.
    EXPECT_GT(screen->curStep, 12);
    EXPECT_TRUE(music->getPlaying());
    EXPECT_DOUBLE_EQ(music->getVolume(), 1);
    EXPECT_GE(music->getTime(), 2400);
    // 20 ms leaves room for a little more than one frame of overshoot past 2400.
    EXPECT_LT(music->getTime(), 2420);
    EXPECT_GE(Conductor::songPosition, 2400);
    EXPECT_LT(Conductor::songPosition, 2420);
}

TEST_F(EditorPlayStateTest, APassedPlayerNoteCountsOneMissAndTakesItsNearDuplicates) {
    auto screen = started(makeChart({{{{1000.0, 0}, {1005.0, 0}, {1000.0, 1}, {1500.0, 2}}}}));
    for (const auto& n : allNotes(*screen))
        if (n->noteData == 2) n->ignoreNote = true;
    // Holding the notes here keeps them readable after the screen has dropped them, so their
    // destroyed state can be checked below.
    const auto notes = allNotes(*screen);
    screen->combo = 5;
    // The last note has to fall 350 ms behind the song before it is gone; the extra 20 ms cover
    // one more frame.
    framesUntil([&] { return Conductor::songPosition > 1500 + 350 + 20; }, 400);
    EXPECT_EQ(screen->songMisses, 2) << "lane 0 with its duplicate once, lane 1 once, the ignored note not";
    EXPECT_EQ(screen->combo, 5) << "a passed note leaves the combo";
    EXPECT_EQ(screen->notes->length(), 0);
    for (const auto& n : notes) EXPECT_TRUE(n->isDestroyed());
    EXPECT_DOUBLE_EQ(screen->vocals->getVolume(), 0);
}

TEST_F(EditorPlayStateTest, TheOpponentPlaysItsOwnNotes) {
    auto screen = started(makeChart({{{{1000.0, 1}, {1500.0, 2, 300}}, false}}));
    const auto notes = allNotes(*screen);
    // The sustain's pieces stand at 1650, 1800 and 1950, so by 2200 the opponent has had time to
    // play them all.
    framesUntil([&] { return Conductor::songPosition > 2200; }, 400);
    EXPECT_EQ(screen->songMisses, 0);
    EXPECT_EQ(screen->songHits, 0);
    for (const auto& n : notes) EXPECT_TRUE(n->hitByOpponent) << n->strumTime;
    EXPECT_TRUE(notes.front()->isDestroyed());
}

TEST_F(EditorPlayStateTest, TheVocalsResyncOnlyWhenMoreThanTwentyMillisecondsOff) {
    struct Case {
        double drift;
        bool resyncs;
    } cases[] = {{20, false}, {-20, false}, {21, true}, {-21, true}};
    auto screen = started(makeChart({{}}));
    auto& music = flixel::FlxG::sound->music;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drift);
        music->setTime(1000);
        // Reads the time back instead of assuming 1000, so the drift is measured from what the
        // track really reports.
        const double t = music->getTime();
        Conductor::songPosition = t + c.drift;
        // Called directly, since running a frame would move the clock and change the drift.
        // Exactly 20 ms either way is tolerated; 21 ms sets the position back to the track's time.
        screen->stepHit();
        EXPECT_DOUBLE_EQ(Conductor::songPosition, c.resyncs ? t : t + c.drift);
    }
}

TEST_F(EditorPlayStateTest, EscapeDuringTheLeadInLeavesOnceForANewChartEditor) {
    auto chart = makeChart({{{{1000.0, 0}}}});
    auto screen = testPlay(chart);
    auto& music = flixel::FlxG::sound->music;
    // Created after the screen is up, so messages from opening it are not counted.
    testsupport::LogCapture log;
    press({testsupport::key::ESCAPE});
    // A second ESC and the song's end during the fade start nothing more.
    press({testsupport::key::ESCAPE});
    // Stands in for the song finishing while the fade is already under way.
    screen->endSong();
    // A second departure would log this line again, so a count of 1 shows that the later requests
    // were ignored.
    EXPECT_EQ(log.count("Setting asset folder to "), 1);
    EXPECT_FALSE(music->getPlaying());
    EXPECT_DOUBLE_EQ(music->getTime(), 0) << "the tracks never played";
    ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
    EXPECT_EQ(PlayState::SONG, chart);
    EXPECT_EQ(EditorPlayState::instance, nullptr);
}

TEST_F(EditorPlayStateTest, AChartOfSpeedZeroPlaysToItsEnd) {
    ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/audio/tone.ogg", "mods/songs/tone-song/Inst.ogg");
    auto chart = makeChart({{{{100.0, 0, 300}, {200.0, 5}, {300.0, 1}}}}, 100, 0);
    chart->set("song", "tone-song");
    // Just an instrumental is copied for this song, so the chart must not ask for vocals.
    chart->set("needsVoices", false);
    auto screen = testPlay(chart);
    // A division by the speed of 0 would show up here as infinity or NaN.
    for (const auto& n : allNotes(*screen)) EXPECT_TRUE(std::isfinite(n->strumTime));
    framesUntil([&] { return Conductor::songPosition > 300; });
    for (const auto& n : screen->notes->members) {
        // The group can hold empty slots where notes were removed.
        if (!n) continue;
        EXPECT_TRUE(std::isfinite(n->y));
        EXPECT_DOUBLE_EQ(n->y, screen->strumLine->y) << "notes stand still on their receptors";
    }
    EXPECT_TRUE(stepUntilScreen("editors.ChartingState", 200)) << "the instrumental's end leaves";
}

TEST_F(EditorPlayStateTest, ASongWithoutAnInstrumentalPlaysOnTheFrameClock) {
    // A new chart has no tracks; the track left playing before (the menu music here) must not
    // stand in for its instrumental, neither heard nor followed.
    ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/audio/tone.ogg", "mods/music/before.ogg");
    flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(Paths::music("before"))), 0.5);
    // Keeps hold of the earlier track itself, because FlxG::sound->music may point elsewhere once
    // the screen is up.
    const auto before = flixel::FlxG::sound->music;
    auto chart = makeChart({{{{1000.0, 1}}, false}, {{{2000.0, 0}}}});
    chart->set("song", "silent-song");
    auto screen = started(chart);
    EXPECT_FALSE(before->getPlaying()) << "the earlier track is stopped";
    framesUntil([&] { return Conductor::songPosition > 2500; }, 400);
    EXPECT_GT(Conductor::songPosition, 2500) << "the song position runs on";
    EXPECT_FALSE(before->getPlaying());
    // The note at 1000 is the opponent's and costs nothing; the player's at 2000 is 500 ms behind
    // by now and counts as the single miss.
    EXPECT_EQ(screen->songMisses, 1) << "the player's note passed";
    EXPECT_EQ(screenName(), "editors.EditorPlayState");
    press({testsupport::key::ESCAPE});
    EXPECT_TRUE(stepUntilScreen("editors.ChartingState"));
}

}  // namespace
