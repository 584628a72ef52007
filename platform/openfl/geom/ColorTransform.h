// ColorTransform (openfl.geom): per-channel colour change, out = in · multiplier + offset.
// Multipliers are plain factors (1 keeps the channel); offsets are in 0..255 channel units.
#pragma once

#include <memory>

#include "platform/backend/DrawCommands.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class ColorTransform : public rt::Object {
    RT_CLASS(ColorTransform, "openfl.geom.ColorTransform")
    ColorTransform(double redMultiplier = 1, double greenMultiplier = 1, double blueMultiplier = 1,
                   double alphaMultiplier = 1, double redOffset = 0, double greenOffset = 0,
                   double blueOffset = 0, double alphaOffset = 0)
        : redMultiplier(redMultiplier), greenMultiplier(greenMultiplier), blueMultiplier(blueMultiplier),
          alphaMultiplier(alphaMultiplier), redOffset(redOffset), greenOffset(greenOffset),
          blueOffset(blueOffset), alphaOffset(alphaOffset) {}

    double redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier;
    double redOffset, greenOffset, blueOffset, alphaOffset;

    // Applies [second] after this one (this = second ∘ this).
    void concat(const std::shared_ptr<ColorTransform>& second);

    backend::ColorTransform toColor() const {
        return {redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier,
                redOffset,     greenOffset,     blueOffset,     alphaOffset};
    }
};

using ColorTransformRef = std::shared_ptr<ColorTransform>;

}  // namespace openfl
