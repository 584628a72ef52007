// FlxUI9SliceSprite: a panel drawn from an image scaled by nine slices to any size (corners
// kept, edges and middle stretched). Its picture is its own bitmap, redrawn on resize.
#pragma once

#include <string>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/addons/ui/Slice9.h"

namespace flixel {

class FlxUI9SliceSprite : public FlxSprite {
    RT_CLASS(FlxUI9SliceSprite, "flixel.addons.ui.FlxUI9SliceSprite")
    // [image]: id, graphic or bitmap. [rect]: a rectangle whose width and height give the size
    // (null: the image's size). [slices]: [x1, y1, x2, y2] (see parseSlice9; null: stretch the
    // whole image). [tile] and [smooth] are accepted (pieces always stretch, nearest).
    FlxUI9SliceSprite(double x = 0, double y = 0, const rt::Value& image = {}, const rt::Value& rect = {},
                      const rt::Value& slices = {}, int tile = 0, bool smooth = false);

    std::string name;
    bool broadcastToFlxUI = true;

    // Redraws the panel at [width] × [height] (whole pixels; at least 1).
    void resize(double width, double height);

private:
    void rebuild(int w, int h);
    FlxGraphicRef source_;
    Slice9Grid grid_{};
};

using FlxUI9SliceSpriteRef = std::shared_ptr<FlxUI9SliceSprite>;

}  // namespace flixel
