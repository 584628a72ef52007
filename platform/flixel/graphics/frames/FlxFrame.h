// FlxFrame: one picture inside a graphic: the region it occupies in the graphic's bitmap, the
// size of the untrimmed picture (sourceSize) and where the stored pixels sit inside it (offset),
// how the region is turned (angle) and mirrored (flipX/flipY).
//
// Frame pixels are the coordinates of the untrimmed picture: (0, 0) .. sourceSize. The stored
// region covers offset .. offset + (its upright size). A frame with angle -90 was stored turned
// 90° clockwise, so its region is (upright height) wide and (upright width) high, and drawing
// turns it back 90° counter-clockwise. Flips mirror within sourceSize, after the turn.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/DrawCommands.h"
#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/math/FlxRect.h"
#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxGraphic;

class FlxFrame : public rt::Object {
    RT_CLASS(FlxFrame, "flixel.graphics.frames.FlxFrame")
    // A frame of [parent] with no region yet; [angle] is 0 or -90 (degrees).
    FlxFrame(std::shared_ptr<FlxGraphic> parent = nullptr, int angle = 0, bool flipX = false, bool flipY = false);

    std::string name;
    // Region in the parent's bitmap, in bitmap pixels, as stored (turned when angle is -90).
    // Never null (nor sourceSize and offset): a null written by name stores an empty one.
    FlxRectRef frame = FlxRect::get();
    // Size of the untrimmed picture in frame pixels.
    FlxPointRef sourceSize = FlxPoint::get();
    // Top-left of the stored pixels inside the untrimmed picture, in frame pixels.
    FlxPointRef offset = FlxPoint::get();
    // 0, or -90 for a region stored turned 90° clockwise.
    int angle = 0;
    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<FlxGraphic> parent;

    // Width and height of the stored pixels once turned upright.
    double uprightWidth() const { return angle == 0 ? frame->width : frame->height; }
    double uprightHeight() const { return angle == 0 ? frame->height : frame->width; }
    // Maps a point of the region (relative to its top-left, in bitmap pixels) to frame pixels.
    backend::Transform2D regionToFrame() const;
    // A copy sharing the parent.
    std::shared_ptr<FlxFrame> copy() const;
    void destroy();
};

using FlxFrameRef = std::shared_ptr<FlxFrame>;

}  // namespace flixel
