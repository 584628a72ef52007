/*
 * Keeps up to two players in static pointers and ties gamepads 0 and 1 to them by id. init can run
 * repeatedly: it creates a player only while its pointer is empty, but binds the gamepads each
 * time. One macro list supplies both the definitions of the player statics and the values reset
 * puts back, so the two cannot drift apart.
 */
#include "source/input/PlayerSettings.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "runtime/log/Log.h"

// The players with their built-in values: defined from this list, and reset() restores it.
#define PLAYER_SETTINGS_STATICS(X)                       \
    X(std::shared_ptr<PlayerSettings>, player1, nullptr) \
    X(std::shared_ptr<PlayerSettings>, player2, nullptr) \
    X(int, numPlayers, 0)
#define PLAYER_SETTINGS_STATICS_DEFINE(Type, name, value) Type PlayerSettings::name = value;
PLAYER_SETTINGS_STATICS(PLAYER_SETTINGS_STATICS_DEFINE)
#undef PLAYER_SETTINGS_STATICS_DEFINE
int PlayerSettings::numAvatars = 0;
// The signals and numAvatars stand outside the list, so reset leaves them as they are.
std::shared_ptr<flixel::FlxSignal> PlayerSettings::onAvatarAdd = std::make_shared<flixel::FlxSignal>();
std::shared_ptr<flixel::FlxSignal> PlayerSettings::onAvatarRemove = std::make_shared<flixel::FlxSignal>();

// Player 0 gets an action set named "player0".
PlayerSettings::PlayerSettings(int id, KeyboardScheme scheme)
    : id(id), controls(std::make_shared<Controls>("player" + std::to_string(id), scheme)) {}

void PlayerSettings::setKeyboardScheme(KeyboardScheme scheme) { controls->setKeyboardScheme(scheme); }

namespace {
// Binds the default layout of gamepad [id] to [player]; a count that promised a controller the
// engine does not hold under that id (the first one unplugged, another still there) binds
// nothing and logs.
void bindGamepad(const std::shared_ptr<PlayerSettings>& player, int id) {
    auto& pads = flixel::FlxG::gamepads;
    if (!pads || !pads->getByID(id)) {
        RT_LOG("Unexpected null gamepad. id:{}", id);
        return;
    }
    player->controls->addDefaultGamepad(id);
}
}  // namespace

void PlayerSettings::init() {
    if (!player1) {
        player1 = std::make_shared<PlayerSettings>(0, KeyboardScheme::solo());
        ++numPlayers;
    }
    // Without a gamepad manager the count is 0 and only player 1 is set up.
    int connected = flixel::FlxG::gamepads ? flixel::FlxG::gamepads->numActiveGamepads() : 0;
    if (connected >= 1) bindGamepad(player1, 0);
    if (connected >= 2) {
        if (!player2) {
            // Player 2 gets no keys and, once made, stays until reset even when fewer controllers
            // are connected later.
            player2 = std::make_shared<PlayerSettings>(1, KeyboardScheme::none());
            ++numPlayers;
        }
        bindGamepad(player2, 1);
    }
}

void PlayerSettings::reset() {
#define PLAYER_SETTINGS_STATICS_RESET(Type, name, value) name = value;
    // Only the statics let go here: a player still held elsewhere lives on, and the next init
    // makes new ones, counting from 0 again.
    PLAYER_SETTINGS_STATICS(PLAYER_SETTINGS_STATICS_RESET)
#undef PLAYER_SETTINGS_STATICS_RESET
}

#include "runtime/reflect/ClassBuilder.h"

void PlayerSettings::reflect(rt::ClassBuilder<PlayerSettings>& c) {
    c.constructor<int, KeyboardScheme>({"id", "scheme"})
        .field("id", &PlayerSettings::id)
        .field("controls", &PlayerSettings::controls)
        .method("setKeyboardScheme", &PlayerSettings::setKeyboardScheme)
        .staticField("numPlayers", &numPlayers)
        .staticField("numAvatars", &numAvatars)
        .staticField("player1", &player1)
        .staticField("player2", &player2)
        .staticField("onAvatarAdd", &onAvatarAdd)
        .staticField("onAvatarRemove", &onAvatarRemove)
        .staticMethod("init", &PlayerSettings::init)
        .staticMethod("reset", &PlayerSettings::reset);
}
