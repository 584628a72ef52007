// Point (openfl.geom): a 2D point in pixels, as the bitmap operations take it.
#pragma once

#include <memory>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Point : public rt::Object {
    RT_CLASS(Point, "openfl.geom.Point")
    Point(double x = 0, double y = 0) : x(x), y(y) {}

    double x;
    double y;

    std::shared_ptr<Point> clone() const { return std::make_shared<Point>(x, y); }
    void setTo(double nx, double ny) { x = nx, y = ny; }
};

using PointRef = std::shared_ptr<Point>;

}  // namespace openfl
