/*
 * Keeps a number within a range and draws it as a partly filled bar. On every update the number is
 * read from the parent, if one is set, and passes through setValue(), which clamps it;
 * getPercent() turns it into a share of the range and filledRect() into a rectangle in frame
 * pixels. draw() then puts that rectangle over the full bar for each camera that shows the sprite.
 */
#include "platform/flixel/ui/FlxBar.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "runtime/reflect/Path.h"

namespace flixel {

FlxBar::FlxBar(double nx, double ny, FlxBarFillDirection direction, int w, int h, rt::Value parentRef,
               std::string variable, double min, double max, bool border)
    : FlxSprite(nx, ny), fillDirection(direction), parent(std::move(parentRef)), parentVariable(std::move(variable)),
      showBorder(border) {
    // A white picture, tinted per quad with the empty and the filled colour when drawn.
    makeGraphic(w, h, static_cast<std::int32_t>(0xFFFFFFFFu));
    // The range comes first, so that the parent's value read by updateBar() is clamped to the
    // given limits and not to the default 0..100.
    setRange(min, max);
    updateBar();
}

// NaN reads as the minimum, since clamping would let it through. std::clamp needs min_ <= max_,
// which setRange() provides by raising max_.
void FlxBar::setValue(double v) { value_ = std::clamp(std::isnan(v) ? min_ : v, min_, max_); }

double FlxBar::getPercent() const {
    double range = getRange();
    // An empty range (min equal to max) counts as 0 percent and avoids dividing by zero.
    if (range <= 0) return 0;
    return (value_ - min_) / range * 100;
}

// In a range of 50..150, 25 percent sets the value 50 + 0.25 * 100 = 75.
void FlxBar::setPercent(double p) { setValue(min_ + std::clamp(p, 0.0, 100.0) / 100 * getRange()); }

void FlxBar::setRange(double min, double max) {
    min_ = min;
    // A max below min is raised to min, which gives an empty range and not a reversed one. The
    // current value is then clamped again, as it may lie outside the new limits.
    max_ = std::max(min, max);
    setValue(value_);
}

void FlxBar::setParent(rt::Value parentRef, std::string variable) {
    parent = std::move(parentRef);
    parentVariable = std::move(variable);
    updateBar();
}

FlxBar& FlxBar::createFilledBar(std::int32_t empty, std::int32_t fill, bool border, std::int32_t borderC) {
    // ARGB colours with alpha 0x80 or more arrive as negative numbers; kept unsigned, they let
    // tint() shift out the alpha as 0..255.
    emptyColor = static_cast<std::uint32_t>(empty);
    filledColor = static_cast<std::uint32_t>(fill);
    borderColor = static_cast<std::uint32_t>(borderC);
    showBorder = border;
    return *this;
}

void FlxBar::updateBar() {
    // Without a parent or a variable name the bar keeps the value last set by hand. A path that
    // does not lead to a number leaves the value alone too.
    if (parent.isNull() || parentVariable.empty()) return;
    rt::Value v = rt::getPath(parent, parentVariable);
    if (v.isNumber()) setValue(v.toFloat());
}

backend::RectF FlxBar::filledRect() const {
    double fw = frameWidth, fh = frameHeight;
    double steps = std::max(1, numDivisions);
    // With 4 divisions, 60 percent gives floor(2.4) / 4 = 0.5, so a bar 100 pixels wide fills 50.
    // The last step fills only at the full value. At least one step is assumed, so a zero
    // numDivisions cannot divide by zero.
    double frac = std::floor(getPercent() / 100 * steps) / steps;
    double w = fw * frac, h = fh * frac;
    using D = FlxBarFillDirection;
    switch (fillDirection) {
        case D::LEFT_TO_RIGHT: return {0, 0, w, fh};
        // Anchored at the far edge: with fw 100 and w 30 the filled part covers 70..100.
        // BOTTOM_TO_TOP does the same with heights.
        case D::RIGHT_TO_LEFT: return {fw - w, 0, w, fh};
        case D::TOP_TO_BOTTOM: return {0, 0, fw, h};
        case D::BOTTOM_TO_TOP: return {0, fh - h, fw, h};
        case D::HORIZONTAL_INSIDE_OUT: return {(fw - w) / 2, 0, w, fh};
        case D::HORIZONTAL_OUTSIDE_IN: return {(fw - w) / 2, 0, w, fh};
        case D::VERTICAL_INSIDE_OUT: return {0, (fh - h) / 2, fw, h};
        case D::VERTICAL_OUTSIDE_IN: return {0, (fh - h) / 2, fw, h};
    }
    return {0, 0, w, fh};
}

void FlxBar::update(double elapsed) {
    // Read before the base update, so the value is already this frame's when FlxSprite::update()
    // runs.
    updateBar();
    FlxSprite::update(elapsed);
}

namespace {

// Multiplies [q]'s colour by [argb] (its alpha included), over the sprite's own tint.
void tint(backend::Quad& q, std::uint32_t argb) {
    // The multipliers are scaled, not replaced: a channel of 0xFF leaves its multiplier as it is,
    // and 0 removes that channel.
    q.color.redMultiplier *= ((argb >> 16) & 0xFF) / 255.0;
    q.color.greenMultiplier *= ((argb >> 8) & 0xFF) / 255.0;
    q.color.blueMultiplier *= (argb & 0xFF) / 255.0;
    q.color.alphaMultiplier *= (argb >> 24) / 255.0;
}

}  // namespace

void FlxBar::draw() {
    backend::Quad base;
    // Worked out once for all cameras, as it depends on the bar alone.
    backend::RectF part = filledRect();
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists) continue;
        if (!buildQuad(*cam, base)) continue;
        tint(base, emptyColor);
        cam->drawQuad(base);
        // Nothing filled: the empty bar just drawn is the whole picture for this camera.
        if (part.width <= 0 || part.height <= 0) continue;
        backend::Quad fill;
        // Built afresh because base already carries the empty colour, which would darken or
        // discolour the fill. The result needs no check, as the same call has just succeeded for
        // this camera.
        buildQuad(*cam, fill);
        tint(fill, filledColor);
        backend::Transform2D shift;
        shift.tx = part.x;
        shift.ty = part.y;
        // The offset is in frame pixels, so it is applied before the bar's own transform; added
        // afterwards, it would ignore the sprite's scale and rotation.
        fill.transform = shift.then(base.transform);
        // The source can start at the corner whatever the fill direction, because the picture made
        // in the constructor is plain white throughout.
        fill.source = {0, 0, part.width, part.height};
        cam->drawQuad(fill);
    }
}

