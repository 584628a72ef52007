// FlxFramesCollection: an ordered list of frames over a parent graphic, with lookup by name.
// Sprites hold one as their `frames`; one collection can be shared by several sprites. Frames
// may belong to other graphics than the parent (each frame names its own parent).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/flixel/graphics/frames/FlxFrame.h"
#include "platform/flixel/graphics/frames/FlxFrameCollectionType.h"
#include "platform/flixel/math/FlxPoint.h"

namespace flixel {

class FlxFramesCollection : public rt::Object {
    RT_CLASS(FlxFramesCollection, "flixel.graphics.frames.FlxFramesCollection")
    // [border] is the spacing kept around frames (stored; the builders here use none).
    FlxFramesCollection(std::shared_ptr<FlxGraphic> parent = nullptr,
                        FlxFrameCollectionType type = FlxFrameCollectionType::IMAGE, FlxPointRef border = nullptr);

    std::shared_ptr<FlxGraphic> parent;
    FlxFrameCollectionType type;
    FlxPointRef border;

    const std::vector<FlxFrameRef>& frames() const { return frames_; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    // Appends [frame]; a named frame also becomes findable by name (the first of a name wins).
    void pushFrame(const FlxFrameRef& frame);
    // The frame at [index], or null.
    FlxFrameRef getByIndex(int index) const;
    // The first frame called [name], or null.
    FlxFrameRef getByName(std::string_view name) const;
    // Index of the first frame called [name], or -1.
    int getIndexByName(std::string_view name) const;
    // Appends a frame on the parent graphic and returns it. [sourceSize] and [offset] give the
    // trim (null: the upright region, no offset).
    FlxFrameRef addAtlasFrame(double x, double y, double width, double height, const std::string& name,
                              FlxPointRef sourceSize = nullptr, FlxPointRef offset = nullptr, int angle = 0,
                              bool flipX = false, bool flipY = false);
    void destroy();

private:
    std::vector<FlxFrameRef> frames_;
    std::unordered_map<std::string, int> byName_;
};

using FlxFramesCollectionRef = std::shared_ptr<FlxFramesCollection>;

}  // namespace flixel
