// PluginFrontEnd (FlxG.plugins): objects the frame loop updates after the state, in list order
// (the timer manager, then the tween manager), and draws after it.
#pragma once

#include <memory>
#include <vector>

#include "platform/flixel/FlxBasic.h"

namespace flixel {

class PluginFrontEnd : public rt::Object {
    RT_CLASS(PluginFrontEnd, "flixel.system.frontEnds.PluginFrontEnd")
    std::vector<FlxBasicRef> list;

    // Appends [plugin] unless it is listed already; returns it.
    FlxBasicRef add(const FlxBasicRef& plugin);
    void remove(const FlxBasicRef& plugin);
    // Updates every plugin that exists and is active (over a snapshot of the list).
    void update(double elapsed);
    void draw();
};

}  // namespace flixel
