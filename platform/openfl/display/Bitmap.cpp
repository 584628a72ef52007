/*
 * Gives Bitmap its bounds and lists the members of Bitmap and FrameLabel that scripts can reach.
 */
#include "platform/openfl/display/Bitmap.h"
#include "platform/openfl/display/FrameLabel.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void Bitmap::addBounds(const backend::Transform2D& toSpace, Bounds& out) const {
    if (!bitmapData) return;
    double w = bitmapData->width(), h = bitmapData->height();
    const double cx[4] = {0, w, 0, w}, cy[4] = {0, 0, h, h};
    // All four corners are needed because a rotation can make any of them the extreme one. A 100 x
    // 50 bitmap turned by 90 degrees (x' = -y, y' = x) spans x -50 to 0 and y 0 to 100.
    for (int i = 0; i < 4; ++i) out.add(toSpace.applyX(cx[i], cy[i]), toSpace.applyY(cx[i], cy[i]));
}

void Bitmap::reflect(rt::ClassBuilder<Bitmap>& c) {
    // These defaults repeat those of the C++ constructor; change both together.
    c.base<DisplayObject>()
        .constructor<BitmapDataRef, std::string, bool>({"bitmapData", "pixelSnapping", "smoothing"},
                                                       rt::defaults(rt::Value(), "auto", false))
        .field("bitmapData", &Bitmap::bitmapData)
        .field("pixelSnapping", &Bitmap::pixelSnapping)
        .field("smoothing", &Bitmap::smoothing);
}

void FrameLabel::reflect(rt::ClassBuilder<FrameLabel>& c) {
    c.base<rt::Object>()
        .constructor<std::string, int>({"name", "frame"})
        .field("name", &FrameLabel::name)
        .field("frame", &FrameLabel::frame);
}

}  // namespace openfl
