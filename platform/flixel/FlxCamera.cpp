/*
 * Turns a scrolled, zoomed and rotated view into one frame's draw commands and runs the follow and
 * screen effects. update() moves the scroll and advances the effect state; beginFrame() then
 * rebuilds the transform from that state and empties the command lists. Quads are appended after
 * that, and endFrame() adds the overlays last. An effect's callback is stored when it starts and
 * handed over once, when it runs out.
 */
#include "platform/flixel/FlxCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxObject.h"
#include "platform/openfl/filters/ShaderFilter.h"

namespace flixel {

double FlxCamera::defaultZoom = 1;

// Negative sizes also select the game size. FlxG's size and defaultZoom are read once here, so
// later changes to them do not reach an existing camera.
FlxCamera::FlxCamera(double nx, double ny, int w, int h, double z)
    : x(nx), y(ny), width(w > 0 ? w : FlxG::width), height(h > 0 ? h : FlxG::height), zoom(z == 0 ? defaultZoom : z) {}

void FlxCamera::follow(std::shared_ptr<FlxObject> t, FlxCameraFollowStyle s, double lerp) {
    target = std::move(t);
    style = s;
    followLerp = lerp;
}

// Zoom plays no part because the view zooms about its centre. At 1280x720, focusing on (1000, 500)
// sets the scroll to (360, 140).
void FlxCamera::focusOn(const FlxPoint& p) { scroll->set(p.x - width * 0.5, p.y - height * 0.5); }

void FlxCamera::shake(double intensity, double duration, std::function<void()> onComplete, bool force, FlxAxes axes) {
    // A forced shake replaces the running one together with its callback, which then never runs.
    if (!force && shakeDuration_ > 0) return;
    shakeIntensity_ = intensity;
    shakeDuration_ = duration;
    shakeComplete_ = std::move(onComplete);
    shakeAxes_ = axes;
}

void FlxCamera::flash(std::int32_t c, double duration, std::function<void()> onComplete, bool force) {
    if (!force && flashAlpha_ > 0) return;
    flashColor_ = c;
    // The lower bound keeps update() from dividing by zero; a flash of duration 0 ends at the
    // first update with a normal frame time.
    flashDuration_ = std::max(duration, 0.000001);
    flashComplete_ = std::move(onComplete);
    flashAlpha_ = 1;
}

void FlxCamera::fade(std::int32_t c, double duration, bool fadeIn, std::function<void()> onComplete, bool force) {
    if (!force && fadeActive_) return;
    fadeColor_ = c;
    fadeDuration_ = std::max(duration, 0.000001);
    fadeIn_ = fadeIn;
    fadeComplete_ = std::move(onComplete);
    // Fading in starts fully covered and falls to 0; fading out starts clear and rises to 1.
    fadeAlpha_ = fadeIn ? 1 : 0;
    fadeActive_ = true;
}

// The stored callbacks stay in place but cannot fire, since update() takes them only from a
// running effect and starting an effect overwrites them.
void FlxCamera::stopFX() {
    flashAlpha_ = 0;
    fadeAlpha_ = 0;
    fadeActive_ = false;
    shakeDuration_ = 0;
    shakeX_ = shakeY_ = 0;
}

void FlxCamera::updateFollow(double elapsed) {
    if (!target) return;
    double tx = target->x + target->width * 0.5 + targetOffset->x - width * 0.5;
    double ty = target->y + target->height * 0.5 + targetOffset->y - height * 0.5;
    // Scales the per-1/60 s fraction to the real frame time: lerp 0.04 with elapsed 1/30 gives k =
    // 0.08, so 100 pixels of distance shrink by 8. From k = 1 on the view snaps, which prevents
    // overshooting the target; a k of 0 or less leaves the scroll alone.
    double k = followLerp * elapsed * 60;
    if (followLerp >= 1 || k >= 1) {
        scroll->set(tx, ty);
    } else if (k > 0) {
        scroll->set(scroll->x + (tx - scroll->x) * k, scroll->y + (ty - scroll->y) * k);
    }
}

void FlxCamera::update(double elapsed) {
    updateFollow(elapsed);
    // Callbacks run last, after the state they report is settled, and may start new effects.
    std::function<void()> done[3];
    if (flashAlpha_ > 0) {
        // Duration 0.5 with elapsed 0.125 takes off 0.25 per update, so the flash ends on the
        // fourth.
        flashAlpha_ -= elapsed / flashDuration_;
        if (flashAlpha_ <= 0) {
            flashAlpha_ = 0;
            // Moved into the local array so that a callback starting another flash can overwrite
            // flashComplete_ without destroying the function being run.
            done[0] = std::move(flashComplete_);
        }
    }
    if (fadeActive_) {
        fadeAlpha_ += (fadeIn_ ? -1 : 1) * elapsed / fadeDuration_;
        if (fadeIn_ ? fadeAlpha_ <= 0 : fadeAlpha_ >= 1) {
            fadeAlpha_ = fadeIn_ ? 0 : 1;
            fadeActive_ = false;
            done[1] = std::move(fadeComplete_);
        }
    }
    // Cleared on each update so that no offset outlives the shake, and an axis left out of
    // shakeAxes_ stays at 0.
    shakeX_ = shakeY_ = 0;
    if (shakeDuration_ > 0) {
        // Time is taken off before an offset is made, so a shake no longer than this frame ends
        // without moving the view.
        shakeDuration_ -= elapsed;
        if (shakeDuration_ <= 0) {
            shakeDuration_ = 0;
            done[2] = std::move(shakeComplete_);
        } else {
            // A small deterministic generator: shakes repeat from run to run.
            auto next = [this] {
                // Unsigned arithmetic wraps by definition. The upper 24 bits divided by 2^24 give
                // 0 up to but excluding 1, stretched to -1..1; intensity 0.05 at width 1280 and
                // zoom 1 therefore moves the view by at most 64 pixels. The seed carries on from
                // one shake to the next.
                shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
                return (shakeSeed_ >> 8) / double(1u << 24) * 2 - 1;
            };
            if (hasX(shakeAxes_)) shakeX_ = next() * shakeIntensity_ * width * zoom;
            if (hasY(shakeAxes_)) shakeY_ = next() * shakeIntensity_ * height * zoom;
        }
    }
    for (auto& f : done)
        if (f) f();
}

void FlxCamera::destroy() {
    target.reset();
    // Dropping the callbacks also releases whatever they captured.
    flashComplete_ = fadeComplete_ = shakeComplete_ = nullptr;
    commands_ = {};
    FlxBasic::destroy();
}

void FlxCamera::beginFrame() {
    commands_.quads.clear();
    commands_.overlays.clear();
    commands_.viewport = {x, y, static_cast<double>(width), static_cast<double>(height)};
    double cx = width * 0.5, cy = height * 0.5;
    double rad = angle * std::numbers::pi / 180.0;
    // Zoom is folded into the sine and cosine, so the matrix below rotates and scales in one step.
    double cs = std::cos(rad) * zoom, sn = std::sin(rad) * zoom;
    // p → centre + R·zoom·(p - centre) + camera position + shake.
    backend::Transform2D t;
    t.a = cs;
    t.b = sn;
    t.c = -sn;
    t.d = cs;
    // The translation keeps the centre fixed. At width 1280, zoom 2 and angle 0 it is 640 - 1280 =
    // -640, so pixel 640 maps to 640 and pixel 320 to the left edge, before camera position and
    // shake are added.
    t.tx = cx - (cs * cx - sn * cy) + x + shakeX_;
    t.ty = cy - (sn * cx + cs * cy) + y + shakeY_;
    commands_.transform = t;
    commands_.bgColor = static_cast<std::uint32_t>(bgColor);
    commands_.alpha = alpha;
    commands_.smoothing = antialiasing;
    commands_.filters = openfl::ShaderFilter::shaderHandles(filters);
}

void FlxCamera::fill(std::uint32_t argb) {
    if ((argb >> 24) == 0) return;
    backend::Quad q;
    // Sized and placed so that the zoom stretches it back over the whole camera: zoom 2 at
    // 1280x720 gives a 640x360 quad at (320, 180).
    double vw = width / zoom, vh = height / zoom;
    q.source = {0, 0, vw, vh};
    q.transform.tx = (width - vw) / 2;
    q.transform.ty = (height - vh) / 2;
    q.color = {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, (argb >> 24) / 255.0};
    commands_.quads.push_back(q);
}

namespace {
// Multiplies the colour's own alpha by the effect's, rounding to the nearest byte and keeping RGB:
// 0xFFFFFFFF at 0.5 becomes 0x80FFFFFF.
std::uint32_t withAlpha(std::int32_t argb, double a) {
    auto c = static_cast<std::uint32_t>(argb);
    // A NaN effect alpha (a NaN duration) draws nothing rather than casting NaN to a byte.
    if (std::isnan(a)) a = 0;
    auto alpha = static_cast<std::uint32_t>(std::floor((c >> 24) * std::clamp(a, 0.0, 1.0) + 0.5));
    return (alpha << 24) | (c & 0xFFFFFFu);
}
}  // namespace

void FlxCamera::endFrame() {
    if (flashAlpha_ > 0) commands_.overlays.push_back({withAlpha(flashColor_, flashAlpha_)});
    // The alpha test keeps a finished fade-out on screen: it is no longer active, but its alpha
    // rests at 1. A finished fade-in rests at 0 and adds nothing.
    if (fadeActive_ || fadeAlpha_ > 0) commands_.overlays.push_back({withAlpha(fadeColor_, fadeAlpha_)});
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Registry.h"

namespace flixel {

void FlxCamera::reflect(rt::ClassBuilder<FlxCamera>& c) {
    using S = FlxCameraFollowStyle;
    rt::registerEnum<S>("flixel.FlxCameraFollowStyle",
                        {{"LOCKON", S::LOCKON}, {"PLATFORMER", S::PLATFORMER}, {"TOPDOWN", S::TOPDOWN},
                         {"TOPDOWN_TIGHT", S::TOPDOWN_TIGHT}, {"SCREEN_BY_SCREEN", S::SCREEN_BY_SCREEN},
                         {"NO_DEAD_ZONE", S::NO_DEAD_ZONE}});
    using Callback = std::function<void()>;
    // The zero defaults leave size and zoom to the constructor's fallbacks. Assigning "target"
    // changes the target alone, while "follow" also sets style and lerp.
    c.base<FlxBasic>()
        .constructor<double, double, int, int, double>({"x", "y", "width", "height", "zoom"}, rt::defaults(0, 0, 0, 0, 0))
        .staticField("defaultZoom", &FlxCamera::defaultZoom)
        .field("x", &FlxCamera::x)
        .field("y", &FlxCamera::y)
        .field("width", &FlxCamera::width)
        .field("height", &FlxCamera::height)
        .field("zoom", &FlxCamera::zoom)
        .field("scroll", &FlxCamera::scroll)
        .field("angle", &FlxCamera::angle)
        .field("alpha", &FlxCamera::alpha)
        .field("bgColor", &FlxCamera::bgColor)
        .field("antialiasing", &FlxCamera::antialiasing)
        .field("filters", &FlxCamera::filters)
        .method("setFilters", [](FlxCamera& s, const rt::Value& filters) { s.filters = filters; })
        .property("target", [](FlxCamera& s) { return s.target; },
                  [](FlxCamera& s, const std::shared_ptr<FlxObject>& t) { s.target = t; })
        .field("style", &FlxCamera::style)
        .field("followLerp", &FlxCamera::followLerp)
        .field("targetOffset", &FlxCamera::targetOffset)
        .method("follow", &FlxCamera::follow, rt::defaults(rt::toValue(S::LOCKON), 1))
        .method("focusOn", [](FlxCamera& s, const FlxPointRef& p) {
            // The C++ method takes a reference, so a null point has to be dropped before the call.
            if (p) s.focusOn(*p);
        })
        .method("shake", [](FlxCamera& s, double i, double d, Callback cb, bool force, FlxAxes axes) { s.shake(i, d, cb, force, axes); },
                rt::defaults(0.05, 0.5, rt::Value(), true, rt::toValue(FlxAxes::XY)))
        .method("flash", [](FlxCamera& s, std::int32_t col, double d, Callback cb, bool force) { s.flash(col, d, cb, force); },
                rt::defaults(static_cast<std::int32_t>(0xFFFFFFFF), 1, rt::Value(), false))
        .method("fade", [](FlxCamera& s, std::int32_t col, double d, bool in, Callback cb, bool force) { s.fade(col, d, in, cb, force); },
                rt::defaults(static_cast<std::int32_t>(0xFF000000), 1, false, rt::Value(), false))
        .method("stopFX", &FlxCamera::stopFX);
}

}  // namespace flixel
