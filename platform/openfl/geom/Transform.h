// Transform (openfl.geom): a display object's matrix and colour transform. Reads give copies;
// writes copy the given object into the display object (a null write is ignored).
#pragma once

#include <memory>

#include "platform/openfl/geom/ColorTransform.h"
#include "platform/openfl/geom/Matrix.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class DisplayObject;

class Transform : public rt::Object {
    RT_CLASS(Transform, "openfl.geom.Transform")
    explicit Transform(std::shared_ptr<DisplayObject> owner = nullptr) : owner_(std::move(owner)) {}

    MatrixRef getMatrix() const;
    void setMatrix(const MatrixRef& m);
    ColorTransformRef getColorTransform() const;
    void setColorTransform(const ColorTransformRef& c);

private:
    std::weak_ptr<DisplayObject> owner_;
};

}  // namespace openfl
