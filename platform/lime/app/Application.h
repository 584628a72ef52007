// Application: owns the frame loop. Each frame it polls the window's events and hands them to
// the display layer, advances the clock (stepped: exactly 1 / fps; real: measured, paced to the
// frame rate), lets the display layer update and draw, renders the draw commands and presents.
// exec() loops until exit; step() runs one frame (tests), run(n) n frames.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/DrawCommands.h"
#include "platform/backend/InputEvent.h"
#include "platform/lime/app/EngineOptions.h"
#include "platform/lime/ui/Window.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace lime {

class Preloader;

// The exit request listeners see; cancel() keeps the application running.
struct ExitEvent {
    int code = 0;
    bool canceled = false;
    void cancel() { canceled = true; }
};

class Application : public rt::Object {
    RT_CLASS(Application, "lime.app.Application")
    explicit Application(EngineOptions options = EngineOptions::headless());
    ~Application() override;

    // The running application (the last one constructed and not yet destroyed), or null.
    static Application* current();

    EngineOptions options;
    // Application description ("build", "company", "file", "name", "packageName", "version").
    rt::ValueMap meta;
    // Loads the asset libraries before the game starts.
    std::shared_ptr<Preloader> preloader;
    // Called on an exit request (lime.system.System.exit), in order; one may cancel it.
    std::vector<std::function<void(ExitEvent&)>> onExit;

    // Creates the one window from [attributes]; false (and an exit with code 1) when the device
    // cannot open.
    bool createWindow(const WindowAttributes& attributes);
    Window* window() const { return window_.get(); }

    // Runs frames until an exit; returns the exit code.
    int exec();
    // One frame.
    void step();
    // [frames] frames, stopping early on an exit.
    void run(int frames);
    // Fires onExit; unless cancelled, the loop ends after this frame with [code]. True when exiting.
    bool requestExit(int code);
    bool isExiting() const { return exiting_; }
    int exitCode() const { return exitCode_; }
    // Frames run so far.
    int frameCount() const { return frame_; }
    // Duration of the last frame, milliseconds.
    double lastFrameMs() const { return lastFrameMs_; }
    // The last frame's draw commands.
    const backend::FrameCommands& frameCommands() const { return commands_; }

protected:
    // Display-layer hooks (openfl.display.Application).
    virtual void onWindowCreated(Window&) {}
    virtual void onEvent(const backend::InputEvent&) {}
    virtual void onFrame(double) {}
    virtual void onRender(backend::FrameCommands&) {}
    // Frames per second the real clock paces to.
    virtual double targetFrameRate() const { return 60; }

private:
    // Swaps a frame still waiting in the window onto the screen (the loop ends with it shown).
    void showLastFrame();
    std::unique_ptr<Window> window_;
    std::vector<backend::InputEvent> events_;
    backend::FrameCommands commands_;
    bool exiting_ = false;
    int exitCode_ = 0;
    int frame_ = 0;
    double lastFrameMs_ = 0;
    std::chrono::steady_clock::time_point lastTick_{};
    bool started_ = false;
    Application* previous_ = nullptr;
};

}  // namespace lime
