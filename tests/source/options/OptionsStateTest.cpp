/*
 * Drives the options screen with simulated key presses and checks what reaches the save, how the
 * selection moves and which page a name opens. The tests compare two states that can differ: the
 * live fields of ClientPrefs and the values last written to the save. The selected row is static,
 * so it carries over from one hub to the next within a test.
 */
#include "source/options/OptionsState.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/flixel/util/FlxSave.h"
#include "source/options/GameplaySettingsSubState.h"
#include "tests/source/options/OptionsFixture.h"

using namespace testsupport::key;
using flixel::FlxG;

namespace {

std::string_view currentScreen() { return rt::getClassName(rt::Value(std::static_pointer_cast<rt::Object>(FlxG::state()))); }

}  // namespace

class OptionsStateTest : public testsupport::OptionsFixture {};

TEST_F(OptionsStateTest, SavesOnEntryAndWhenAPageClosesButNotOnBack) {
    auto hub = openHub();
    EXPECT_EQ(saved("downScroll"), rt::Value(false));  // saved before any change

    press({kDown});  // "Gameplay"
    press({kEnter});
    auto page = std::dynamic_pointer_cast<options::GameplaySettingsSubState>(hub->subState);
    ASSERT_TRUE(page);
    step(5);
    press({kDown});
    press({kEnter});
    EXPECT_TRUE(ClientPrefs::downScroll);
    EXPECT_EQ(saved("downScroll"), rt::Value(false));  // the page itself never saves
    press({kEscape});
    EXPECT_EQ(hub->subState, nullptr);
    EXPECT_EQ(saved("downScroll"), rt::Value(true));

    // Set directly in memory after the page's closing save, so live value and save now differ.
    // Escape leaves the hub without writing, and loadPrefs after the restart therefore brings back
    // false.
    ClientPrefs::middleScroll = true;
    press({kEscape});
    EXPECT_EQ(saved("middleScroll"), rt::Value(false));
    framesUntil([] { return currentScreen() == "MainMenuState"; });
    EXPECT_EQ(currentScreen(), "MainMenuState");

    restart();
    ClientPrefs::loadPrefs();
    EXPECT_TRUE(ClientPrefs::downScroll);
    EXPECT_FALSE(ClientPrefs::middleScroll);
}

TEST_F(OptionsStateTest, SelectionWrapsAndSurvivesAnotherVisit) {
    auto hub = openHub();
    EXPECT_EQ(hub->options, (std::vector<std::string>{"Controls", "Gameplay"}));
    press({kUp});
    EXPECT_EQ(options::OptionsState::curSelected, 1);
    EXPECT_DOUBLE_EQ(hub->grpOptions->members[1]->alpha, 1);
    EXPECT_DOUBLE_EQ(hub->grpOptions->members[0]->alpha, 0.6);
    // A second hub must start on row 1, where the first one left off. With two rows, Down from 1
    // then wraps to 0.
    auto again = openHub();
    EXPECT_EQ(options::OptionsState::curSelected, 1);
    press({kDown});
    EXPECT_EQ(options::OptionsState::curSelected, 0);
}

TEST_F(OptionsStateTest, OpensTheUnlistedPagesByName) {
    auto hub = openHub();
    hub->openSelectedSubstate("Graphics");
    step();
    EXPECT_EQ(rt::getClassName(rt::Value(std::static_pointer_cast<rt::Object>(hub->subState))),
              "options.GraphicsSettingsSubState");
    // A name that matches no page must not stop the next call from switching screens.
    hub->openSelectedSubstate("Nothing");
    hub->openSelectedSubstate("Adjust Delay and Combo");
    framesUntil([] { return currentScreen() == "options.NoteOffsetState"; });
    EXPECT_EQ(currentScreen(), "options.NoteOffsetState");
}
