/*
 * Shows one frame of a graphic at the object's position, with scale, rotation, flips, tint and
 * clipping. Assigning frames selects the graphic, the first frame and the hit box; assigning frame
 * updates the frame size the geometry relies on. currentFrame() turns the current frame and clip
 * into a texture rectangle plus a transform to frame pixels, and both output paths start from it:
 * buildQuad(), called by draw() for each camera, and getFramePixels(), which renders into a
 * bitmap. The trigonometry and the rendered frame are cached, so they are recomputed when their
 * inputs change.
 */
#include "platform/flixel/FlxSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/graphics/frames/FlxTileFrames.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/openfl/display/Shader.h"
#include "runtime/reflect/Convert.h"

namespace flixel {

FlxSprite::FlxSprite(double nx, double ny, const rt::Value& simpleGraphic) : FlxObject(nx, ny) {
    if (!simpleGraphic.isNull()) loadGraphic(simpleGraphic);
}

// The reflected animation property hands the controller out, so it can outlive the sprite; it is
// detached while the sprite's members still exist.
FlxSprite::~FlxSprite() { animation->detach(); }

// NaN would pass through std::clamp unchanged and also slip past the alpha <= 0 test in
// buildQuad(), so it becomes 0 first. 1.7 is stored as 1.
void FlxSprite::set_alpha(double v) { alpha.raw(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0)); }

// The top byte is forced to FF, so 0x00FF8000 is stored as 0xFFFF8000. Transparency comes from
// alpha; buildQuad() reads just the three colour bytes.
void FlxSprite::set_color(std::int32_t v) { color.raw(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) | 0xFF000000u)); }

// Negative sizes become 0. The fill colour is remembered because buildQuad() multiplies it in when
// the graphic has no texture. If no graphic is made, the current frames stay.
FlxSprite& FlxSprite::makeGraphic(int w, int h, std::int32_t fill, bool unique, const std::string& key) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    fillColor_ = static_cast<std::uint32_t>(fill);
    if (auto g = FlxGraphic::fromRectangle(w, h, fillColor_, unique, key)) frames = g->imageFrame();
    return *this;
}

