/*
 * Checks how the static player set is built from the controllers connected when init runs, and
 * what repeated calls and a reset do to it. Each test connects pads through simulated events, lets
 * a step process them and then calls init, so that order matters.
 */
#include "source/input/PlayerSettings.h"

#include <gtest/gtest.h>

#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "runtime/reflect/Reflect.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PrefsFixture.h"

using K = backend::InputEventKind;

class PlayerSettingsTest : public testsupport::PrefsFixture {
protected:
    // Event ids start at 10 to keep them apart from the slot ids, which start at 0 and are what
    // the bindings use.
    void connect(int pads) {
        for (int i = 0; i < pads; ++i) pad(K::GamepadAdded, 10 + i);
        step();
    }
    void disconnect(int pads) {
        for (int i = 0; i < pads; ++i) pad(K::GamepadRemoved, 10 + i);
        step();
    }
};

TEST_F(PlayerSettingsTest, InitMakesPlayersForTheConnectedControllers) {
    struct Case {
        int pads;
        int numPlayers;
        std::vector<int> pads1, pads2;
        bool hasPlayer2;
    };
    // The first player exists even with no pad. A second one needs two pads, and a third pad is
    // ignored.
    const Case cases[] = {{0, 1, {}, {}, false}, {1, 1, {0}, {}, false}, {2, 2, {0}, {1}, true}, {3, 2, {0}, {1}, true}};
    for (const auto& tc : cases) {
        // Players are static and init keeps existing ones, so each case has to clear them first.
        PlayerSettings::reset();
        connect(tc.pads);
        PlayerSettings::init();
        ASSERT_NE(PlayerSettings::player1, nullptr);
        EXPECT_EQ(PlayerSettings::player1->id, 0);
        EXPECT_EQ(PlayerSettings::player1->controls->name, "player0");
        EXPECT_EQ(PlayerSettings::player1->controls->keyboardScheme, KeyboardScheme::solo());
        EXPECT_EQ(PlayerSettings::player1->controls->gamepadsAdded, tc.pads1);
        EXPECT_EQ(PlayerSettings::numPlayers, tc.numPlayers);
        ASSERT_EQ(PlayerSettings::player2 != nullptr, tc.hasPlayer2);
        if (tc.hasPlayer2) {
            auto& c2 = *PlayerSettings::player2->controls;
            EXPECT_EQ(PlayerSettings::player2->id, 1);
            EXPECT_EQ(c2.name, "player1");
            EXPECT_EQ(c2.keyboardScheme, KeyboardScheme::none());
            EXPECT_EQ(c2.gamepadsAdded, tc.pads2);
            EXPECT_TRUE(c2.getInputsFor(Control::ACCEPT, Device::keys()).empty());
            EXPECT_EQ(c2.getInputsFor(Control::ACCEPT, Device::gamepad(1)),
                      (std::vector<int>{flixel::FlxGamepadInputID::A, flixel::FlxGamepadInputID::START}));
        }
        disconnect(tc.pads);
        // Slots must be empty again, or the next case would count leftover pads.
        ASSERT_EQ(flixel::FlxG::gamepads->numActiveGamepads(), 0);
    }
}

TEST_F(PlayerSettingsTest, LaterCallsKeepThePlayersAndBindTheControllersAgain) {
    connect(1);
    PlayerSettings::init();
    auto first = PlayerSettings::player1;
    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::player1, first);
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    // The same player binds pad 0 once more, so its id is listed twice.
    EXPECT_EQ(first->controls->gamepadsAdded, (std::vector<int>{0, 0}));

    // The first controller unplugged while another stays: nothing is bound for id 0.
    pad(K::GamepadAdded, 20);
    step();
    pad(K::GamepadRemoved, 10);
    step();
    testsupport::LogCapture log;
    PlayerSettings::init();
    EXPECT_EQ(log.count("Unexpected null gamepad. id:0"), 1);
    // The missing pad is logged and skipped, leaving earlier entries untouched.
    EXPECT_EQ(first->controls->gamepadsAdded, (std::vector<int>{0, 0}));

    PlayerSettings::reset();
    EXPECT_EQ(PlayerSettings::player1, nullptr);
    EXPECT_EQ(PlayerSettings::numPlayers, 0);
    const rt::ClassInfo* cls = rt::resolveClass("PlayerSettings");
    for (const char* f : {"numPlayers", "numAvatars", "player1", "player2", "onAvatarAdd", "onAvatarRemove"})
        EXPECT_TRUE(rt::hasField(rt::Value(cls), f)) << f;
    ASSERT_TRUE(rt::callStatic(cls, "init", {}).ok());
    // Scripts and native code must see the same player object, not a copy.
    EXPECT_EQ(rt::getStatic(cls, "player1").asObjectOf<PlayerSettings>(), PlayerSettings::player1);
}
