/*
 * Opens the overlay for gameplay modifiers and changes its two rows, scroll type and scroll speed,
 * with simulated keys. The values live in the map ClientPrefs::gameplaySettings, which the rows
 * read and write, and leaving with Escape puts that map into the save. The type decides the
 * speed's upper bound and how its text looks, so changing one row can change the other. Values
 * that a test sets beforehand have to be in the map before the overlay opens.
 */
#include "source/overlays/GameplayChangersSubstate.h"

#include <gtest/gtest.h>

#include "platform/flixel/util/FlxSave.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;

class GameplayChangersSubstateTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        screen = std::make_shared<testsupport::BeatProbe>();
        showAtOnce(screen);
    }
    std::shared_ptr<GameplayChangersSubstate> openOverlay() {
        auto overlay = std::make_shared<GameplayChangersSubstate>();
        screen->openSubState(overlay);
        step(6);  // past the frames in which only up, down and back work
        return overlay;
    }
    static rt::Value setting(const char* key) { return ClientPrefs::gameplaySettings->get(key); }
    // The row has to exist, since the result of the lookup is used without a check.
    std::string shown(GameplayChangersSubstate& o, const char* row) { return o.getOptionByName(row)->getText().toString(); }
    std::shared_ptr<testsupport::BeatProbe> screen;
};

TEST_F(GameplayChangersSubstateTest, RowsAndTheirValueTexts) {
    auto o = openOverlay();
    ASSERT_EQ(o->optionsArray.size(), 2u);
    EXPECT_EQ(o->optionsArray[0]->name, "Scroll Type");
    EXPECT_EQ(shown(*o, "Scroll Type"), "multiplicative");
    EXPECT_EQ(shown(*o, "Scroll Speed"), "1X");
    // The selection starts at 0, so Up goes round to 1, the last of two rows.
    press({UP});  // wraps to the last row
    EXPECT_EQ(o->curSelected, 1);
}

