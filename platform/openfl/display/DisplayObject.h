// DisplayObject: a node of the display list: position, visibility, alpha, its parent and the
// stage it is on. Each frame the stage walks the list: frame() on every node, then render().
// Local transform: scale, then rotation (degrees, clockwise), then translation by (x, y); a
// matrix set through `transform.matrix` keeps its skew for as long as scaleX, scaleY and
// rotation are not written. Colour: the colour transform, with `alpha` multiplying its alpha
// multiplier. getBounds and BitmapData.draw use both (see Bitmap for the leaves).
#pragma once

#include <memory>
#include <string>

#include "platform/backend/DrawCommands.h"
#include "platform/openfl/events/EventDispatcher.h"
#include "platform/openfl/geom/ColorTransform.h"
#include "platform/openfl/geom/Matrix.h"
#include "platform/openfl/geom/Rectangle.h"

namespace backend {
struct FrameCommands;
}

namespace openfl {

class DisplayObjectContainer;
class Stage;
class Transform;

class DisplayObject : public EventDispatcher {
    RT_CLASS(DisplayObject, "openfl.display.DisplayObject")

    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    bool visible = true;
    double alpha = 1;
    std::string name;
    // Degrees, clockwise on screen.
    double rotation = 0;

    // The container holding this object, or null.
    std::shared_ptr<DisplayObjectContainer> parent() const { return parent_.lock(); }
    // The stage this object is on, or null while it is off the display list.
    std::shared_ptr<Stage> stage() const { return stage_.lock(); }

    // ---- Transform
    // This object's space → its parent's space.
    backend::Transform2D localTransform() const;
    // This object's space → the space of the root of its tree.
    backend::Transform2D worldTransform() const;
    // A copy of the local matrix; setting copies [m] in (null: ignored) and updates x, y,
    // scaleX, scaleY and rotation from it.
    MatrixRef getMatrix() const;
    void setMatrix(const MatrixRef& m);
    // A copy of the colour transform; setting copies [c] in (null: ignored).
    ColorTransformRef getColorTransform() const;
    void setColorTransform(const ColorTransformRef& c);
    // The colour transform with alpha folded into its alpha multiplier.
    backend::ColorTransform colorValue() const;
    // A Transform bound to this object.
    std::shared_ptr<Transform> transform();
    // Bounds of this object's content in [space]'s coordinates (null or this object: its own
    // space): the smallest rectangle holding every Bitmap below it; (0, 0, 0, 0) when empty.
    // Hidden objects count too.
    RectangleRef getBounds(const std::shared_ptr<DisplayObject>& space);
    // Extent accumulator of getBounds.
    struct Bounds {
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        bool empty() const { return minX > maxX; }
        void add(double x, double y);
    };
    // Adds this object's content, mapped by [toSpace], to [out]; the base has none.
    virtual void addBounds(const backend::Transform2D& toSpace, Bounds& out) const;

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

private:
    // Linear part of the last matrix set, and the scale and rotation it was set with.
    double ma_ = 1, mb_ = 0, mc_ = 0, md_ = 1;
    double setScaleX_ = 1, setScaleY_ = 1, setRotation_ = 0;
    backend::ColorTransform color_;
};

using DisplayObjectRef = std::shared_ptr<DisplayObject>;

}  // namespace openfl
