// GameHost: the in-process way to run the engine: builds the application from an options
// record (headless by default), its window and a FlxGame with the given first state, then steps
// frames on demand. Tests, benchmarks and tools use it; the program's own start-up goes through
// the application's preloader instead.
#pragma once

#include <memory>

#include "platform/backend/InputEvent.h"
#include "platform/backend/Renderer.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/openfl/display/Application.h"
#include "platform/lime/app/EngineOptions.h"

namespace backend {
class HeadlessWindow;
}

namespace flixel {

class GameHost {
public:
    explicit GameHost(lime::EngineOptions options = lime::EngineOptions::headless(),
                      FlxGame::StateFactory initialState = nullptr, int width = 1280, int height = 720);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // One frame; run(n): n frames (fewer when the application exits).
    void step();
    void run(int frames);

    openfl::Application& app() { return *app_; }
    FlxGame& game() { return *game_; }
    // The headless window (null with another window backend).
    backend::HeadlessWindow* window() const;
    const backend::RenderStats& stats() const;

    // Registers the classes a run reaches by name, before a host builds its application: the
    // platform layer's class list unless start-up sets another (null: none).
    static void (*registerClasses)();

    // Queues [event] for the next frame, with a window or without.
    void queue(backend::InputEvent event);
    // Queue key events for the next frame (FlxKey codes).
    void keyDown(int code, bool repeat = false);
    void keyUp(int code);

private:
    std::shared_ptr<openfl::Application> app_;
    std::shared_ptr<FlxGame> game_;
};

}  // namespace flixel
