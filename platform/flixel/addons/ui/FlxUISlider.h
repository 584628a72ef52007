// FlxUISlider: a stub, so scripts and editors that name sliders find the class. It is an empty
// widget group at (x, y): it shows nothing, takes no input and sends no "change_slider" event;
// the bound object, variable, range, size and colours are accepted and ignored.
#pragma once

#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxUISlider : public FlxUIGroup {
    RT_CLASS(FlxUISlider, "flixel.addons.ui.FlxUISlider")
    explicit FlxUISlider(double x = 0, double y = 0) : FlxUIGroup(x, y) {}
};

}  // namespace flixel
