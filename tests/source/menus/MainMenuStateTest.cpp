/*
 * Exercises the main menu's layout, selection, exits and Friday evening award. The selected row is
 * static, so it carries over from one menu screen to the next and can be set before opening one.
 * The award depends on the clock, the award registry and the unlock map at the time the menu
 * opens, so those are prepared first and the pop-ups are counted among its members afterwards.
 */
#include "source/menus/MainMenuState.h"

#include <gtest/gtest.h>

#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "runtime/date/Date.h"
#include "source/overlays/AchievementObject.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;

class MainMenuStateTest : public testsupport::MenuFixture {
protected:
    void TearDown() override {
        // The clock override is global, so a date left in place would reach later tests.
        rt::Date::setNowOverride(std::nullopt);
        MenuFixture::TearDown();
    }
    static void at(const char* date) { rt::Date::setNowOverride(rt::Date::fromString(date)->getTime()); }
    static int popUps(const MainMenuState& menu) {
        int n = 0;
        for (const auto& m : menu.members)
            if (std::dynamic_pointer_cast<AchievementObject>(m)) ++n;
        return n;
    }
    // Same field order as the registry: name, description, tag, hidden. The tag is the key under
    // which the unlock is stored.
    static rt::Value eveningRow() {
        return rt::Value::array({rt::Value("Night Play"), rt::Value("Friday night"), rt::Value("tunekonight_play"),
                                 rt::Value(false)});
    }
};

TEST_F(MainMenuStateTest, RowsAndTheirPlaces) {
    auto menu = open<MainMenuState>();
    ASSERT_EQ(menu->optionShit, (std::vector<std::string>{"story_mode", "freeplay", "options"}));
    ASSERT_EQ(menu->menuItems->members.size(), 3u);
    const double xs[] = {299.4, 569.8, 716.5}, ys[] = {34.95, 193.75, 393};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(menu->menuItems->members[i]->x, xs[i]);
        EXPECT_DOUBLE_EQ(menu->menuItems->members[i]->y, ys[i]);
    }
    EXPECT_EQ(menu->menuItems->members[0]->animation->curAnim()->name, "selected");
    // New sprites draw to the default cameras, so the menu must leave its game camera as the only
    // default.
    EXPECT_EQ(flixel::FlxG::cameras->defaults, (std::vector<flixel::FlxCameraRef>{menu->camGame}));
    EXPECT_EQ(rt::getStatic(rt::resolveClass("MainMenuState"), "vexorEngineVersion"), rt::Value("0.1.0"));
}

// Up and down wrap; a wheel step and a key in one frame move twice; the row survives the screen.
TEST_F(MainMenuStateTest, SelectionWrapsAndIsKept) {
    auto menu = open<MainMenuState>();
    // Starts on row 0 of three: up wraps to 2, down wraps back to 0, then 1, 2 and 0 again.
    struct Case {
        int key;
        int after;
    } cases[] = {{UP, 2}, {DOWN, 0}, {DOWN, 1}, {DOWN, 2}, {DOWN, 0}};
    for (const Case& c : cases) {
        press({c.key});
        EXPECT_EQ(MainMenuState::curSelected, c.after);
        EXPECT_EQ(menu->menuItems->members[c.after]->animation->curAnim()->name, "selected");
    }
    // The wheel step and the key below are read in the same frame: 0 goes to 1 for one and to 2
    // for the other.
    wheel(-1);
    press({DOWN});
    EXPECT_EQ(MainMenuState::curSelected, 2);
    // A new screen object, so the row can only have come from the static.
    auto again = open<MainMenuState>();
    EXPECT_EQ(again->menuItems->members[2]->animation->curAnim()->name, "selected");
}

// Accept flickers the row for a second, then opens its screen; later presses do nothing.
TEST_F(MainMenuStateTest, AcceptOpensTheRowsScreen) {
    struct Case {
        int row;
        const char* screen;
    } cases[] = {{0, "StoryMenuState"}, {1, "FreeplayState"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        MainMenuState::curSelected = c.row;
        auto menu = open<MainMenuState>();
        press({ENTER});
        EXPECT_TRUE(menu->selectedSomethin);
        // Escape comes while the accepted row flickers. It must not divert the exit to the title
        // screen, as the choice has already been made.
        press({ESCAPE});
        // With the two presses this makes about 52 frames, or 0.87 s, still inside the one-second
        // flicker.
        step(50);
        EXPECT_EQ(screenName(), "MainMenuState");
        EXPECT_TRUE(stepUntilScreen(c.screen, 120));
    }
}

TEST_F(MainMenuStateTest, BackLeadsToTheTitleAndOptionsLeadsToTheHub) {
    MainMenuState::curSelected = 2;
    auto menu = open<MainMenuState>();
    testsupport::LogCapture log;
    press({ENTER});
    EXPECT_TRUE(stepUntilScreen("options.OptionsState", 120));
    EXPECT_EQ(log.count("the options hub"), 0);

    open<MainMenuState>();
    TitleState::initialized = true;
    FlashingState::leftState = true;
    press({ESCAPE});
    EXPECT_TRUE(stepUntilScreen("TitleState", 120));
}

// Friday from 18:00: the award is granted once, by its registry row; with no row nothing happens.
TEST_F(MainMenuStateTest, FridayEveningAward) {
    // 1 January 2027 is a Friday. The pair 17:59 and 18:00 pins the start of the evening, with
    // 18:00 itself included; the Saturday row shows that the hour alone is not enough.
    struct Case {
        const char* name;
        const char* date;
        bool row;
        bool unlockedBefore;
        int popUps;
    } cases[] = {
        {"no registry row", "2027-01-01 19:00", false, false, 0},
        {"granted", "2027-01-01 18:00", true, false, 1},
        {"already unlocked", "2027-01-01 20:00", true, true, 0},
        {"Friday afternoon", "2027-01-01 17:59", true, false, 0},
        {"Saturday evening", "2027-01-02 19:00", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Achievements::reset();
        // Emptied after the reset, so the only row present is the one a case adds itself, and the
        // first case really has none.
        Achievements::achievementsStuff->clear();
        // The saved map is replaced as well, or an unlock from an earlier case would still be
        // found in the save.
        flixel::FlxG::save->data->set("achievementsMap", rt::Value::map());
        if (c.row) Achievements::achievementsStuff->push_back(eveningRow());
        if (c.unlockedBefore) {
            Achievements::achievementsMap->set("tunekonight_play", rt::Value(true));
            // Saved as well as set, so the award counts as unlocked both in memory and in the save
            // data before the menu opens.
            ClientPrefs::saveSettings();
        }
        at(c.date);
        auto menu = open<MainMenuState>();
        EXPECT_EQ(popUps(*menu), c.popUps);
        // Unlocked needs a row plus either an earlier unlock or a pop-up now. At 17:59 there is a
        // row but neither of those, so false is expected; at 18:00 the pop-up makes it true.
        EXPECT_EQ(Achievements::isAchievementUnlocked("tunekonight_play"), c.row && (c.unlockedBefore || c.popUps));
        auto saved = flixel::FlxG::save->data->get("achievementsMap");
        // The grant must reach the save too, not just the map in memory. `isMap` is tested first
        // because `asMap` is only meaningful on a map.
        EXPECT_EQ(saved.isMap() && saved.asMap()->has("tunekonight_play"), c.row && (c.unlockedBefore || c.popUps));
    }
}

}  // namespace
