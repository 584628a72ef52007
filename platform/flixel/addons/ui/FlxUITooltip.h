// FlxUITooltip: a stub, so scripts and editors that name tooltips find the class. It is an
// empty widget group: it shows nothing and never opens; its size, anchor and style arguments
// are accepted and ignored.
#pragma once

#include "platform/flixel/addons/ui/FlxUIGroup.h"

namespace flixel {

class FlxUITooltip : public FlxUIGroup {
    RT_CLASS(FlxUITooltip, "flixel.addons.ui.FlxUITooltip")
    FlxUITooltip() = default;
};

}  // namespace flixel