// Fits the hit box to the scaled picture. A 100x50 frame at scale 2 gives a 200x100 box, offset
// (-50, -25) and origin (50, 25); scaling about that origin then puts the picture's left edge
// exactly at x. The absolute value keeps the size positive when a negative scale mirrors the
// sprite.
void FlxSprite::updateHitbox() {
    width = std::abs(scale->x) * frameWidth;
    height = std::abs(scale->y) * frameHeight;
    offset->set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

// A side that is zero or negative follows the other side's scale: a 200x100 frame with w 100 and h
// 0 gets scale 0.5 on both axes. Changes scale alone, so call updateHitbox() afterwards if the hit
// box should follow.
void FlxSprite::setGraphicSize(double w, double h) {
    if (w <= 0 && h <= 0) return;
    double sx = frameWidth > 0 ? w / frameWidth : 0;
    double sy = frameHeight > 0 ? h / frameHeight : 0;
    scale->set(sx, sy);
    if (w <= 0) scale->x = sy;
    else if (h <= 0) scale->y = sx;
}

// Centres the current hit box in the unscaled frame: frame width 100 and hit box width 60 give
// offset 20, which draws the picture 20 pixels further left. With adjustPosition x grows by the
// same 20, so a sprite whose offset was 0 keeps its picture in place while the hit box moves.
void FlxSprite::centerOffsets(bool adjustPosition) {
    offset->x = (frameWidth - width) * 0.5;
    offset->y = (frameHeight - height) * 0.5;
    if (adjustPosition) {
        x += offset->x;
        y += offset->y;
    }
}

// The origin is the pivot for scale and rotation in buildQuad(), in unscaled frame pixels.
void FlxSprite::centerOrigin() { origin->set(frameWidth * 0.5, frameHeight * 0.5); }

FlxPointRef FlxSprite::getGraphicMidpoint() const { return FlxPoint::get(x + frameWidth * 0.5, y + frameHeight * 0.5); }

// [SECTION] Graphics, frames and animation

namespace {

// The axis-aligned bounds (min x, min y, max x, max y) of where [t] takes the four corners of the
// rectangle from ([x0], [y0]) to ([x1], [y1]); a corner that comes out NaN is passed over.
struct Bounds {
    // The box starts inverted so that the first corner replaces all four limits. If no corner
    // counts it stays inverted, and the tests against it then find nothing visible.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};
Bounds cornerBounds(const backend::Transform2D& t, double x0, double y0, double x1, double y1) {
    Bounds b;
    for (double px : {x0, x1})
        for (double py : {y0, y1}) {
            const double u = t.applyX(px, py), v = t.applyY(px, py);
            // The argument order matters: std::min and std::max return their first argument when
            // the comparison with NaN fails, so the old limit survives.
            b.minX = std::min(b.minX, u), b.maxX = std::max(b.maxX, u);
            b.minY = std::min(b.minY, v), b.maxY = std::max(b.maxY, v);
        }
    return b;
}

// The part of [f]'s region (in region pixels) that lies inside its bitmap and, when [clip] is
// set, whose frame pixels lie inside [clip]; false when nothing is left.
bool visibleRegion(const FlxFrame& f, const openfl::BitmapData* bmp, const FlxRect* clip, backend::RectF& out) {
    // The region may reach over the bitmap's edges. A region at x = -4 starts at 4, and one at x =
    // 80, 32 wide, in a bitmap 100 wide ends at 20.
    double x0 = std::max(0.0, -f.frame->x), y0 = std::max(0.0, -f.frame->y);
    double x1 = std::min(f.frame->width, bmp->width() - f.frame->x);
    double y1 = std::min(f.frame->height, bmp->height() - f.frame->y);
    if (clip) {
        // Region pixels → frame pixels is a quarter turn plus mirrors, so the clip maps back
        // to an axis-aligned rectangle of the region.
        backend::Transform2D t = f.regionToFrame();
        // For a quarter turn with mirrors the determinant is 1 or -1, so the division below is
        // well defined.
        double det = t.a * t.d - t.b * t.c;
        backend::Transform2D inv{t.d / det, -t.b / det, -t.c / det, t.a / det, 0, 0};
        // The inverse's translation is the original one taken through the inverted matrix and
        // negated.
        inv.tx = -(inv.a * t.tx + inv.c * t.ty);
        inv.ty = -(inv.b * t.tx + inv.d * t.ty);
        const Bounds b = cornerBounds(inv, clip->x, clip->y, clip->x + clip->width, clip->y + clip->height);
        x0 = std::max(x0, b.minX), y0 = std::max(y0, b.minY), x1 = std::min(x1, b.maxX), y1 = std::min(y1, b.maxY);
    }
    // Written as a negated test so that a NaN edge also counts as nothing left.
    if (!(x1 > x0 && y1 > y0)) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

// False means there is nothing to show: no frame, no usable bitmap, or everything clipped away.
// Otherwise rect is in bitmap pixels, and local takes pixels counted from rect's corner to frame
// pixels.
bool FlxSprite::currentFrame(FrameSource& out) const {
    const FlxFrameRef& f = frame.get();
    if (!hasFrame_ || !f) return false;
    // The frame's graphic is nearly always the sprite's own: read through the sprite's reference,
    // the bitmap's load need not wait for the frame's.
    const FlxGraphic* parent = graphic.get();
    if (f->parent.get() != parent) parent = f->parent.get();
    const openfl::BitmapData* bmp = parent ? parent->bitmap.get() : nullptr;
    if (!bmp || bmp->isDisposed()) return false;
    backend::RectF part;
    if (!visibleRegion(*f, bmp, clipRect.get(), part)) return false;
    out.texture = bmp->textureHandle();
    // Clipping cuts the source and shifts it equally: a region at x 64 that loses its first 8
    // columns reads from 72, and local adds the 8 back so the rest stays in place.
    out.rect = {f->frame->x + part.x, f->frame->y + part.y, part.width, part.height};
    if (f->angle == 0 && !f->flipX && !f->flipY) {
        // An upright, unmirrored frame only moves by its trim offset.
        out.local = {1, 0, 0, 1, part.x + f->offset->x, part.y + f->offset->y};
    } else {
        // The left transform applies first: the cut rectangle returns to its place in the region,
        // then the region is turned and mirrored into the frame.
        out.local = backend::Transform2D{1, 0, 0, 1, part.x, part.y}.then(f->regionToFrame());
    }
    return true;
}

void FlxSprite::set_frame(FlxFrameRef f) {
    frame.raw(std::move(f));
    hasFrame_ = frame.get() != nullptr;
    takeFrameSize();
}

// Uses the source size, not the region's, so a trimmed frame keeps its full dimensions. A null
// frame leaves the last size standing.
void FlxSprite::takeFrameSize() {
    const FlxFrameRef& shown = frame.get();
    if (!shown) return;
    frameWidth = rt::floatToInt(shown->sourceSize->x);
    frameHeight = rt::floatToInt(shown->sourceSize->y);
}

// The order matters: the collection is stored before the animation hears of the change, and frame
// is assigned before the hit box because its setter updates frameWidth and frameHeight. The hit
// box and origin are overwritten but scale and offset are kept, so a scaled sprite needs
// updateHitbox() again. Null clears graphic and frame and leaves the hit box alone.
void FlxSprite::set_frames(FlxFramesCollectionRef v) {
    frames.raw(v);
    animation->framesChanged();
    graphic = v ? v->parent : nullptr;
    frame = v ? v->getByIndex(0) : nullptr;
    if (!v) return;
    width = frameWidth;
    height = frameHeight;
    centerOrigin();
}

// When the cache yields no graphic, the sprite keeps what it shows.
FlxSprite& FlxSprite::loadGraphic(const rt::Value& source, bool animated, int fw, int fh, bool unique,
                                  const std::string& key) {
    auto g = FlxG::bitmap->add(source, unique, key);
    if (!g) return *this;
    if (!animated) {
        frames = g->imageFrame();
        return *this;
    }
    // Missing tile sizes assume square tiles: a 600x150 sheet with both sizes 0 is cut into
    // 150x150 tiles. A given width sets the height too, limited to the sheet's height, so 300 with
    // height 0 gives 300x150.
    if (fw <= 0) fw = std::min(g->height(), g->width());
    if (fh <= 0) fh = std::min(fw, g->height());
    frames = FlxTileFrames::fromGraphic(g, fw, fh);
    return *this;
}

void FlxSprite::setPixels(const openfl::BitmapDataRef& bitmap) {
    if (auto g = FlxGraphic::fromBitmapData(bitmap)) frames = g->imageFrame();
}

// Renders the current frame with clip and flips; scale, angle, colour and alpha are not applied.
// The result is shared with the cache, so a caller that writes into it changes what later calls
// return. Null when there is nothing to show.
openfl::BitmapDataRef FlxSprite::getFramePixels() const {
    FrameSource src;
    if (!currentFrame(src)) return nullptr;
    const auto& f = frame.get();
    // Safe to dereference without checks: currentFrame() has just succeeded with this same parent
    // and bitmap.
    const auto& bmp = f->parent->bitmap;
    // Two flips cancel out: the sides are mirrored when exactly one of sprite and animation asks
    // for it.
    bool fx = flipX != (animation->curAnim() && animation->curAnim()->flipX);
    bool fy = flipY != (animation->curAnim() && animation->curAnim()->flipY);
    const FlxRect* c = clipRect.get();
    // The cache key. It includes the bitmap's version, so a version change forces a new rendering,
    // and the clip by value, because the rectangle can be changed in place.
    std::array<double, 7> state{static_cast<double>(bmp->version()), double(fx), double(fy), c ? c->x : -1,
                                c ? c->y : -1, c ? c->width : -1, c ? c->height : -1};
    if (framePixels_ && framePixelsFrame_ == f && framePixelsState_ == state &&
        framePixels_->width() == frameWidth && framePixels_->height() == frameHeight)
        return framePixels_;
    auto out = std::make_shared<openfl::BitmapData>(frameWidth, frameHeight, true, 0);
    // Bitmap pixels → region pixels → frame pixels → mirrored inside the frame.
    backend::Transform2D t = backend::Transform2D{1, 0, 0, 1, -src.rect.x, -src.rect.y}.then(src.local);
    // Mirrors inside the frame: with frameWidth 100, x = 10 lands at -10 + 100 = 90.
    backend::Transform2D mirror{fx ? -1.0 : 1.0, 0, 0, fy ? -1.0 : 1.0, fx ? double(frameWidth) : 0,
                                fy ? double(frameHeight) : 0};
    t = t.then(mirror);
    // Only the source rectangle is drawn: clip to where its corners land.
    const Bounds b = cornerBounds(t, src.rect.x, src.rect.y, src.rect.x + src.rect.width, src.rect.y + src.rect.height);
    // The whole bitmap goes through the transform, so without this clip neighbouring frames of a
    // sheet could show up in the result.
    backend::RectF clip{b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY};
    out->drawBitmap(*bmp, t, nullptr, backend::BlendMode::Normal, &clip, false);
    framePixels_ = out;
    framePixelsFrame_ = f;
    framePixelsState_ = state;
    return out;
}

// Coordinates are frame pixels while the frame can be rendered. Otherwise they index the sprite's
// whole bitmap, and 0 comes back if there is none.
std::uint32_t FlxSprite::getPixel32(int px, int py) const {
    if (auto fp = getFramePixels()) return fp->getPixel32(px, py);
    if (auto p = getPixels()) return p->getPixel32(px, py);
    return 0;
}

void FlxSprite::update(double elapsed) {
    FlxObject::update(elapsed);
    if (playing_) animation->update(elapsed);
}

// Works out the quad for one camera. Returns false, with q untouched, when the sprite is
// transparent, has nothing to show or lies outside the view.
bool FlxSprite::buildQuad(const FlxCamera& camera, backend::Quad& q) const {
    FrameSource src;
    if (alpha <= 0 || !currentFrame(src)) return false;
    double fw = frameWidth, fh = frameHeight;
    // The playing animation's flips combine with the sprite's own.
    const FlxAnimation* anim = playing_;
    bool flipH = flipX != (anim && anim->flipX), flipV = flipY != (anim && anim->flipY);
    double sx = scale->x * (flipH ? -1 : 1);
    double sy = scale->y * (flipV ? -1 : 1);
    // Most sprites keep their angle from frame to frame: its cosine and sine are kept with it.
    if (angle != trigAngle_) {
        double rad = angle * std::numbers::pi / 180.0;
        trigAngle_ = angle;
        trigCos_ = std::cos(rad);
        trigSin_ = std::sin(rad);
    }
    const double cs = trigCos_, sn = trigSin_;
    double sxPos = x - camera.scroll->x * scrollFactor->x - offset->x;
    double syPos = y - camera.scroll->y * scrollFactor->y - offset->y;
    // Frame pixel (px, py) → (px - ox)·s rotated + origin + screen position. Flips are folded into
    // the scale sign about the origin, then moved back so the picture stays inside its frame.
    double ox = origin->x, oy = origin->y;
    // Example with fw 100, origin 30 and scale 1: fx = 40, so frame pixel 0 goes to -(0 - 30 - 40)
    // + 30 = 100 and pixel 100 goes to 0. The picture is reversed but covers the same span.
    double fx = flipH ? fw - 2 * ox : 0;  // mirror inside the frame, not about the origin
    double fy = flipV ? fh - 2 * oy : 0;
    backend::Transform2D t;
    t.a = sx * cs;
    t.b = sx * sn;
    t.c = -sy * sn;
    t.d = sy * cs;
    double lx = -ox - fx, ly = -oy - fy;  // frame pixel offset before scale
    // Without flips, the origin lands at the screen position plus itself whatever the scale and
    // angle, which makes it the fixed pivot.
    t.tx = lx * t.a + ly * t.c + ox + sxPos;
    t.ty = lx * t.b + ly * t.d + oy + syPos;
    t = src.local.then(t);  // source-rectangle pixels → frame pixels → camera
    // Cull against the camera's view (camera pixels, zoom about the centre).
    double vw = camera.width / camera.zoom, vh = camera.height / camera.zoom;
    double vx = (camera.width - vw) / 2, vy = (camera.height - vh) / 2;
    // The test uses the upright box around the turned quad. It may keep a rotated sprite that just
    // misses the view, but does not drop one that reaches into it. Touching an edge counts as
    // outside.
    const Bounds b = cornerBounds(t, 0, 0, src.rect.width, src.rect.height);
    if (b.maxX <= vx || b.minX >= vx + vw || b.maxY <= vy || b.minY >= vy + vh) return false;

    q.texture = src.texture;
    q.source = src.rect;
    q.transform = t;
    auto tint = static_cast<std::uint32_t>(color.get());
    double tr = ((tint >> 16) & 0xFF) / 255.0, tg = ((tint >> 8) & 0xFF) / 255.0, tb = (tint & 0xFF) / 255.0;
    if (src.texture == 0) {
        // A solid fill carries its colour in the multiplier.
        tr *= ((fillColor_ >> 16) & 0xFF) / 255.0;
        tg *= ((fillColor_ >> 8) & 0xFF) / 255.0;
        tb *= (fillColor_ & 0xFF) / 255.0;
    }
    // A solid fill brings its own opacity: fill alpha 0x80 with sprite alpha 0.5 gives 128 / 255 *
    // 0.5, about 0.25.
    double fa = src.texture == 0 ? (fillColor_ >> 24) / 255.0 : 1.0;
    q.color = {tr, tg, tb, alpha * fa, 0, 0, 0, 0};
    q.blend = blend;
    q.shader = openfl::Shader::handleOf(shader);
    q.smoothing = antialiasing;
    return true;
}

// The quad is built anew for each camera because scroll, zoom and view size differ between them,
// and so can the outcome of culling.
void FlxSprite::draw() {
    backend::Quad q;
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists) continue;
        if (buildQuad(*cam, q)) cam->drawQuad(q);
    }
}

// frames and frame are cleared with raw() to bypass their setters: set_frames() would call into
// the animation that has just been destroyed. That is why hasFrame_ is reset by hand; with it
// false, a later draw() finds no frame and adds nothing.
void FlxSprite::destroy() {
    animation->destroy();
    graphic.reset();
    frames.raw(nullptr);
    frame.raw(nullptr);
    framePixels_.reset();
    framePixelsFrame_.reset();
    shader.reset();
    clipRect.reset();
    hasFrame_ = false;
    FlxObject::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// frames, frame and pixels run their setters when a script writes them, while graphic, shader and
// clipRect are plain fields: writing graphic does not select new frames, and a new clipRect takes
// effect at the next draw. blend travels as an integer clamped to 0..14, so 99 becomes 14.
void FlxSprite::reflect(rt::ClassBuilder<FlxSprite>& c) {
    c.base<FlxObject>()
        .constructor<double, double, rt::Value>({"x", "y", "simpleGraphic"}, rt::defaults(0, 0, rt::Value()))
        .property(RT_FLX_PROPERTY(FlxSprite, alpha))
        .property(RT_FLX_PROPERTY(FlxSprite, color))
        .property(RT_FLX_PROPERTY(FlxSprite, flipX))
        .property(RT_FLX_PROPERTY(FlxSprite, flipY))
        .property(RT_FLX_PROPERTY(FlxSprite, antialiasing))
        .property("offset", [](FlxSprite& s) { return s.offset.ref(); })
        .property("origin", [](FlxSprite& s) { return s.origin.ref(); })
        .property("scale", [](FlxSprite& s) { return s.scale.ref(); })
        .field("frameWidth", &FlxSprite::frameWidth)
        .field("frameHeight", &FlxSprite::frameHeight)
        .property("blend", [](FlxSprite& s) { return static_cast<int>(s.blend); },
                  [](FlxSprite& s, int v) { s.blend = static_cast<backend::BlendMode>(std::clamp(v, 0, 14)); })
        .field("shader", &FlxSprite::shader)
        .field("clipRect", &FlxSprite::clipRect)
        .field("graphic", &FlxSprite::graphic)
        .property(RT_FLX_PROPERTY(FlxSprite, frames))
        .property(RT_FLX_PROPERTY(FlxSprite, frame))
        .property("animation", [](FlxSprite& s) { return s.animation; })
        .property("pixels", &FlxSprite::getPixels, &FlxSprite::setPixels)
        .property("framePixels", &FlxSprite::getFramePixels)
        .method("loadGraphic", &FlxSprite::loadGraphic, rt::defaults(false, 0, 0, false, ""))
        .method("getPixel32", &FlxSprite::getPixel32)
        .method("makeGraphic", &FlxSprite::makeGraphic, rt::defaults(static_cast<std::int32_t>(0xFFFFFFFF), false, ""))
        .method("updateHitbox", &FlxSprite::updateHitbox)
        .method("setGraphicSize", &FlxSprite::setGraphicSize, rt::defaults(0, 0))
        .method("centerOffsets", &FlxSprite::centerOffsets, rt::defaults(false))
        .method("centerOrigin", &FlxSprite::centerOrigin)
        .method("getGraphicMidpoint", [](FlxSprite& s, const rt::Value&) { return s.getGraphicMidpoint(); },
                rt::defaults(rt::Value()));
}

}  // namespace flixel