void FlxBar::destroy() {
    // Lets go of the parent; updateBar() then returns early.
    parent = rt::Value();
    FlxSprite::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxBar::reflect(rt::ClassBuilder<FlxBar>& c) {
    using D = FlxBarFillDirection;
    rt::registerEnum<D>("flixel.ui.FlxBarFillDirection",
                        {{"LEFT_TO_RIGHT", D::LEFT_TO_RIGHT}, {"RIGHT_TO_LEFT", D::RIGHT_TO_LEFT},
                         {"TOP_TO_BOTTOM", D::TOP_TO_BOTTOM}, {"BOTTOM_TO_TOP", D::BOTTOM_TO_TOP},
                         {"HORIZONTAL_INSIDE_OUT", D::HORIZONTAL_INSIDE_OUT}, {"HORIZONTAL_OUTSIDE_IN", D::HORIZONTAL_OUTSIDE_IN},
                         {"VERTICAL_INSIDE_OUT", D::VERTICAL_INSIDE_OUT}, {"VERTICAL_OUTSIDE_IN", D::VERTICAL_OUTSIDE_IN}});
    // min, max and range have getters only, so scripts change the limits through setRange(), which
    // keeps them ordered and clamps the value again.
    c.base<FlxSprite>()
        .constructor<double, double, D, int, int, rt::Value, std::string, double, double, bool>(
            {"x", "y", "direction", "width", "height", "parentRef", "variable", "min", "max", "showBorder"},
            rt::defaults(0, 0, rt::toValue(D::LEFT_TO_RIGHT), 100, 10, rt::Value(), "", 0, 100, false))
        .field("fillDirection", &FlxBar::fillDirection)
        .field("parent", &FlxBar::parent)
        .field("parentVariable", &FlxBar::parentVariable)
        .field("numDivisions", &FlxBar::numDivisions)
        .property("min", &FlxBar::getMin)
        .property("max", &FlxBar::getMax)
        .property("range", &FlxBar::getRange)
        .property("value", &FlxBar::getValue, &FlxBar::setValue)
        .property("percent", &FlxBar::getPercent, &FlxBar::setPercent)
        .method("setRange", &FlxBar::setRange)
        .method("setParent", &FlxBar::setParent)
        .method("createFilledBar", &FlxBar::createFilledBar, rt::defaults(false, static_cast<std::int32_t>(0xFFFFFFFF)))
        .method("updateBar", &FlxBar::updateBar);
}

}  // namespace flixel
