// DisplayObject: a node of the display list: position, visibility, alpha, its parent and the
// stage it is on. Each frame the stage walks the list: frame() on every node, then render().
#pragma once

#include <memory>
#include <string>

#include "platform/openfl/events/EventDispatcher.h"

namespace backend {
struct FrameCommands;
}

namespace openfl {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher {
    RT_CLASS(DisplayObject, "openfl.display.DisplayObject")

    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    bool visible = true;
    double alpha = 1;
    std::string name;

    // The container holding this object, or null.
    std::shared_ptr<DisplayObjectContainer> parent() const { return parent_.lock(); }
    // The stage this object is on, or null while it is off the display list.
    std::shared_ptr<Stage> stage() const { return stage_.lock(); }

    // One frame of [deltaMs] milliseconds (enter-frame work); the base does nothing.
    virtual void frame(double deltaMs);
    // Appends this object's drawing to [out]; the base draws nothing.
    virtual void render(backend::FrameCommands& out);

    // Used by containers: sets parent and stage (dispatching addedToStage / removedFromStage).
    void attach(const std::shared_ptr<DisplayObjectContainer>& parent);
    void detach();
    virtual void setStage(const std::shared_ptr<Stage>& stage);

protected:
    std::weak_ptr<DisplayObjectContainer> parent_;
    std::weak_ptr<Stage> stage_;
};

using DisplayObjectRef = std::shared_ptr<DisplayObject>;

}  // namespace openfl
