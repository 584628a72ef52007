/*
 * Presses keys against small charts on a running test-play screen and checks what each press does
 * to the hit, miss and combo counters, the rating pop-ups and the receptor animations. A test
 * builds a chart, brings the screen up with started(), presses a lane at a song time with
 * pressAt() and then reads the screen's public fields. Preferences and the song clock are static,
 * so a test sets the preferences before it builds the screen. The table tests build a new screen
 * for each case and let the key go at the end, so that no held lane carries over into the next
 * case.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/Note.h"
#include "source/objects/StrumNote.h"
#include "source/editors/EditorPlayState.h"
#include "tests/source/editors/EditorFixture.h"

namespace {

using editors::EditorPlayState;

// Falls back to an empty name when no animation is current, so a comparison fails with a readable
// message instead of dereferencing null.
std::string animOf(const flixel::FlxSprite& s) {
    auto anim = s.animation->curAnim();
    return anim ? anim->name : "";
}

class EditorPlayStateInputTest : public testsupport::EditorFixture {};

TEST_F(EditorPlayStateInputTest, OnePressHitsTheNotesStackedWithinOneMillisecond) {
    struct Case {
        double second;       // time of the second note of lane 0
        bool secondIsHurt;
        int hitsAfterPress;
        int combo;
        int misses;
    } cases[] = {
        {3000.5, false, 2, 2, 0},
        {3030, false, 1, 1, 0},
        // A hurt note is low priority: the normal note goes first even when the hurt one is
        // earlier; a stacked hurt note then breaks the combo, counting no miss.
        {2999.5, true, 1, 0, 0},
        {2990, true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.second << (c.secondIsHurt ? " hurt" : ""));
        // A note is written as time, lane, sustain length and type, so the type needs the explicit
        // 0 before it.
        auto chart = makeChart({{{{3000.0, 0}, {c.second, 0, 0, c.secondIsHurt ? "Hurt Note" : ""}}}});
        auto screen = started(chart);
        pressAt(0, 3000);
        // Notes at 3000 and 3000.5 are 0.5 ms apart and fall to one press, giving 2 hits; a note
        // at 3030 stays for a later press.
        EXPECT_EQ(screen->songHits, c.hitsAfterPress);
        EXPECT_EQ(screen->combo, c.combo);
        EXPECT_EQ(screen->songMisses, c.misses);
        // With the hurt note at 2999.5 the normal note scores first, then the hurt one resets the
        // combo: one rating on screen although the combo is 0.
        EXPECT_EQ(screen->comboGroup->length(), c.hitsAfterPress) << "one rating per counted hit";
        release(0);
    }
}

TEST_F(EditorPlayStateInputTest, AnEmptyPressMissesOnlyWithoutGhostTappingOrWithAnotherLaneHittable) {
    struct Case {
        bool ghostTapping;
        bool otherLaneNote;
        int misses;
    } cases[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}, {false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ghost " << c.ghostTapping << ", other lane " << c.otherLaneNote);
        ClientPrefs::ghostTapping = c.ghostTapping;
        // The other lane's note sits exactly at the press time, so it is hittable while lane 0 has
        // nothing to hit.
        auto screen = started(makeChart({{c.otherLaneNote ? std::vector<rt::Array>{{3000.0, 1}} : std::vector<rt::Array>{}}}));
        // Starting from a combo of 4 tells a reset to 0 apart from a combo that was left alone.
        screen->combo = 4;
        pressAt(0, 3000);
        EXPECT_EQ(screen->songMisses, c.misses);
        EXPECT_EQ(screen->combo, c.misses ? 0 : 4);
        if (c.misses) {
            EXPECT_DOUBLE_EQ(screen->vocals->getVolume(), 0);
        }
        release(0);
    }
}

TEST_F(EditorPlayStateInputTest, TheComboShowsThreeDigitsAndFourFromAThousand) {
    struct Case {
        int before;
        std::vector<std::string> digits;
    } cases[] = {{6, {"num0", "num0", "num7"}}, {999, {"num1", "num0", "num0", "num0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + 1);
        auto screen = started(makeChart({{{{3000.0, 0}}}}));
        // The press adds one: 6 becomes 7 and is padded to 0, 0, 7, while 999 becomes 1000 and
        // needs a fourth digit.
        screen->combo = c.before;
        pressAt(0, 3000);
        // The digits stand just before the receptors in the draw order.
        const int receptors = screen->indexOfBasic(screen->strumLineNotes);
        const int first = screen->indexOfBasic(screen->comboGroup) + 1;
        // Must stop the test on a mismatch, because the loop below indexes the expected digits by
        // this same count.
        ASSERT_EQ(receptors - first, static_cast<int>(c.digits.size()));
        for (int i = 0; i < receptors - first; ++i) {
            auto digit = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members[static_cast<std::size_t>(first + i)]);
            ASSERT_NE(digit, nullptr);
            ASSERT_NE(digit->graphic, nullptr);
            EXPECT_NE(digit->graphic->key.find(c.digits[static_cast<std::size_t>(i)]), std::string::npos)
                << digit->graphic->key;
        }
        release(0);
        // Faded out after two beats, the pop-up leaves the screen.
        framesUntil([&] { return screen->indexOfBasic(screen->strumLineNotes) == first; }, 200);
        // Once the digits are removed the receptors move back to the slot where the first digit
        // stood. Checking again after the wait makes a wait that ran out fail here.
        EXPECT_EQ(screen->indexOfBasic(screen->strumLineNotes), first);
        EXPECT_EQ(screen->comboGroup->length(), 0);
    }
}

TEST_F(EditorPlayStateInputTest, ReceptorsShowPressedConfirmAndStatic) {
    auto screen = started(makeChart({{{{3000.0, 1}}}}));
    auto empty = screen->playerStrums->members[0];
    auto lit = screen->playerStrums->members[1];
    // The chart's one note is in lane 1 and 500 ms away, so this press finds nothing to hit.
    pressAt(0, 2500);
    EXPECT_EQ(animOf(*empty), "pressed");
    release(0);
    EXPECT_EQ(animOf(*empty), "static");

    pressAt(1, 3000);
    EXPECT_EQ(animOf(*lit), "confirm");
    step(30);
    EXPECT_EQ(animOf(*lit), "confirm") << "a hit keeps the receptor lit until the key is let go";
    release(1);
    EXPECT_EQ(animOf(*lit), "static");
}

TEST_F(EditorPlayStateInputTest, RepeatsOfAHeldKeyHitNothing) {
    auto screen = started(makeChart({{{{3000.0, 0}, {3060.0, 0}}}}));
    pressAt(0, 3000);
    EXPECT_EQ(screen->songHits, 1);
    framesUntil([&] { return Conductor::songPosition >= 3050; });
    // Puts the track right on the second note, so a repeat wrongly taken for a press would hit it.
    flixel::FlxG::sound->music->setTime(3060);
    // Lane 0 has not been released since the first press; the second argument marks this event as
    // a key repeat.
    host_->keyDown(laneKey(0), true);
    step();
    EXPECT_EQ(screen->songHits, 1);
    EXPECT_EQ(screen->songMisses, 0);
}

TEST_F(EditorPlayStateInputTest, HeldLanesHitSustainPiecesWithoutCountingThem) {
    // A step is 150 ms: two steps of sustain make three pieces.
    auto screen = started(makeChart({{{{3000.0, 2, 300}}}}));
    pressAt(2, 3000);
    // With 150 ms steps the pieces stand at 3150, 3300 and 3450, so waiting past 3700 leaves time
    // for a dropped piece to show up in the counters.
    framesUntil([&] { return Conductor::songPosition > 3000 + 300 + 400; }, 200);
    EXPECT_EQ(screen->songHits, 1);
    EXPECT_EQ(screen->combo, 1);
    EXPECT_EQ(screen->songMisses, 0);
    release(2);
}

TEST_F(EditorPlayStateInputTest, ControllerModeReadsPressesFromTheControls) {
    // Has to be set before the screen is created, so that the screen runs in this mode from its
    // first frame.
    ClientPrefs::controllerMode = true;
    auto screen = started(makeChart({{{{3000.0, 3}}}}));
    auto receptor = screen->playerStrums->members[3];
    pressAt(3, 3000);
    EXPECT_EQ(screen->songHits, 1);
    EXPECT_EQ(animOf(*receptor), "confirm");
    release(3);
    EXPECT_EQ(animOf(*receptor), "static");
}

}  // namespace
