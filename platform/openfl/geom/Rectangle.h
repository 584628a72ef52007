// Rectangle (openfl.geom): an axis-aligned rectangle in pixels (top-left corner and size).
#pragma once

#include <memory>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Rectangle : public rt::Object {
    RT_CLASS(Rectangle, "openfl.geom.Rectangle")
    Rectangle(double x = 0, double y = 0, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}

    double x;
    double y;
    double width;
    double height;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // True when the rectangle covers no area (width or height <= 0).
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // True when the point lies inside (left and top edges included, right and bottom excluded).
    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    // The overlap of this and [other]; an empty rectangle (0, 0, 0, 0) when they do not overlap.
    std::shared_ptr<Rectangle> intersection(const std::shared_ptr<Rectangle>& other) const;
    std::shared_ptr<Rectangle> clone() const { return std::make_shared<Rectangle>(x, y, width, height); }
    void setTo(double nx, double ny, double w, double h) { x = nx, y = ny, width = w, height = h; }
};

using RectangleRef = std::shared_ptr<Rectangle>;

}  // namespace openfl
