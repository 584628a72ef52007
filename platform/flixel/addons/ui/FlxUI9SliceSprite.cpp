/*
 * Builds a sprite whose picture is a source image stretched by nine slices to a requested size.
 * The constructor resolves the image and picks grid and size, then resize turns the size into
 * whole pixels and rebuild draws the bitmap. source_ and grid_ are kept, so each resize starts
 * from the original image and stretching does not add up.
 */
#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

FlxUI9SliceSprite::FlxUI9SliceSprite(double x, double y, const rt::Value& image, const rt::Value& rect,
                                     const rt::Value& slices, int, bool)
    : FlxSprite(x, y), source_(FlxUIAssets::resolve(image)) {
    // An image that does not resolve counts as 1 × 1, so the grid and the default size still have
    // usable values.
    const int iw = source_ ? source_->width() : 1, ih = source_ ? source_->height() : 1;
    // The fallback grid spans the whole image, which leaves borders of zero width and makes
    // everything the stretched middle.
    grid_ = parseSlice9(slices).value_or(Slice9Grid{0, 0, iw, ih});
    double w = iw, h = ih;
    // Only the size is taken from rect; the position comes from the x and y arguments.
    if (rect.isObject()) {
        w = rt::getField(rect, "width").toFloat();
        h = rt::getField(rect, "height").toFloat();
    }
    resize(w, h);
}

// Sizes round down and stop at 1: 120.7 becomes 120, and 0.4 becomes 0 and then 1.
void FlxUI9SliceSprite::resize(double w, double h) {
    // Saturating: a NaN or huge size from a script is no undefined cast (the bitmap refuses it).
    rebuild(std::max(1, rt::floatToInt(std::floor(w))), std::max(1, rt::floatToInt(std::floor(h))));
}

void FlxUI9SliceSprite::rebuild(int w, int h) {
    // Without a source the panel becomes a fully transparent bitmap of the requested size, so its
    // dimensions still hold.
    openfl::BitmapDataRef bmp;
    if (source_ && source_->bitmap)
        bmp = slice9(*source_->bitmap, 0, 0, source_->width(), source_->height(), w, h, grid_);
    else
        bmp = std::make_shared<openfl::BitmapData>(w, h, true, 0);
    auto g = std::make_shared<FlxGraphic>("", bmp, true);
    auto fc = std::make_shared<FlxFramesCollection>(g, FlxFrameCollectionType::IMAGE);
    fc->addAtlasFrame(0, 0, w, h, "");
    // The position is saved before the new frames are assigned and put back at the end, so a
    // redraw leaves the panel where it was.
    const double keepX = x, keepY = y;
    frames = fc;
    // The bitmap already has the final size; a leftover scale would stretch it a second time.
    scale->set(1, 1);
    offset->set(0, 0);
    width = w;
    height = h;
    x = keepX;
    y = keepY;
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUI9SliceSprite::reflect(rt::ClassBuilder<FlxUI9SliceSprite>& c) {
    c.base<FlxSprite>()
        .constructor<double, double, rt::Value, rt::Value, rt::Value, int, bool>(
            {"x", "y", "graphic", "rect", "slice9", "tile", "smooth"},
            rt::defaults(0, 0, rt::Value(), rt::Value(), rt::Value(), 0, false))
        .field("name", &FlxUI9SliceSprite::name)
        .field("broadcastToFlxUI", &FlxUI9SliceSprite::broadcastToFlxUI)
        .method("resize", &FlxUI9SliceSprite::resize);
}

}  // namespace flixel
