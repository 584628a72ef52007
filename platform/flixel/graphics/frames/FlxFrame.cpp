/*
 * Holds one picture's region, trim and orientation, and computes the transform that places stored
 * pixels in the untrimmed picture. The constructor and the script setters keep the angle to 0 or
 * -90, and the transform and the upright size helpers rely on that. Copies get their own rectangle
 * and points but share the graphic.
 */
#include "platform/flixel/graphics/frames/FlxFrame.h"

#include "platform/flixel/graphics/FlxGraphic.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Any angle other than -90 is stored as 0, so 90 or 270 means not turned.
FlxFrame::FlxFrame(std::shared_ptr<FlxGraphic> p, int a, bool fx, bool fy)
    : angle(a == -90 ? -90 : 0), flipX(fx), flipY(fy), parent(std::move(p)) {}

// Composes three steps in a fixed order: turn upright, shift by the trim offset, then mirror.
// Mirroring must come last because it works across sourceSize, not across the stored region: in a
// picture 100 wide, flipX sends x = 10 to 90.
backend::Transform2D FlxFrame::regionToFrame() const {
    backend::Transform2D t;
    if (angle != 0) {
        // Stored turned clockwise: region (lx, ly) is upright (ly, regionWidth - lx).
        t = {0, -1, 1, 0, 0, frame->width};
    }
    t.tx += offset->x;
    t.ty += offset->y;
    backend::Transform2D mirror;
    if (flipX) mirror.a = -1, mirror.tx = sourceSize->x;
    if (flipY) mirror.d = -1, mirror.ty = sourceSize->y;
    return t.then(mirror);
}

FlxFrameRef FlxFrame::copy() const {
    auto f = std::make_shared<FlxFrame>(parent, angle, flipX, flipY);
    f->name = name;
    f->frame = FlxRect::get(frame->x, frame->y, frame->width, frame->height);
    f->sourceSize = FlxPoint::get(sourceSize->x, sourceSize->y);
    f->offset = FlxPoint::get(offset->x, offset->y);
    return f;
}

void FlxFrame::destroy() {
    parent.reset();
    markDestroyed();
}

void FlxFrame::reflect(rt::ClassBuilder<FlxFrame>& c) {
    c.base<rt::Object>()
        .constructor<std::shared_ptr<FlxGraphic>, int, bool, bool>({"parent", "angle", "flipX", "flipY"},
                                                                   rt::defaults(0, false, false))
        .field("name", &FlxFrame::name)
        // Drawing reads these three every frame: a null written by a script stores an empty one.
        .property("frame", [](FlxFrame& f) { return f.frame; },
                  [](FlxFrame& f, const FlxRectRef& v) { f.frame = v ? v : FlxRect::get(); })
        .property("sourceSize", [](FlxFrame& f) { return f.sourceSize; },
                  [](FlxFrame& f, const FlxPointRef& v) { f.sourceSize = v ? v : FlxPoint::get(); })
        .property("offset", [](FlxFrame& f) { return f.offset; },
                  [](FlxFrame& f, const FlxPointRef& v) { f.offset = v ? v : FlxPoint::get(); })
        .property("angle", [](FlxFrame& f) { return f.angle; }, [](FlxFrame& f, int v) { f.angle = v == -90 ? -90 : 0; })
        .field("flipX", &FlxFrame::flipX)
        .field("flipY", &FlxFrame::flipY)
        .field("parent", &FlxFrame::parent)
        .method("copy", &FlxFrame::copy)
        .method("destroy", &FlxFrame::destroy);
}

}  // namespace flixel
