// FlxGame: the game object, a display object on the stage that runs the current state. Each
// frame (from the application loop), in this fixed order:
//   1. a requested state switch applies: the old state (and its overlay) is destroyed, every
//      timer and tween is cancelled, the sounds that do not persist are destroyed (the music
//      track survives), the cameras reset, held inputs are forgotten, and the new state is
//      created;
//   2. input: keys, mouse and gamepads step one frame (events arrived before, from the stage);
//   3. the state updates (its members in order, then its open sub-state, by the overlay rules);
//   4. plugins update (the timer manager, then the tween manager);
//   5. sound, then the cameras (follow, flash, fade, shake);
//   6. draw: each camera's commands are rebuilt from the state, its sub-state and the plugins.
// elapsed = the frame's duration in seconds, at most FlxG.maxElapsed (0.1), times FlxG.timeScale;
// one update per frame. ticks counts milliseconds since the game started.
#pragma once

#include <functional>
#include <memory>

#include "platform/openfl/display/Sprite.h"

namespace flixel {

class FlxState;
using FlxStateRef = std::shared_ptr<FlxState>;

class FlxGame : public openfl::Sprite {
    RT_CLASS(FlxGame, "flixel.FlxGame")
    using StateFactory = std::function<FlxStateRef()>;

    // [width]/[height] 0 take the stage size (divided by [zoom]); [initialState] makes the first
    // state (null: an empty FlxState); [zoom] -1 or 0 is 1 here (the window layer scales the
    // surface to fit); [skipSplash] is accepted (there is no splash screen).
    FlxGame(int width = 0, int height = 0, StateFactory initialState = nullptr, double zoom = 1,
            int updateFramerate = 60, int drawFramerate = 60, bool skipSplash = false, bool startFullscreen = false);
    ~FlxGame() override;

    // Hook of the sound layer, run at step 5 before the cameras; null until it is set.
    static std::function<void(double elapsed)> soundUpdate;

    int gameWidth() const { return width_; }
    int gameHeight() const { return height_; }
    // Milliseconds since the game started (whole).
    std::int64_t ticks() const { return static_cast<std::int64_t>(ticksMs_); }
    FlxStateRef state() const { return state_; }
    int updateFramerate = 60;
    int drawFramerate = 60;
    // Frames per second the real clock paces to while the window is out of focus.
    int focusLostFramerate = 60;

    // Requests [next] for the next frame start.
    void requestSwitch(FlxStateRef next) { requested_ = std::move(next); }
    bool hasPendingSwitch() const { return requested_ != nullptr; }
    // A fresh initial state, with the engine's globals reset (FlxG.resetGame).
    void resetGame();
    // Makes a new state like [state] (its class's registered constructor, else its resetFactory).
    static FlxStateRef freshInstanceOf(const FlxState& state);

    void frame(double deltaMs) override;
    void render(backend::FrameCommands& out) override;
    void setStage(const std::shared_ptr<openfl::Stage>& stage) override;
    // True while the window is out of focus and FlxG.autoPause holds the game.
    bool isPaused() const { return focusLost_; }

private:
    void start();
    void switchState();
    void listen(openfl::Stage& stage);

    int width_, height_;
    StateFactory initialState_;
    bool startFullscreen_;
    bool started_ = false;
    bool focusLost_ = false;
    double ticksMs_ = 0;
    FlxStateRef state_;
    FlxStateRef requested_;
};

}  // namespace flixel
