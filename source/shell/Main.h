// Main: the program's root display object. When it reaches the stage it sizes the game surface
// from the window (setupGame), keeps a copy of the built-in key bindings, creates the game object
// with the first screen and puts the frame-rate counter over it.
#pragma once

#include <memory>

#include "platform/openfl/display/FPS.h"
#include "platform/openfl/display/Sprite.h"

namespace openfl {
class Event;
}

class Main : public openfl::Sprite {
    RT_CLASS(Main, "Main")
    // Use create(): the constructor only sets the fields; create() also runs what the
    // constructor does once the object exists (init now, or when it reaches the stage).
    Main();
    static std::shared_ptr<Main> create();

    // Game surface in game pixels; recomputed by setupGame when zoom is -1.
    int gameWidth = 1280;
    int gameHeight = 720;
    // The first screen's class.
    const rt::ClassInfo* initialState = nullptr;
    // Game pixels to window pixels; -1 lets setupGame compute it from the window.
    double zoom = -1;
    // Update and draw rate given to the game object, frames per second.
    int framerate = 60;
    bool skipSplash = true;
    bool startFullscreen = false;

    // The frame-rate counter; null until setupGame makes it, then the same object for the run.
    static std::shared_ptr<openfl::FPS> fpsVar;

    // Makes a Main and adds it to the root container (openfl.Lib.current).
    static void main();
    // The "addedToStage" listener; the event is not used.
    void init(openfl::Event* event);
    void setupGame();

protected:
    // The constructor's work that needs the object's owner: init at once when on a stage,
    // otherwise init as the "addedToStage" listener.
    void construct();

private:
    int initListener_ = 0;
};
