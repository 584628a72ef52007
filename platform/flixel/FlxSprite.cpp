#include "platform/flixel/FlxSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"

namespace flixel {

FlxSprite::FlxSprite(double nx, double ny) : FlxObject(nx, ny) {}

void FlxSprite::set_alpha(double v) { alpha.raw(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0)); }

void FlxSprite::set_color(std::int32_t v) { color.raw(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) | 0xFF000000u)); }

FlxSprite& FlxSprite::makeGraphic(int w, int h, std::int32_t fill, bool, const std::string&) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    fillColor_ = static_cast<std::uint32_t>(fill);
    frameWidth = w;
    frameHeight = h;
    hasFrame_ = w > 0 && h > 0;
    width = w;
    height = h;
    centerOrigin();
    return *this;
}

void FlxSprite::updateHitbox() {
    width = std::abs(scale->x) * frameWidth;
    height = std::abs(scale->y) * frameHeight;
    offset->set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

void FlxSprite::setGraphicSize(double w, double h) {
    if (w <= 0 && h <= 0) return;
    double sx = frameWidth > 0 ? w / frameWidth : 0;
    double sy = frameHeight > 0 ? h / frameHeight : 0;
    scale->set(sx, sy);
    if (w <= 0) scale->x = sy;
    else if (h <= 0) scale->y = sx;
}

void FlxSprite::centerOffsets(bool adjustPosition) {
    offset->x = (frameWidth - width) * 0.5;
    offset->y = (frameHeight - height) * 0.5;
    if (adjustPosition) {
        x += offset->x;
        y += offset->y;
    }
}

void FlxSprite::centerOrigin() { origin->set(frameWidth * 0.5, frameHeight * 0.5); }

FlxPointRef FlxSprite::getGraphicMidpoint() const { return FlxPoint::get(x + frameWidth * 0.5, y + frameHeight * 0.5); }

bool FlxSprite::currentFrame(FrameSource& out) const {
    if (!hasFrame_) return false;
    out.texture = 0;
    out.rect = {0, 0, static_cast<double>(frameWidth), static_cast<double>(frameHeight)};
    return true;
}

bool FlxSprite::buildQuad(const FlxCamera& camera, backend::Quad& q) const {
    FrameSource src;
    if (alpha <= 0 || !currentFrame(src)) return false;
    double fw = src.rect.width, fh = src.rect.height;
    double sx = scale->x * (flipX ? -1 : 1);
    double sy = scale->y * (flipY ? -1 : 1);
    double rad = angle * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    double sxPos = x - camera.scroll->x * scrollFactor->x - offset->x;
    double syPos = y - camera.scroll->y * scrollFactor->y - offset->y;
    // Frame pixel (px, py) → (px - ox)·s rotated + origin + screen position. Flips are folded into
    // the scale sign about the origin, then moved back so the picture stays inside its frame.
    double ox = origin->x, oy = origin->y;
    double fx = flipX ? fw - 2 * ox : 0;  // mirror inside the frame, not about the origin
    double fy = flipY ? fh - 2 * oy : 0;
    backend::Transform2D t;
    t.a = sx * cs;
    t.b = sx * sn;
    t.c = -sy * sn;
    t.d = sy * cs;
    double lx = -ox - fx, ly = -oy - fy;  // frame pixel offset before scale
    t.tx = lx * t.a + ly * t.c + ox + sxPos;
    t.ty = lx * t.b + ly * t.d + oy + syPos;
    // Cull against the camera's view (camera pixels, zoom about the centre).
    double vw = camera.width / camera.zoom, vh = camera.height / camera.zoom;
    double vx = (camera.width - vw) / 2, vy = (camera.height - vh) / 2;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double cx[4] = {0, fw, 0, fw}, cy[4] = {0, 0, fh, fh};
    for (int i = 0; i < 4; ++i) {
        double px = t.applyX(cx[i], cy[i]), py = t.applyY(cx[i], cy[i]);
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    if (maxX <= vx || minX >= vx + vw || maxY <= vy || minY >= vy + vh) return false;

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
    double fa = src.texture == 0 ? (fillColor_ >> 24) / 255.0 : 1.0;
    q.color = {tr, tg, tb, alpha * fa, 0, 0, 0, 0};
    q.blend = blend;
    q.shader = 0;
    q.smoothing = antialiasing;
    return true;
}

void FlxSprite::draw() {
    backend::Quad q;
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists) continue;
        if (buildQuad(*cam, q)) cam->drawQuad(q);
    }
}

void FlxSprite::destroy() {
    graphic.reset();
    frames.reset();
    animation.reset();
    shader.reset();
    clipRect.reset();
    hasFrame_ = false;
    FlxObject::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxSprite::reflect(rt::ClassBuilder<FlxSprite>& c) {
    c.base<FlxObject>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .property(RT_FLX_PROPERTY(FlxSprite, alpha))
        .property(RT_FLX_PROPERTY(FlxSprite, color))
        .property(RT_FLX_PROPERTY(FlxSprite, flipX))
        .property(RT_FLX_PROPERTY(FlxSprite, flipY))
        .property(RT_FLX_PROPERTY(FlxSprite, antialiasing))
        .field("offset", &FlxSprite::offset)
        .field("origin", &FlxSprite::origin)
        .field("scale", &FlxSprite::scale)
        .field("frameWidth", &FlxSprite::frameWidth)
        .field("frameHeight", &FlxSprite::frameHeight)
        .property("blend", [](FlxSprite& s) { return static_cast<int>(s.blend); },
                  [](FlxSprite& s, int v) { s.blend = static_cast<backend::BlendMode>(std::clamp(v, 0, 14)); })
        .field("shader", &FlxSprite::shader)
        .field("clipRect", &FlxSprite::clipRect)
        .field("graphic", &FlxSprite::graphic)
        .field("frames", &FlxSprite::frames)
        .field("animation", &FlxSprite::animation)
        .method("makeGraphic",
                [](FlxSprite& s, int w, int h, std::int32_t col, bool unique, const std::string& key) {
                    return std::static_pointer_cast<FlxSprite>(s.makeGraphic(w, h, col, unique, key).shared_from_this());
                },
                rt::defaults(static_cast<std::int32_t>(0xFFFFFFFF), false, ""))
        .method("updateHitbox", &FlxSprite::updateHitbox)
        .method("setGraphicSize", &FlxSprite::setGraphicSize, rt::defaults(0, 0))
        .method("centerOffsets", &FlxSprite::centerOffsets, rt::defaults(false))
        .method("centerOrigin", &FlxSprite::centerOrigin)
        .method("getGraphicMidpoint", [](FlxSprite& s, const rt::Value&) { return s.getGraphicMidpoint(); },
                rt::defaults(rt::Value()));
}

}  // namespace flixel
