// DisplayObjectContainer: a display object with children, drawn and stepped in child order
// (the last child on top). A child added to a container on the stage gets "addedToStage"
// (itself first, then its own children).
#pragma once

#include <vector>

#include "platform/openfl/display/DisplayObject.h"

namespace openfl {

class DisplayObjectContainer : public DisplayObject {
    RT_CLASS(DisplayObjectContainer, "openfl.display.DisplayObjectContainer")

    // Adds [child] on top (moving it from its old parent); returns it.
    DisplayObjectRef addChild(const DisplayObjectRef& child);
    // Inserts [child] at [index] (0 .. numChildren; its old parent gives it up first). Another
    // index throws ArgumentError "Invalid index position <index>".
    DisplayObjectRef addChildAt(const DisplayObjectRef& child, int index);
    DisplayObjectRef removeChild(const DisplayObjectRef& child);
    // Removes and returns the child at [index]; null outside 0 .. numChildren - 1.
    DisplayObjectRef removeChildAt(int index);
    DisplayObjectRef getChildAt(int index) const;
    // Position of [child], or -1.
    int getChildIndex(const DisplayObjectRef& child) const;
    // Moves [child] to [index] (0 .. numChildren - 1); another index or a stranger does nothing.
    void setChildIndex(const DisplayObjectRef& child, int index);
    void addBounds(const backend::Transform2D& toSpace, Bounds& out) const override;
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool contains(const DisplayObjectRef& child) const;

    void frame(double deltaMs) override;
    void render(backend::FrameCommands& out) override;
    void setStage(const std::shared_ptr<Stage>& stage) override;

protected:
    std::vector<DisplayObjectRef> children_;
};

}  // namespace openfl
