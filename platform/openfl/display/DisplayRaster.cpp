/*
 * Draws a display tree into a bitmap by walking it depth first, parents before children and
 * children in list order, so later ones land on top. Transform and colour are accumulated on the
 * way down, and only Bitmap leaves put down pixels.
 */
#include "platform/openfl/display/DisplayRaster.h"

#include "platform/openfl/display/Bitmap.h"
#include "platform/openfl/display/DisplayObjectContainer.h"

namespace openfl {

namespace {

// [inner] then [outer]: out = (in · m1 + o1) · m2 + o2.
backend::ColorTransform combine(const backend::ColorTransform& inner, const backend::ColorTransform& outer) {
    // Red 100 through an inner 0.5 and +40 gives 90, then an outer 0.5 and +10 gives 55. Combined,
    // that is a multiplier of 0.25 and an offset of 40 * 0.5 + 10 = 30, again 55.
    backend::ColorTransform c;
    c.redMultiplier = inner.redMultiplier * outer.redMultiplier;
    c.greenMultiplier = inner.greenMultiplier * outer.greenMultiplier;
    c.blueMultiplier = inner.blueMultiplier * outer.blueMultiplier;
    c.alphaMultiplier = inner.alphaMultiplier * outer.alphaMultiplier;
    c.redOffset = inner.redOffset * outer.redMultiplier + outer.redOffset;
    c.greenOffset = inner.greenOffset * outer.greenMultiplier + outer.greenOffset;
    c.blueOffset = inner.blueOffset * outer.blueMultiplier + outer.blueOffset;
    c.alphaOffset = inner.alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
    return c;
}

void drawNode(BitmapData& target, const DisplayObject& node, const backend::Transform2D& toTarget,
              const backend::ColorTransform& color, const backend::RectF* clip, bool smoothing) {
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        // A bitmap showing the target itself is skipped, as it would be read while being written.
        if (bitmap->bitmapData && bitmap->bitmapData.get() != &target)
            target.drawBitmap(*bitmap->bitmapData, toTarget, &color, backend::BlendMode::Normal, clip,
                              smoothing || bitmap->smoothing);
        return;
    }
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&node);
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        // Visibility is tested for children only, so a hidden root is still drawn.
        if (!child || !child->visible) continue;
        drawNode(target, *child, child->localTransform().then(toTarget), combine(child->colorValue(), color), clip,
                 smoothing);
    }
}

}  // namespace

void drawDisplayObject(BitmapData& target, const DisplayObject& root, const backend::Transform2D& matrix,
                       const backend::ColorTransform* color, const backend::RectF* clip, bool smoothing) {
    // The root's own transform, alpha and colour are not applied; the caller puts what it wants of
    // them into matrix and color.
    drawNode(target, root, matrix, color ? *color : backend::ColorTransform{}, clip, smoothing);
}

}  // namespace openfl
