// CustomSubstate: an overlay of the gameplay screen whose content and behaviour come from
// scripts. It draws nothing itself; it tells every script when it is created, each frame before
// and after its own update, and when it is destroyed, each time with its name. Scripts open it
// with openCustomSubstate and close it with closeCustomSubstate.
#pragma once

#include <memory>
#include <string>

#include "source/song/MusicBeatSubstate.h"

class CustomSubstate : public MusicBeatSubstate {
    RT_CLASS(CustomSubstate, "CustomSubstate")
    // An overlay named [name] drawn on the camera that is last in the engine's list.
    explicit CustomSubstate(const std::string& name);

    // The name of the overlay constructed last; passed to every hook.
    static std::string name;
    // The overlay created last; cleared by closeCustomSubstate and when that overlay is
    // destroyed.
    static std::shared_ptr<CustomSubstate> instance;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
};
