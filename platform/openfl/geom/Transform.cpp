/*
 * Forwards matrix and colour reads and writes to the display object that owns them. The owner is
 * held weakly, so keeping a Transform does not keep its display object alive, and each call locks
 * it first.
 */
#include "platform/openfl/geom/Transform.h"

#include "platform/openfl/display/DisplayObject.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// Without a living owner the result is a fresh identity matrix, so the caller need not handle null
// on that account.
MatrixRef Transform::getMatrix() const {
    auto o = owner_.lock();
    return o ? o->getMatrix() : std::make_shared<Matrix>();
}

void Transform::setMatrix(const MatrixRef& m) {
    if (auto o = owner_.lock()) o->setMatrix(m);
}

ColorTransformRef Transform::getColorTransform() const {
    auto o = owner_.lock();
    return o ? o->getColorTransform() : std::make_shared<ColorTransform>();
}

// As with setMatrix, a write after the owner is gone is dropped silently.
void Transform::setColorTransform(const ColorTransformRef& c) {
    if (auto o = owner_.lock()) o->setColorTransform(c);
}

void Transform::reflect(rt::ClassBuilder<Transform>& c) {
    c.base<rt::Object>()
        .property("matrix", &Transform::getMatrix, &Transform::setMatrix)
        .property("colorTransform", &Transform::getColorTransform, &Transform::setColorTransform);
}

}  // namespace openfl