// The speed's bounds follow the scroll type; each press steps 0.05.
TEST_F(GameplayChangersSubstateTest, ScrollSpeedSteps) {
    struct Case {
        const char* name;
        const char* type;
        double speed;
        int key;
        double after;
        const char* text;
    } cases[] = {
        {"up to 3", "multiplicative", 2.95, RIGHT, 3, "3X"},
        {"stays at 3", "multiplicative", 3, RIGHT, 3, "3X"},
        {"stays at 0.35", "multiplicative", 0.35, LEFT, 0.35, "0.35X"},
        {"constant goes past 3", "constant", 3, RIGHT, 3.05, "3.05"},
        {"constant stops at 6", "constant", 6, RIGHT, 6, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under "multiplicative" the speed stops at 3 and the text ends in X; under "constant" it
        // may go on to 6 and the X is dropped.
        ClientPrefs::gameplaySettings->set("scrolltype", rt::Value(c.type));
        ClientPrefs::gameplaySettings->set("scrollspeed", rt::Value(c.speed));
        auto o = openOverlay();
        press({DOWN});
        press({c.key});
        EXPECT_NEAR(rt::toNumber(setting("scrollspeed")), c.after, 1e-9);
        EXPECT_EQ(shown(*o, "Scroll Speed"), c.text);
        // Closes the overlay so that the next case opens a fresh one, built from its own type and
        // speed.
        press({ESCAPE});
        step();
    }
}

TEST_F(GameplayChangersSubstateTest, ScrollTypeSwitchRefitsTheSpeed) {
    ClientPrefs::gameplaySettings->set("scrollspeed", rt::Value(4.5));
    auto o = openOverlay();
    // The upper bound rises to 6, so 4.5 still fits and only its text changes. Going back to
    // "multiplicative" lowers the bound to 3 and pulls the speed down with it.
    press({RIGHT});
    EXPECT_EQ(setting("scrolltype"), rt::Value("constant"));
    EXPECT_EQ(shown(*o, "Scroll Speed"), "4.5");
    keyDown(LEFT);  // held: a string row changes once per press
    // A full second of holding would show any repeat as a further change of the type.
    step(60);
    keyUp(LEFT);
    step();
    EXPECT_EQ(setting("scrolltype"), rt::Value("multiplicative"));
    EXPECT_DOUBLE_EQ(rt::toNumber(setting("scrollspeed")), 3);
    EXPECT_EQ(shown(*o, "Scroll Speed"), "3X");
}

// The press steps once; after half a second the value runs at 2 per second in 0.05 steps.
TEST_F(GameplayChangersSubstateTest, HeldRightRunsAfterHalfASecond) {
    auto o = openOverlay();
    press({DOWN});
    keyDown(RIGHT);
    step();
    EXPECT_DOUBLE_EQ(rt::toNumber(setting("scrollspeed")), 1.05);
    // With the frame before it this makes 30 frames, or 0.5 s, so the value has not started to run
    // yet.
    step(29);
    EXPECT_DOUBLE_EQ(rt::toNumber(setting("scrollspeed")), 1.05);
    step(30);
    const double v = rt::toNumber(setting("scrollspeed"));
    // Half a second at 2 per second adds 1 to 1.05. The tolerance is just over one step, because
    // the exact frame on which the run starts may move the result by 0.05.
    EXPECT_NEAR(v, 2.05, 0.06);
    // Multiplying by 20 turns steps of 0.05 into whole numbers, for example 2.05 * 20 = 41.
    EXPECT_NEAR(v * 20, std::round(v * 20), 1e-6);  // whole steps of 0.05
    keyUp(RIGHT);
    step();
    // Letting go clears the hold time, so the next press has to wait its own half second before it
    // runs.
    EXPECT_DOUBLE_EQ(o->holdTime, 0);
}

TEST_F(GameplayChangersSubstateTest, ResetAndBackSave) {
    ClientPrefs::gameplaySettings->set("scrolltype", rt::Value("constant"));
    ClientPrefs::gameplaySettings->set("scrollspeed", rt::Value(5));
    auto o = openOverlay();
    // R puts back every row, not just the selected one: the type row is selected here, yet the
    // speed goes from 5 to 1 as well.
    press({R});
    EXPECT_EQ(setting("scrolltype"), rt::Value("multiplicative"));
    EXPECT_EQ(setting("scrollspeed"), rt::Value(1));
    EXPECT_EQ(shown(*o, "Scroll Speed"), "1X");
    press({ENTER});  // no on/off row: nothing happens
    press({ESCAPE});
    step();
    EXPECT_EQ(screen->subState, nullptr);
    // Reads the save rather than the live map, so it shows that leaving the overlay wrote the
    // values.
    auto saved = flixel::FlxG::save->data->get("gameplaySettings");
    ASSERT_TRUE(saved.isMap());
    EXPECT_EQ(saved.asMap()->get("scrolltype"), rt::Value("multiplicative"));
}

TEST_F(GameplayChangersSubstateTest, OptionRowsByName) {
    struct Case {
        const char* type;
        const char* normalised;
        rt::Value created;
    } cases[] = {{"bool", "bool", rt::Value(false)},
                 {"percent", "percent", rt::Value(1)},
                 {" Integer ", "int", rt::Value("null variable value")},
                 {"str", "string", rt::Value("null variable value")},
                 {"whatever", "bool", rt::Value("null variable value")}};
    // The starting value is chosen by the type as it was given, before it is tidied up. So "
    // Integer " becomes "int" but its setting gets the placeholder text, and "whatever" ends up as
    // "bool" without getting false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each type gets its own key, so a row never finds a value that an earlier case has
        // created.
        const std::string key = std::string("k_") + c.type;
        const rt::Value args[] = {rt::Value("Row"), rt::Value(key), rt::Value(c.type)};
        auto made = rt::createInstance("GameplayOption", args);
        ASSERT_TRUE(made.ok());
        auto row = made.value.asObjectOf<GameplayOption>();
        EXPECT_EQ(ClientPrefs::gameplaySettings->get(key), c.created);
        EXPECT_EQ(row->get_type(), c.normalised);
    }
}

}  // namespace
