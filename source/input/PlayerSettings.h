// PlayerSettings: the holder of each player's action set. player1 is the one object through
// which the whole game reaches the player's controls; init (each creation of the title screen)
// makes player 1 once with the Solo keyboard scheme and binds the connected controllers, and a
// second player only when two or more controllers are connected. Game-loop thread only.
#pragma once

#include <memory>

#include "platform/flixel/util/FlxSignal.h"
#include "source/input/Controls.h"

class PlayerSettings : public rt::Object {
    RT_CLASS(PlayerSettings, "PlayerSettings")

    // Player [id] (0 for player 1) with an action set named "player<id>" carrying [scheme].
    PlayerSettings(int id, KeyboardScheme scheme);

    // The player's index; also the gamepad id init binds to the player.
    int id = 0;
    // The player's action set (owned).
    ControlsRef controls;

    // controls.setKeyboardScheme([scheme]) with the reset flag (keyboard inputs removed first).
    void setKeyboardScheme(KeyboardScheme scheme);

    // [SECTION] Statics
    // Players created by init since start or reset.
    static int numPlayers;
    // Always 0.
    static int numAvatars;
    static std::shared_ptr<PlayerSettings> player1;
    static std::shared_ptr<PlayerSettings> player2;
    // Never dispatched.
    static std::shared_ptr<flixel::FlxSignal> onAvatarAdd;
    static std::shared_ptr<flixel::FlxSignal> onAvatarRemove;

    // Creates player 1 (once) and player 2 (once, with two or more controllers) and binds the
    // default controller layout of gamepads 0 and 1 to them (again on every call).
    static void init();
    // Forgets both players; numPlayers back to 0.
    static void reset();
};
