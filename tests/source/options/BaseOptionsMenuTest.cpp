/*
 * Drives option pages with simulated key presses and checks the settings, row texts and page
 * sprites that result. A small mixed page covers stepping, limits, wrapping and reset, while the
 * gameplay and graphics pages cover input delay, key repeat and settings that take effect at once.
 * Values go through ClientPrefs statics, so each test sets the ones it needs before the page is
 * built.
 */
#include "source/options/BaseOptionsMenu.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "source/options/GameplaySettingsSubState.h"
#include "source/options/GraphicsSettingsSubState.h"
#include "tests/source/options/OptionsFixture.h"

using namespace testsupport::key;
using flixel::FlxG;
using options::Option;
using options::OptionRef;

namespace {

// A page of one row of each numeric and choice kind, counting every onChange.
class MixedPage : public options::BaseOptionsMenu {
public:
    // The deferred base constructor leaves the page unbuilt, so the rows can be added first and
    // buildPage called once they are all in place.
    MixedPage() : BaseOptionsMenu(Deferred{}) {
        auto volume = std::make_shared<Option>("Hit Sound Volume", "", "hitsoundVolume", "percent", 0);
        auto offset = std::make_shared<Option>("Rating Offset", "", "ratingOffset", "int", 0);
        offset->minValue = -30;
        offset->maxValue = 30;
        auto choices = std::make_shared<rt::Array>(rt::Array{"Time Left", "Time Elapsed", "Disabled"});
        auto bar = std::make_shared<Option>("Time Bar", "", "timeBarType", "string", "Time Left", choices);
        auto downScroll = std::make_shared<Option>("Downscroll", "", "downScroll", "bool", false);
        for (const OptionRef& row : {volume, offset, bar, downScroll}) {
            // The callback holds a bare pointer to the page, so it must not run after the page is
            // gone.
            row->onChange = [this] { ++changes; };
            addOption(row);
        }
        // Names a setting that does not exist, so the row stays unbound and addOption must drop
        // it.
        addOption(std::make_shared<Option>("Nothing", "", "noSuchSetting"));
        buildPage();
    }
    int changes = 0;
};

}  // namespace

class BaseOptionsMenuTest : public testsupport::OptionsFixture {};

TEST_F(BaseOptionsMenuTest, StepsTextsWrapsAndResetsEveryRow) {
    // All four start away from their row defaults, so the reset at the end has something visible
    // to undo. The offset also starts on its minimum of -30.
    ClientPrefs::hitsoundVolume = 0.5;
    ClientPrefs::ratingOffset = -30;
    ClientPrefs::timeBarType = "Disabled";
    ClientPrefs::downScroll = true;
    auto page = openPage(std::make_shared<MixedPage>());
    ASSERT_EQ(page->optionsArray.size(), 4u);  // the unbound row is left out
    EXPECT_EQ(page->optionsArray[0]->get_text(), rt::Value("50%"));

    press({kRight});
    EXPECT_DOUBLE_EQ(ClientPrefs::hitsoundVolume, 0.51);
    EXPECT_EQ(page->optionsArray[0]->get_text(), rt::Value("51%"));

    press({kDown});
    press({kLeft});  // at its minimum: stays, still changes
    EXPECT_EQ(ClientPrefs::ratingOffset, -30);
    EXPECT_EQ(page->changes, 2);

    press({kDown});
    press({kRight});  // the last choice wraps to the first
    EXPECT_EQ(ClientPrefs::timeBarType, "Time Left");
    EXPECT_EQ(page->optionsArray[2]->curOption, 0);

    // From row 2 the first press reaches row 3, the last, and the second goes round to row 0.
    press({kDown});
    press({kDown});  // wraps to the first row
    EXPECT_EQ(page->curSelected, 0);
    press({kUp});
    EXPECT_EQ(page->curSelected, 3);

    // Reset acts on every row, not just the selected one, and calls each row's onChange once:
    // three earlier steps plus four resets make 7.
    press({kR});
    EXPECT_DOUBLE_EQ(ClientPrefs::hitsoundVolume, 0);
    EXPECT_EQ(ClientPrefs::ratingOffset, 0);
    EXPECT_EQ(ClientPrefs::timeBarType, "Time Left");
    EXPECT_FALSE(ClientPrefs::downScroll);
    EXPECT_EQ(page->changes, 3 + 4);
    EXPECT_EQ(page->optionsArray[0]->get_text(), rt::Value("0%"));
    // Checkboxes are numbered apart from rows: Downscroll is row 3 but, as the only boolean row,
    // owns checkbox 0.
    EXPECT_FALSE(page->checkboxGroup->members[0]->daValue);
}

