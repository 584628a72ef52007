// FlxUIText: a FlxText that is a widget of the kit (an id and the broadcast flag).
#pragma once

#include <string>

#include "platform/flixel/text/FlxText.h"

namespace flixel {

class FlxUIText : public FlxText {
    RT_CLASS(FlxUIText, "flixel.addons.ui.FlxUIText")
    FlxUIText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", std::int32_t size = 8,
              bool embeddedFont = true)
        : FlxText(x, y, fieldWidth, text, size, embeddedFont) {}

    std::string name;
    bool broadcastToFlxUI = true;
};

using FlxUITextRef = std::shared_ptr<FlxUIText>;

}  // namespace flixel
