// A small reflected object for the time tests: numeric fields, an alpha whose setter clamps
// and counts its calls, a nested point for dotted paths, and visible/color like a sprite.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "runtime/reflect/ClassBuilder.h"

namespace timetest {

class TweenPoint : public rt::Object {
    RT_CLASS(TweenPoint, "test.time.TweenPoint")
    double x = 0;
    double y = 0;
};

class TweenTarget : public rt::Object {
    RT_CLASS(TweenTarget, "test.time.TweenTarget")
    double x = 0;
    double y = 0;
    std::int32_t color = 0xFFFFFF;
    bool visible = true;
    std::shared_ptr<TweenPoint> scale = std::make_shared<TweenPoint>();

    double getAlpha() const { return alpha_; }
    void setAlpha(double a) {
        alpha_ = std::clamp(a, 0.0, 1.0);
        ++alphaWrites;
    }
    int alphaWrites = 0;

private:
    double alpha_ = 1;
};

inline void TweenPoint::reflect(rt::ClassBuilder<TweenPoint>& c) {
    c.field("x", &TweenPoint::x).field("y", &TweenPoint::y);
}

inline void TweenTarget::reflect(rt::ClassBuilder<TweenTarget>& c) {
    c.field("x", &TweenTarget::x)
        .field("y", &TweenTarget::y)
        .field("color", &TweenTarget::color)
        .field("visible", &TweenTarget::visible)
        .field("scale", &TweenTarget::scale)
        .property("alpha", &TweenTarget::getAlpha, [](TweenTarget& t, double a) { t.setAlpha(a); });
}

// Registers the test classes (once).
inline void registerTimeTestClasses() {
    rt::registerClass<TweenPoint>();
    rt::registerClass<TweenTarget>();
}

}  // namespace timetest
