// FlxG: the engine's global access point: the game, the current state, frame time, the game
// surface size, cameras, input devices, plugins and state switching.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/math/FlxRect.h"
#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxGame;
class FlxState;
class FlxCamera;
class CameraFrontEnd;
class PluginFrontEnd;
class InputFrontEnd;
class FlxKeyboard;
class FlxMouse;
class FlxGamepadManager;
class FlxRandom;
class FlxSave;
class BitmapFrontEnd;
class SoundFrontEnd;

class FlxG {
    RT_STATIC_CLASS(FlxG, "flixel.FlxG")

    // Game surface size in game pixels (set by FlxGame).
    static int width;
    static int height;
    // Seconds the current frame advances by (clamped to maxElapsed, times timeScale).
    static double elapsed;
    // Upper bound of one frame's elapsed, seconds.
    static double maxElapsed;
    static double timeScale;
    // Pause the game while the window is out of focus.
    static bool autoPause;
    // Log one line per screen switch and overlay (the engine options' log-screens flag).
    static bool logScreens;

    static std::shared_ptr<CameraFrontEnd> cameras;
    static std::shared_ptr<PluginFrontEnd> plugins;
    static std::shared_ptr<InputFrontEnd> inputs;
    static std::shared_ptr<FlxKeyboard> keys;
    static std::shared_ptr<FlxMouse> mouse;
    static std::shared_ptr<FlxGamepadManager> gamepads;
    // Area where overlap checks happen, world pixels.
    static FlxRectRef worldBounds;
    // The shared random source (seeded from the engine options when they give a seed);
    // defined in math/FlxRandom.cpp.
    static std::shared_ptr<FlxRandom> random;
    // The game's shared save slot (bound by the game); defined in util/FlxSave.cpp.
    static std::shared_ptr<FlxSave> save;
    // The graphic cache (key → FlxGraphic); defined in system/frontEnds/BitmapFrontEnd.cpp.
    static std::shared_ptr<BitmapFrontEnd> bitmap;
    // Sound device, music track, sound list and volume; defined in system/frontEnds/SoundFrontEnd.cpp.
    static std::shared_ptr<SoundFrontEnd> sound;

    static std::shared_ptr<FlxGame> game();
    static std::shared_ptr<FlxState> state();
    // The main camera (the first one after a cameras reset).
    static std::shared_ptr<FlxCamera> camera();
    static void setCamera(std::shared_ptr<FlxCamera> camera);

    static bool getFullscreen();
    static void setFullscreen(bool on);
    // Updates and draws per second.
    static int getUpdateFramerate();
    static void setUpdateFramerate(int fps);
    static int getDrawFramerate();
    static void setDrawFramerate(int fps);

    // Switches to [next] at the start of the next frame.
    static void switchState(std::shared_ptr<FlxState> next);
    // Switches to a fresh instance of the current state's class.
    static void resetState();
    // Switches to a fresh instance of the game's initial state, resetting the engine's globals.
    static void resetGame();

    // Overlap test between [a] and [b] (objects or groups; null a means the current state, null
    // b means a against itself). For each overlapping pair of existing objects, [process] (when
    // set) decides, then [notify] runs. True when some pair overlapped and passed.
    using OverlapCallback = std::function<bool(const FlxBasicRef&, const FlxBasicRef&)>;
    static bool overlap(FlxBasicRef a = nullptr, FlxBasicRef b = nullptr,
                        std::function<void(const FlxBasicRef&, const FlxBasicRef&)> notify = nullptr,
                        OverlapCallback process = nullptr);

    // Name of an object's registered class ("PlayState"), or "?".
    static std::string classNameOf(const rt::Object& object);

    // Fresh globals for [game] (called by FlxGame when it starts).
    static void init(const std::shared_ptr<FlxGame>& game, int width, int height);
    // Steps the input devices one frame (the game loop calls this first).
    static void updateInputs();
    static void resetInputs();

private:
    static std::weak_ptr<FlxGame> game_;
    static std::shared_ptr<FlxCamera> camera_;
};

}  // namespace flixel
