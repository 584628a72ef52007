// Application (openfl.display.Application): the lime application with a display list. Its
// window gets a Stage whose first child is Lib.current; each frame key events become
// KeyboardEvents on the stage (auto-repeats included, flagged), text input a TextEvent, window
// resizes a "resize" event, focus changes "activate"/"deactivate"; every input event also
// reaches the stage's raw input listeners (the game object reads mouse and gamepads there).
// Then the display list steps (frame) and draws (render).
#pragma once

#include <functional>
#include <vector>

#include "platform/lime/app/Application.h"

namespace openfl {

class Stage;

class Application : public lime::Application {
    RT_CLASS(Application, "openfl.display.Application")
    explicit Application(lime::EngineOptions options = lime::EngineOptions::headless());

    std::shared_ptr<Stage> stage() const;
    // Listeners of every backend input event, in order (before the stage's own events).
    std::vector<std::function<void(const backend::InputEvent&)>> rawInput;

protected:
    void onWindowCreated(lime::Window& window) override;
    void onEvent(const backend::InputEvent& event) override;
    void onFrame(double deltaMs) override;
    void onRender(backend::FrameCommands& out) override;
    double targetFrameRate() const override;

private:
    std::shared_ptr<Stage> stage_;
};

}  // namespace openfl
