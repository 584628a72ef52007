/*
 * Exercises the offset screen's two modes: placing the rating and combo numbers by mouse or keys,
 * and setting the note delay with a bar and a beat. Enter switches modes, and the reset key clears
 * only the values of the mode in view. Results land in ClientPrefs::comboOffset and
 * ClientPrefs::noteOffset, which are read when a screen opens, so tests set them beforehand.
 */
#include "source/options/NoteOffsetState.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/objects/BGSprite.h"
#include "tests/source/options/OptionsFixture.h"

using namespace testsupport::key;
using backend::InputEventKind;
using flixel::FlxG;
using options::NoteOffsetState;

namespace {

// Order is rating x, rating y, numbers x, numbers y. The y values grow upwards, so dragging down
// by 20 pixels stores -20.
std::vector<int> comboOffset() {
    std::vector<int> out;
    for (const rt::Value& v : *ClientPrefs::comboOffset) out.push_back(v.asInt());
    return out;
}

}  // namespace

class NoteOffsetStateTest : public testsupport::OptionsFixture {
protected:
    std::shared_ptr<NoteOffsetState> open() {
        auto screen = std::make_shared<NoteOffsetState>();
        showAtOnce(screen);
        return screen;
    }
    // Drags from the middle of [object] (or 2 pixels inside its top left corner) by ([dx], [dy])
    // with the left button.
    void drag(const flixel::FlxObject& object, double dx, double dy, bool fromCorner = false) {
        // The start point is fixed before any event is sent, since the object moves during the
        // drag. Each event gets its own frame so that the screen sees the press, the movement and
        // the release one after another.
        const double x = fromCorner ? object.x + 2 : object.x + object.width / 2;
        const double y = fromCorner ? object.y + 2 : object.y + object.height / 2;
        mouse(InputEventKind::MouseMove, x, y);
        step();
        mouse(InputEventKind::MouseDown);
        step();
        mouse(InputEventKind::MouseMove, x + dx, y + dy);
        step();
        mouse(InputEventKind::MouseUp);
        step();
    }
};

TEST_F(NoteOffsetStateTest, DraggingMovesTheRatingOrTheNumbers) {
    auto screen = open();
    EXPECT_DOUBLE_EQ(screen->rating->x, 408);
    EXPECT_DOUBLE_EQ(screen->comboNums->x, 358);
    drag(*screen->rating, 30, 20);
    EXPECT_EQ(comboOffset(), (std::vector<int>{30, -20, 0, 0}));
    EXPECT_DOUBLE_EQ(screen->rating->x, 438);
    EXPECT_EQ(screen->dumbTexts->members[1]->text.get(), "[30, -20]");
    drag(*screen->comboNums, -5, -12);
    EXPECT_EQ(comboOffset(), (std::vector<int>{30, -20, -5, 12}));
    // Where both lie under the pointer the numbers are taken.
    screen->comboNums->x = screen->rating->x;
    screen->comboNums->y = screen->rating->y;
    // Both objects now share a top left corner, so a grab 2 pixels inside it hits both. The
    // numbers go from -5 to -5 + 4 = -1 and the rating stays at 30.
    drag(*screen->rating, 4, 0, true);
    EXPECT_EQ(comboOffset(), (std::vector<int>{30, -20, -1, 12}));
    EXPECT_TRUE(screen->holdingObjectType.isNull());
}