TEST_F(BaseOptionsMenuTest, IgnoresValueKeysForFiveFramesButMovesAtOnce) {
    auto hub = openHub();
    auto page = std::make_shared<options::GameplaySettingsSubState>();
    // Opened by hand because openPage would step past the very frames under test.
    hub->openSubState(page);
    step();
    // Falls inside the ignored frames, so the first row keeps its value, while the Down press that
    // follows already moves the selection.
    press({kEnter});
    EXPECT_FALSE(ClientPrefs::controllerMode);
    press({kDown});
    EXPECT_EQ(page->curSelected, 1);
    step(5);
    press({kEnter});
    EXPECT_TRUE(ClientPrefs::downScroll);
    EXPECT_TRUE(page->checkboxGroup->members[1]->daValue);
}

TEST_F(BaseOptionsMenuTest, FramerateRowRepeatsAfterHalfASecondAndAppliesTheRates) {
    auto page = openPage(std::make_shared<options::GraphicsSettingsSubState>());
    ASSERT_EQ(ClientPrefs::framerate, 60);
    press({kUp});  // wraps to "Framerate"
    ASSERT_EQ(page->curOption->name, "Framerate");

    // The key is held across several step calls, which press cannot do as it releases after one
    // frame.
    keyDown(kRight);
    step();
    EXPECT_EQ(ClientPrefs::framerate, 61);  // the press steps at once
    // With the frame before, 30 frames at 60 per second make 0.5 s, and the repeat starts only
    // beyond that.
    step(29);                               // held just half a second: no repeat yet
    EXPECT_EQ(ClientPrefs::framerate, 61);
    // 61 + 50 = 111; the tolerance allows for where the repeat begins within a frame.
    step(60);  // one more second at 50 per second
    EXPECT_NEAR(ClientPrefs::framerate, 111, 2);
    EXPECT_EQ(FlxG::getUpdateFramerate(), ClientPrefs::framerate);
    EXPECT_EQ(FlxG::getDrawFramerate(), ClientPrefs::framerate);
    // Four more seconds would add about 200 and pass 240, so this shows the value stopping at the
    // row's maximum.
    step(240);
    keyUp(kRight);
    step();
    EXPECT_EQ(ClientPrefs::framerate, 240);
    EXPECT_EQ(page->curOption->get_text(), rt::Value("240 FPS"));
    EXPECT_DOUBLE_EQ(page->holdTime, 0);

    press({kR});  // lowering back to 60
    EXPECT_EQ(ClientPrefs::framerate, 60);
    EXPECT_EQ(FlxG::getUpdateFramerate(), 60);
    EXPECT_EQ(FlxG::getDrawFramerate(), 60);
}

TEST_F(BaseOptionsMenuTest, GraphicsPageShowsItsPreviewAndSwitchesAntialiasing) {
    auto page = openPage(std::make_shared<options::GraphicsSettingsSubState>());
    ASSERT_TRUE(page->boyfriend);
    // Position in members is draw order: the background is member 0 and the preview comes right
    // after it, beneath the later members.
    EXPECT_EQ(page->members[1], page->boyfriend);
    EXPECT_FALSE(page->boyfriend->visible);
    press({kDown});
    EXPECT_TRUE(page->boyfriend->visible);

    // Switching the setting must reach sprites that already exist, not just those created later.
    press({kEnter});
    EXPECT_FALSE(ClientPrefs::globalAntialiasing);
    auto background = std::dynamic_pointer_cast<flixel::FlxSprite>(page->members[0]);
    EXPECT_FALSE(background->antialiasing);
    EXPECT_FALSE(page->boyfriend->antialiasing);
    press({kR});
    EXPECT_TRUE(ClientPrefs::globalAntialiasing);
    EXPECT_TRUE(background->antialiasing);
    EXPECT_TRUE(page->descBox->antialiasing);
    EXPECT_TRUE(ClientPrefs::shaders);
    EXPECT_FALSE(ClientPrefs::lowQuality);
}
