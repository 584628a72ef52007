/*
 * Rebinds keys on the controls page and follows the result into ClientPrefs, the save slot and the
 * live controls. Enter starts waiting for a key, the next key pressed becomes the binding, and the
 * wait runs out after five seconds. The selected row and column are statics that outlive a page,
 * so the fixture resets them around each test.
 */
#include "source/options/ControlsSubState.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/flixel/util/FlxSave.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/options/OptionsFixture.h"

using namespace testsupport::key;
using options::ControlsSubState;

namespace {

// An action without a binding gives an empty list, so a comparison fails instead of reading a
// missing value.
std::vector<int> keysOf(std::string_view action) { return ClientPrefs::keyBindOf(action).value_or(std::vector<int>{}); }

}  // namespace

class ControlsSubStateTest : public testsupport::OptionsFixture {};

TEST_F(ControlsSubStateTest, TheFirstKeyBecomesTheBindingAndClearsAnEqualOtherKey) {
    auto page = openPage(std::make_shared<ControlsSubState>());
    ASSERT_EQ(ControlsSubState::curSelected, 1);  // "Left" under "NOTES"
    ASSERT_EQ(page->optionShit.size(), 27u);

    press({kEnter});
    EXPECT_TRUE(page->rebindingKey);
    EXPECT_DOUBLE_EQ(page->grpInputs[0]->alpha, 0);
    press({kEscape});  // taken as the key, not as BACK
    EXPECT_FALSE(page->rebindingKey);
    EXPECT_EQ(keysOf("note_left"), (std::vector<int>{kEscape, kLeft}));

    press({kRight});  // second column
    EXPECT_TRUE(ControlsSubState::curAlt);
    press({kEnter});
    // The second slot takes Escape, which the first already holds, so the first becomes -1 and is
    // shown as "---".
    press({kEscape});
    EXPECT_EQ(keysOf("note_left"), (std::vector<int>{-1, kEscape}));
    EXPECT_EQ(page->grpInputs[0]->text.get(), "---");
    EXPECT_EQ(page->grpInputs.size(), 17u);
}

TEST_F(ControlsSubStateTest, WaitingEndsAfterFiveSecondsWithNothingChanged) {
    auto page = openPage(std::make_shared<ControlsSubState>());
    const auto before = keysOf("note_left");
    press({kEnter});
    // The Enter press already ran two frames, so 2 + 298 = 300 frames have passed and the page is
    // still waiting; the next two end it.
    step(60 * 5 - 2);
    EXPECT_TRUE(page->rebindingKey);
    step(2);
    EXPECT_FALSE(page->rebindingKey);
    EXPECT_DOUBLE_EQ(page->bindingTime, 0);
    EXPECT_DOUBLE_EQ(page->grpInputs[0]->alpha, 1);
    EXPECT_EQ(keysOf("note_left"), before);
}

TEST_F(ControlsSubStateTest, ResetRowRestoresTheBuiltInKeysAsCopies) {
    auto page = openPage(std::make_shared<ControlsSubState>());
    press({kEnter});
    press({kJ});
    press({kUp});  // wraps to the reset row, skipping the spacer
    EXPECT_EQ(ControlsSubState::curSelected, 26);
    press({kEnter});
    EXPECT_EQ(keysOf("note_left"), (std::vector<int>{65, kLeft}));
    // Compares the array references, not their contents: a shared array would let a later rebind
    // alter the defaults too.
    EXPECT_NE(ClientPrefs::keyBinds->get("note_left").asArray(), ClientPrefs::defaultKeys->get("note_left").asArray());
    press({kDown});
    EXPECT_EQ(ControlsSubState::curSelected, 1);
}

TEST_F(ControlsSubStateTest, NewBindingsReachTheControlsWhenThePageCloses) {
    // The hub is opened separately because its own state is checked after the page closes.
    auto hub = openHub();
    auto page = std::make_shared<ControlsSubState>();
    hub->openSubState(page);
    step(6);
    ControlsSubState::curSelected = 8;  // "Down" under "UI"
    // Writing the static alone does not tell the page, so it is asked to refresh its selection.
    page->changeSelection();
    press({kEnter});
    press({kJ});
    EXPECT_EQ(keysOf("ui_down"), (std::vector<int>{kJ, kDown}));
    press({kJ});  // the page still moves by the old keys
    EXPECT_EQ(ControlsSubState::curSelected, 8);
    press({kEscape});
    EXPECT_EQ(hub->subState, nullptr);
    // The hub saved the bindings into their own slot.
    auto slot = std::make_shared<flixel::FlxSave>();
    ASSERT_TRUE(slot->bind("controls_v2", ClientPrefs::kControlsSavePath));
    EXPECT_EQ(rt::getIndex(slot->data->get("customControls").asMap()->get("ui_down"), 0), rt::Value(kJ));
    const int before = options::OptionsState::curSelected;
    // J is now bound to "Down", so the hub's selection moves.
    press({kJ});
    EXPECT_NE(options::OptionsState::curSelected, before);
}