TEST_F(NoteOffsetStateTest, ComboKeysStepByOneOrTenWithShift) {
    auto screen = open();
    // Shift makes W move the numbers up by 10; the plain Left after it moves the rating by 1.
    press({kShift, kW});
    press({kLeft});
    EXPECT_EQ(comboOffset(), (std::vector<int>{-1, 0, 0, 10}));
    EXPECT_EQ(screen->dumbTexts->members[3]->text.get(), "[0, 10]");
    ClientPrefs::noteOffset = 40;
    press({kR});
    EXPECT_EQ(comboOffset(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ClientPrefs::noteOffset, 40);
}

TEST_F(NoteOffsetStateTest, DelayModeStepsHoldsLimitsAndResets) {
    ClientPrefs::noteOffset = 700;
    auto screen = open();
    EXPECT_EQ(screen->timeTxt->text.get(), "Current offset: 700 ms");
    press({kEnter});
    EXPECT_FALSE(screen->onComboMenu);
    EXPECT_TRUE(screen->timeBar->visible);
    EXPECT_FALSE(screen->rating->visible);
    // Starting from 700, above the limit, any step brings the value back to 500.
    press({kRight});
    EXPECT_EQ(ClientPrefs::noteOffset, 500);

    // Distinct values show that resetting the delay leaves the combo offsets alone.
    ClientPrefs::comboOffset = std::make_shared<rt::Array>(rt::Array{1, 2, 3, 4});
    press({kR});
    EXPECT_EQ(ClientPrefs::noteOffset, 0);
    EXPECT_EQ(comboOffset(), (std::vector<int>{1, 2, 3, 4}));

    press({kRight});
    EXPECT_EQ(ClientPrefs::noteOffset, 1);
    press({kR});
    // 90 frames are 1.5 s: one step at the press, then 1 s of repeating at 100 ms a second, giving
    // about 101.
    hold(kRight, 90);  // one step, then 100 ms a second after half a second
    EXPECT_NEAR(ClientPrefs::noteOffset, 101, 2);
    EXPECT_NEAR(screen->timeBar->getValue(), screen->barPercent, 1e-9);

    // A fractional bar position is stored rounded, 12.5 as 13, while the label drops the fraction
    // and shows 12.
    screen->barPercent = 12.5;
    screen->updateNoteDelay();
    EXPECT_EQ(ClientPrefs::noteOffset, 13);
    EXPECT_EQ(screen->timeTxt->text.get(), "Current offset: 12 ms");
}

TEST_F(NoteOffsetStateTest, SwitchingModesEndsAHeldDirection) {
    auto screen = open();
    press({kEnter});
    keyDown(kRight);
    step(60);
    // One second held gives 1 + 0.5 × 100, about 51, so the repeat is surely running before the
    // mode changes.
    EXPECT_GT(ClientPrefs::noteOffset, 40);
    press({kEnter});  // to the combo mode with right still held
    const int held = ClientPrefs::noteOffset;
    // The release happens in combo mode. If the hold survived the switch, the delay would keep
    // climbing during the 60 frames after returning.
    keyUp(kRight);
    step();
    press({kEnter});
    step(60);
    EXPECT_EQ(ClientPrefs::noteOffset, held);
    EXPECT_DOUBLE_EQ(screen->holdTime, 0);
}

TEST_F(NoteOffsetStateTest, LowQualityLeavesOutTheDecorativeProps) {
    for (bool low : {false, true}) {
        ClientPrefs::lowQuality = low;
        auto screen = open();
        int props = 0;
        for (const auto& m : screen->members) props += std::dynamic_pointer_cast<BGSprite>(m) ? 1 : 0;
        // Three of the five props are decorative; the other two stay in low quality.
        EXPECT_EQ(props, low ? 2 : 5);
    }
}

TEST_F(NoteOffsetStateTest, BackReturnsToANewHub) {
    open();
    press({kEscape});
    EXPECT_FALSE(FlxG::mouse->visible);
    // The state change is not immediate, so frames run until the hub is the current state.
    framesUntil([] { return std::dynamic_pointer_cast<options::OptionsState>(FlxG::state()) != nullptr; });
    EXPECT_TRUE(std::dynamic_pointer_cast<options::OptionsState>(FlxG::state()));
}

TEST_F(NoteOffsetStateTest, TheBeatBumpComesLaterAsTheOffsetGrows) {
    // 128 BPM: a beat is 468.75 ms and the bump comes on beat 2.
    struct Case {
        int offsetMs;
        double songMs;
        bool bumped;
    };
    // Beat 2 starts at 937.5 ms. With no offset, 940 is just past it; with 500 the screen counts
    // 940 - 500 = 440, still in beat 0, and needs 1440 to reach the same point.
    const Case cases[] = {{0, 940, true}, {500, 940, false}, {500, 1440, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetMs);
        ClientPrefs::noteOffset = c.offsetMs;
        auto screen = open();
        // The song clock is driven by hand here, not by the music track.
        FlxG::sound->music = nullptr;
        // A first stop 400 ms earlier lies before beat 2, so in the bumping cases the beat is
        // crossed by the second call and the zoom and text are checked right after it.
        at(c.songMs - 400);
        at(c.songMs);
        EXPECT_EQ(FlxG::camera()->zoom > 1.1, c.bumped);
        EXPECT_EQ(screen->beatText->alpha > 0.9, c.bumped);
    }
}
