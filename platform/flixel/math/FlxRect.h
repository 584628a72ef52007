// FlxRect: an axis-aligned rectangle (x, y = top-left corner; width, height may be 0).
#pragma once

#include <memory>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxPoint;

class FlxRect : public rt::Object {
    RT_CLASS(FlxRect, "flixel.math.FlxRect")
    FlxRect(double x = 0, double y = 0, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}

    double x, y, width, height;

    static std::shared_ptr<FlxRect> get(double x = 0, double y = 0, double w = 0, double h = 0) {
        return std::make_shared<FlxRect>(x, y, w, h);
    }
    void put() {}
    FlxRect& set(double nx = 0, double ny = 0, double nw = 0, double nh = 0);
    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
    // True when the two rectangles share area (touching edges do not overlap).
    bool overlaps(const FlxRect& r) const;
    // True when [p] lies inside or on the edge.
    bool containsPoint(const FlxPoint& p) const;
    std::string toString() const override;
};

using FlxRectRef = std::shared_ptr<FlxRect>;

}  // namespace flixel
