/*
 * Combines colour transforms and registers the class for scripts. A transform is four multipliers
 * and four offsets, and concat folds a second one into this object in place, so that one multiply
 * and one add per channel give the result of both. Nothing here clamps the values, so they may
 * leave the usual channel range.
 */
#include "platform/openfl/geom/ColorTransform.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// A null argument leaves this transform as it is. Example for one channel: multiplier 0.5 and
// offset 10, followed by 2 and 5, become multiplier 1 and offset 10 * 2 + 5 = 25; an input of 100
// gives 125 either way.
void ColorTransform::concat(const ColorTransformRef& s) {
    if (!s) return;
    // (in·m1 + o1)·m2 + o2 = in·(m1·m2) + (o1·m2 + o2)
    redOffset = redOffset * s->redMultiplier + s->redOffset;
    greenOffset = greenOffset * s->greenMultiplier + s->greenOffset;
    blueOffset = blueOffset * s->blueMultiplier + s->blueOffset;
    alphaOffset = alphaOffset * s->alphaMultiplier + s->alphaOffset;
    // The multipliers change after the offsets so that concat with itself works: the offsets above
    // must still read the old multipliers when s is this object.
    redMultiplier *= s->redMultiplier;
    greenMultiplier *= s->greenMultiplier;
    blueMultiplier *= s->blueMultiplier;
    alphaMultiplier *= s->alphaMultiplier;
}

void ColorTransform::reflect(rt::ClassBuilder<ColorTransform>& c) {
    c.base<rt::Object>()
        .constructor<double, double, double, double, double, double, double, double>(
            {"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset", "greenOffset",
             "blueOffset", "alphaOffset"},
            rt::defaults(1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0))
        .field("redMultiplier", &ColorTransform::redMultiplier)
        .field("greenMultiplier", &ColorTransform::greenMultiplier)
        .field("blueMultiplier", &ColorTransform::blueMultiplier)
        .field("alphaMultiplier", &ColorTransform::alphaMultiplier)
        .field("redOffset", &ColorTransform::redOffset)
        .field("greenOffset", &ColorTransform::greenOffset)
        .field("blueOffset", &ColorTransform::blueOffset)
        .field("alphaOffset", &ColorTransform::alphaOffset)
        .method("concat", &ColorTransform::concat);
}

}  // namespace openfl
