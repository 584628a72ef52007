// FlxUIGroup: a sprite group of widgets. Members are placed relative to the group (a member
// added at (10, 20) sits 10, 20 from the group's position) and follow its position, alpha,
// visibility, scroll factor and cameras. broadcastToFlxUI says whether its widgets' events go
// to the current UI screen (FlxUI.event).
#pragma once

#include <string>

#include "platform/flixel/group/FlxSpriteGroupBase.h"

namespace flixel {

class FlxUIGroup : public FlxTypedSpriteGroup<FlxSprite> {
    RT_CLASS(FlxUIGroup, "flixel.addons.ui.FlxUIGroup")
    explicit FlxUIGroup(double x = 0, double y = 0) : FlxTypedSpriteGroup<FlxSprite>(x, y) {}

    // The group's id (a tab menu shows the group whose name is the selected tab's name).
    std::string name;
    bool broadcastToFlxUI = true;

    // True when [object] is this group or inside it (at any depth).
    bool containsDeep(const FlxBasic* object) const;
};

using FlxUIGroupRef = std::shared_ptr<FlxUIGroup>;

}  // namespace flixel
