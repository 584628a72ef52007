// A small reflected hierarchy for the reflection tests: Shape (fields, a clamping property,
// methods with defaults, statics, a nested object held by pointer and one held by value, a
// callback, an enum field) and Square deriving from it, Point as the nested object, Globals
// as a class of statics only, and two enums.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/ClassDecl.h"

namespace reflecttest {

// The numbers leave gaps so that a constructor's position (0, 1, 2) can't pass for its C++ value
// (0, 5, 9).
enum class Mode { Idle = 0, Run = 5, Jump = 9 };

class Point : public rt::Object {
    // Declares the reflect function that is defined further down, where the members are
    // registered. What follows the macro is public.
    RT_CLASS(Point, "test.geom.Point")
    explicit Point(double px = 0, double py = 0) : x(px), y(py) {}
    double x, y;
};

class Shape : public rt::Object {
    RT_CLASS(Shape, "test.Shape")
    explicit Shape(std::string n = "shape", int s = 3) : name(std::move(n)), sides(s) {}

    std::string name;
    int sides;
    // Being const makes the reflected field read-only.
    const int id = 7;
    // Each Shape makes its own Point, so changing one shape's scale leaves the others alone.
    std::shared_ptr<Point> scale = std::make_shared<Point>(1, 1);
    std::shared_ptr<Point> partner;
    // Stored inside the Shape, so a reflected value for it is valid only while the Shape lives.
    Point offset;
    std::vector<int> list;
    rt::Value extra;
    rt::ArrayRef members;
    // Empty until set; hit checks for that before calling.
    std::function<void(int)> onHit;
    Mode mode = Mode::Idle;
    std::uint32_t color = 0;
    // Counts runs of setAlpha, which lets a test tell a write through the setter from a direct
    // one.
    int setterCalls = 0;

    double getAlpha() const { return alpha_; }
    // Alpha in [0, 1]; the setter clamps.
    double setAlpha(double a) {
        ++setterCalls;
        // Returns what was stored, not what was passed: setAlpha(3) gives 1.0.
        return alpha_ = std::clamp(a, 0.0, 1.0);
    }
    int area(int mul, int add = 0) const { return sides * mul + add; }
    std::string greet(bool loud, int times) const {
        std::string out;
        // Zero or negative times gives an empty string.
        for (int i = 0; i < times; ++i) out += loud ? "HI" : "hi";
        return out;
    }
    Shape& self() { return *this; }
    void hit(int n) {
        // Calling an empty std::function would throw std::bad_function_call.
        if (onHit) onHit(n);
    }
    // Only marks the object; sides and the other members keep their values for native code.
    void destroy() { markDestroyed(); }

    static int count;
    static constexpr int kLimit = 99;
    static std::string title;
    static int twice(int v) { return 2 * v; }

private:
    // Private, so reflection reaches it only through the alpha property.
    double alpha_ = 1.0;
};
// Inline, so that several test files can include this header without defining the static twice.
inline int Shape::count = 0;
inline std::string Shape::title = "shapes";

class Square : public Shape {
    RT_CLASS(Square, "test.Square")
    explicit Square(double s = 1) : Shape("square", 4), side(s) {}
    double side;
    // Uses the inherited sides, 4 from the constructor, so changing sides changes the perimeter
    // too.
    double perimeter() const { return side * sides; }
};

// Has no rt::Object base and no instances; only its statics are registered.
class Globals {
    RT_STATIC_CLASS(Globals, "test.Globals")
    static double speed;
    static int add(int a, int b) { return a + b; }
};
inline double Globals::speed = 1.5;

// Both parameters have a default, so a Point can be created without arguments.
inline void Point::reflect(rt::ClassBuilder<Point>& c) {
    c.constructor<double, double>({"x", "y"}, {0, 0}).field("x", &Point::x).field("y", &Point::y);
}

// Defaults belong to the last parameters: defaults(3) covers sides and leaves name required. The
// order of the field calls is the order in which the names are listed, and a test expects "name"
// first. doubleSides has no setter and is therefore read-only.
inline void Shape::reflect(rt::ClassBuilder<Shape>& c) {
    c.base<rt::Object>()
        .constructor<std::string, int>({"name", "sides"}, rt::defaults(3))
        .field("name", &Shape::name)
        .field("sides", &Shape::sides)
        .field("id", &Shape::id)
        .field("scale", &Shape::scale)
        .field("partner", &Shape::partner)
        .field("offset", &Shape::offset)
        .field("list", &Shape::list)
        .field("extra", &Shape::extra)
        .field("members", &Shape::members)
        .field("onHit", &Shape::onHit)
        .field("mode", &Shape::mode)
        .field("color", &Shape::color)
        .field("setterCalls", &Shape::setterCalls)
        .property("alpha", &Shape::getAlpha, &Shape::setAlpha)
        .property("doubleSides", [](const Shape& s) { return s.sides * 2; })
        .method("area", &Shape::area, rt::defaults(0))
        .method("greet", &Shape::greet, rt::defaults(false, 1))
        .method("self", &Shape::self)
        .method("hit", &Shape::hit)
        .method("destroy", &Shape::destroy)
        .method("rename", [](Shape& s, const std::string& n) { s.name = n; })
        .method("sum",
                [](Shape&, std::span<const rt::Value> args) {
                    // A function that takes the argument span gets the values unconverted and in
                    // whatever number was passed, so it converts them itself.
                    double total = 0;
                    for (const rt::Value& v : args) total += v.toFloat();
                    return rt::Value(total);
                })
        .staticField("count", &Shape::count)
        .staticField("kLimit", &Shape::kLimit)
        .staticProperty("title", [] { return Shape::title; }, [](const std::string& t) { Shape::title = t + "!"; })
        .staticMethod("twice", &Shape::twice)
        .staticMethod("make", [](int sides) { return std::make_shared<Shape>("made", sides); });
}

// Naming Shape as the base is what makes its fields, methods and statics reachable through Square.
inline void Square::reflect(rt::ClassBuilder<Square>& c) {
    c.base<Shape>()
        .constructor<double>({"side"}, {1})
        .field("side", &Square::side)
        .method("perimeter", &Square::perimeter);
}

// The one default belongs to the second parameter of add, so add(1) gives 11.
inline void Globals::reflect(rt::ClassBuilder<Globals>& c) {
    c.staticField("speed", &Globals::speed)
        .staticMethod("add", &Globals::add, rt::defaults(10))
        .staticMethod("count", [](std::span<const rt::Value> args) { return rt::Value(args.size()); });
}

// Registers the test classes and enums once (safe to call from every test).
inline void registerTestClasses() {
    // Pairs each constructor name with its C++ value, which is what a Mode field is converted by.
    rt::registerEnum<Mode>("test.Mode", {{"Idle", Mode::Idle}, {"Run", Mode::Run}, {"Jump", Mode::Jump}});
    // The first number is the parameter count: Leaf takes none and Node takes two.
    rt::registerEnum("test.Tree", {{"Leaf", 0, 0}, {"Node", 2, 0}});
    rt::registerClass<Point>();
    // Shape is not listed although tests look it up by name; Square names it as its base.
    rt::registerClass<Square>();
    rt::registerClass<Globals>();
}

}  // namespace reflecttest
