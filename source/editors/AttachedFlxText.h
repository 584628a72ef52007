// AttachedFlxText: a text that follows another sprite (its tracker) every frame: the tracker's
// position plus an offset, and the tracker's angle and alpha. Visibility, scale, colour, scroll
// factor and the text's own format are left alone. The chart editor labels its notes and event
// markers with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/text/FlxText.h"

namespace editors {

class AttachedFlxText : public flixel::FlxText {
    RT_CLASS(AttachedFlxText, "editors.AttachedFlxText")
    // The text's own arguments: [fieldWidth] 0 is automatic width, [size] in pixels.
    AttachedFlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
                    std::int32_t size = 8, bool embeddedFont = true);

    // The sprite followed; not owned (the group holding both does).
    std::shared_ptr<flixel::FlxSprite> sprTracker;
    // Added to the tracker's x and y, pixels.
    double xAdd = 0;
    double yAdd = 0;

    // Updates the text, then follows the tracker when there is one.
    void update(double elapsed) override;
};

}  // namespace editors
