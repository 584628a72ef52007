// Bitmap (openfl.display): a display object showing a BitmapData at its own position, scale and
// rotation. Its bounds are the bitmap's rectangle (0, 0, width, height) in its own space.
#pragma once

#include <memory>
#include <string>

#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/DisplayObject.h"

namespace openfl {

class Bitmap : public DisplayObject {
    RT_CLASS(Bitmap, "openfl.display.Bitmap")
    // [pixelSnapping] is kept ("auto", "never", "always") and not used.
    explicit Bitmap(BitmapDataRef bitmapData = nullptr, std::string pixelSnapping = "auto", bool smoothing = false)
        : bitmapData(std::move(bitmapData)), pixelSnapping(std::move(pixelSnapping)), smoothing(smoothing) {}

    BitmapDataRef bitmapData;
    std::string pixelSnapping;
    // Bilinear sampling when drawn into a bitmap; nearest otherwise.
    bool smoothing;

    void addBounds(const backend::Transform2D& toSpace, Bounds& out) const override;
};

}  // namespace openfl
