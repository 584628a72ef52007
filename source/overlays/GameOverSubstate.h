// GameOverSubstate: the overlay the gameplay screen opens when the player's health runs out. It
// shows the dead player character alone, plays the death sound and animation, eases the camera
// onto the body, loops the game-over music (the conductor runs at 100 BPM from it), and waits:
// accept retries the song (confirm animation, end jingle, fade, a fresh gameplay screen), back
// leaves for the story menu or free play. Scripts of the gameplay screen follow it by hooks.
#pragma once

#include <memory>
#include <string>

#include "platform/flixel/FlxObject.h"
#include "platform/flixel/math/FlxPoint.h"
#include "source/song/MusicBeatSubstate.h"

class Boyfriend;

class GameOverSubstate : public MusicBeatSubstate {
    RT_CLASS(GameOverSubstate, "GameOverSubstate")
    // The dead character at ([x], [y]) plus its position offsets; [camX], [camY] are unused.
    GameOverSubstate(double x = 0, double y = 0, double camX = 0, double camY = 0);
    ~GameOverSubstate() override;

    std::shared_ptr<Boyfriend> boyfriend;
    // Where the camera ends up: the dead character's graphic midpoint.
    flixel::FlxPointRef camFollow;
    // The 1×1 object the camera follows; it eases towards camFollow.
    flixel::FlxObjectRef camFollowPos;
    bool updateCamera = false;
    bool playingDeathSound = false;
    std::string stageSuffix;
    bool isFollowingAlready = false;
    bool isEnding = false;

    // The overlay whose create ran last; null once it is destroyed.
    static std::shared_ptr<GameOverSubstate> instance;
    static std::string characterName;
    static std::string deathSoundName;
    static std::string loopSoundName;
    static std::string endSoundName;
    // The four names back to "bf-dead", "tkn_loss_sfx", "gameOver", "gameOverEnd".
    static void resetVariables();

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void destroy() override;
    // Starts the retry: "deathConfirm", the end jingle, 0.7 s, a 2 s fade, a fresh screen.
    void endBullshit();
    // Loops the game-over music at [volume] (0..1).
    void coolStartDeath(double volume = 1);

private:
    // Sends [hook] to the gameplay screen's scripts; nothing without a screen.
    static void hook(const std::string& hook, const rt::Array& args);
};
