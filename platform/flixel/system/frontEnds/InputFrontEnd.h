// InputFrontEnd (FlxG.inputs): the input managers besides the built-in devices (action managers
// the game adds); each is reset on a state switch.
#pragma once

#include <memory>
#include <vector>

#include "platform/flixel/FlxBasic.h"

namespace flixel {

class InputFrontEnd : public rt::Object {
    RT_CLASS(InputFrontEnd, "flixel.system.frontEnds.InputFrontEnd")
    std::vector<FlxBasicRef> list;
    // When true, a state switch resets the built-in devices (keys, mouse, gamepads).
    bool resetOnStateSwitch = true;

    FlxBasicRef add(const FlxBasicRef& input);
    bool remove(const FlxBasicRef& input);
    void reset();
};

}  // namespace flixel
