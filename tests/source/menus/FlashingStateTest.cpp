/*
 * Drives the flashing-lights warning through its layout, its two answers and its use by name
 * through reflection. `open` switches to the screen without transitions, key presses answer it,
 * and the tests then follow the preference, the save data and the change to the title screen. The
 * static `leftState` marks the warning as answered and outlives a screen, so it has to be false
 * before a test that expects an answer to count.
 */
#include "source/menus/FlashingState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/flixel/effects/FlxFlicker.h"
#include "source/shell/ClientPrefs.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/BeatFixture.h"

using flixel::FlxG;
using flixel::FlxTransitionableState;

namespace {

constexpr int kEnter = 13, kEscape = 27;

class FlashingStateTest : public testsupport::BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        FlashingState::leftState = false;
        PlayerSettings::init();
    }
    void TearDown() override {
        FlashingState::leftState = false;
        BeatFixture::TearDown();
    }
    // The warning as the title screen opens it: both skip flags set, switched to at once.
    std::shared_ptr<FlashingState> open() {
        // The skip flags must be set before the switch, which reads them; the one step then makes
        // the new screen current.
        auto screen = std::make_shared<FlashingState>();
        FlxTransitionableState::skipNextTransIn = true;
        FlxTransitionableState::skipNextTransOut = true;
        MusicBeatState::switchState(screen);
        step();
        return screen;
    }
    // Presses [codes] together for one frame.
    void press(std::initializer_list<int> codes) {
        // Keys go down before the step so that one frame sees them all, and their release is seen
        // only by the next frame.
        for (int c : codes) keyDown(c);
        step();
        for (int c : codes) keyUp(c);
    }
    static bool titleIsCurrent() { return rt::getClassName(rt::Value(std::static_pointer_cast<rt::Object>(FlxG::state()))) == "TitleState"; }
};

}  // namespace

TEST_F(FlashingStateTest, ShowsTheWarningCentredWithoutAFade) {
    auto screen = open();
    EXPECT_EQ(FlxG::state(), screen);
    // No substate means that no transition is running, and the two flags below have been spent by
    // the switch.
    EXPECT_EQ(screen->subState, nullptr);
    EXPECT_FALSE(FlxTransitionableState::skipNextTransIn);
    EXPECT_FALSE(FlxTransitionableState::skipNextTransOut);
    ASSERT_EQ(screen->members.size(), 2u);
    // The text is the last member, so it draws over the other one.
    EXPECT_EQ(screen->members[1], screen->warnText);
    const auto& text = *screen->warnText;
    EXPECT_EQ(std::strlen(FlashingState::kWarning), 183u);
    EXPECT_EQ(text.text.get(), FlashingState::kWarning);
    EXPECT_EQ(text.font.get(), "VCR OSD Mono");
    EXPECT_EQ(text.size.get(), 32);
    EXPECT_EQ(text.alignment.get(), "center");
    // A field as wide as the screen, at x 0 with centred alignment, centres the text across. Down
    // the screen the measured height decides: a text 200 high would sit at (720 - 200) / 2 = 260.
    EXPECT_DOUBLE_EQ(text.fieldWidth.get(), 1280);
    EXPECT_DOUBLE_EQ(text.x.get(), 0);
    EXPECT_DOUBLE_EQ(text.y.get(), (720 - text.height) / 2);
}

// Accept alone turns flashing lights off and saves; back (also with accept) changes nothing.
// Either ends in a title screen switched to at once: 1.5 s after accept, 1 s after back.
TEST_F(FlashingStateTest, AnswersOnce) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool flashingAfter;
        int framesToTitle;
    } cases[] = {
        {"accept", {kEnter}, false, 91},
        {"back", {kEscape}, true, 61},
        {"both count as back", {kEnter, kEscape}, true, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so each starts from an erased save, a restart and a
        // cleared `leftState`; otherwise the first case's saved answer would reach the next.
        FlxG::save->erase();
        restart();
        PlayerSettings::init();
        FlashingState::leftState = false;
        auto screen = open();
        for (int k : c.keys) keyDown(k);
        step();
        for (int k : c.keys) keyUp(k);
        EXPECT_TRUE(FlashingState::leftState);
        EXPECT_EQ(ClientPrefs::flashing, c.flashingAfter);
        // The key's presence is tested, not its value: back must leave no entry at all.
        const bool saved = FlxG::save->data->has("flashing");
        EXPECT_EQ(saved, !c.flashingAfter);
        if (!c.flashingAfter) {
            EXPECT_TRUE(std::filesystem::exists(FlxG::save->getFilePath()));
            EXPECT_TRUE(flixel::FlxFlicker::isFlickering(screen->warnText));
        }
        // A second answer during the way out changes nothing.
        press({c.flashingAfter ? kEnter : kEscape});
        EXPECT_EQ(ClientPrefs::flashing, c.flashingAfter);
        // The 2 stands for the frames already run since the answer: the one that read it and the
        // one for the second press. At 60 frames a second, 1.5 s is 90 frames and 1 s is 60, each
        // plus one for the switch.
        const int frames = 2 + framesUntil([] { return titleIsCurrent(); });
        EXPECT_NEAR(frames, c.framesToTitle, 3);
        EXPECT_TRUE(titleIsCurrent());
        // The way out shows which answer won: back fades the text to alpha 0, while accept ends
        // its flicker with the text hidden.
        if (c.flashingAfter) {
            EXPECT_DOUBLE_EQ(screen->warnText->alpha.get(), 0);
        } else {
            EXPECT_FALSE(screen->warnText->visible.get());
        }
        // The title screen opens without a fade-in; a beat-aware one spends the flag.
        EXPECT_EQ(FlxG::state()->subState, nullptr);
        EXPECT_FALSE(FlxTransitionableState::skipNextTransIn);
        if (MusicBeatState::getState()) {
            EXPECT_FALSE(FlxTransitionableState::skipNextTransOut);
        }
        // Cleared by hand, since a title screen that is not beat-aware leaves it set and the
        // static would carry over.
        FlxTransitionableState::skipNextTransOut = false;
    }
}

TEST_F(FlashingStateTest, AnAnsweredWarningIgnoresPresses) {
    FlashingState::leftState = true;
    auto screen = open();
    press({kEnter});
    // Two seconds, longer than either way out, so an answer wrongly taken would have changed the
    // screen by now.
    step(120);
    EXPECT_EQ(FlxG::state(), screen);
    EXPECT_TRUE(ClientPrefs::flashing);
    EXPECT_FALSE(FlxG::save->data->has("flashing"));
}

TEST_F(FlashingStateTest, ReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("FlashingState");
    ASSERT_NE(cls, nullptr);
    // The write by name must land in the same static that C++ code reads, as the next check
    // confirms.
    EXPECT_TRUE(rt::setStatic(cls, "leftState", rt::Value(true)));
    EXPECT_TRUE(FlashingState::leftState);
    auto made = rt::createInstance(cls, {});
    ASSERT_TRUE(made.ok());
    EXPECT_TRUE(rt::isOfType(made.value, rt::resolveClass("MusicBeatState")));
    // The text does not exist until the screen is switched to, so a script that reads it earlier
    // gets null.
    EXPECT_TRUE(rt::getField(made.value, "warnText").isNull());
    auto screen = made.value.asObjectOf<FlashingState>();
    // With the outgoing transition skipped, a single step is enough to complete the switch.
    FlxTransitionableState::skipNextTransOut = true;
    FlxG::switchState(screen);
    step();
    EXPECT_EQ(rt::getField(made.value, "warnText").asObject(), screen->warnText);
}
