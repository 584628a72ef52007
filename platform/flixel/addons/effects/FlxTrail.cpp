/*
 * Leaves fading after-images by replaying stored snapshots of a target sprite onto a fixed set of
 * group members. The constructor builds the copies hidden; update counts its calls and, once the
 * count reaches delay, runs record and then apply. Member i shows records_[i], so the deque and
 * the member list must keep the same newest-first order, and length_ bounds both. The group's own
 * update runs on every call, whether or not a snapshot was taken.
 */
#include "platform/flixel/addons/effects/FlxTrail.h"

#include <algorithm>

#include "runtime/log/Log.h"

namespace flixel {

FlxTrail::FlxTrail(const std::shared_ptr<FlxSprite>& t, const rt::Value& graphic, int length, int d, double a,
                   double df)
    : FlxTypedSpriteGroup<FlxSprite>(0, 0), target(t), delay(d), trailAlpha(a), diff(df), length_(std::clamp(length, 0, kMaxLength)),
      graphic_(graphic) {
    // This tests the raw argument, since length_ is already clamped. A negative length becomes 0
    // without a log line and gives a trail with no copies.
    if (length > kMaxLength) RT_LOG("TRAIL: length {} taken as {}", length, kMaxLength);
    for (int i = 0; i < length_; ++i) {
        auto copy = std::make_shared<FlxSprite>();
        if (!graphic_.isNull()) copy->loadGraphic(graphic_);
        else if (target && target->frames.get()) copy->frames = target->frames.get();
        // With 0.4 and 0.05, copy 3 starts at 0.25. apply computes the value again, clamped and
        // scaled by the group's alpha, when it makes the copy exist.
        copy->alpha = trailAlpha - i * diff;
        copy->exists = false;
        add(copy);
    }
}

// Zeroing the counter means a full delay passes before the next snapshot: with delay 3, the third
// update after the reset records again.
void FlxTrail::resetTrail() {
    records_.clear();
    counter_ = 0;
    for (auto& m : members)
        if (m) m->exists = false;
}

// Needs a non-null target, which update checks first. The points are stored as plain numbers, so
// later changes to the target's scale, offset or origin do not alter old records.
void FlxTrail::record() {
    const FlxSprite& s = *target;
    records_.push_front({s.x, s.y, s.angle, s.scale->x, s.scale->y, s.offset->x, s.offset->y, s.origin->x,
                         s.origin->y, s.flipX, s.flipY, s.frame.get()});
    while (static_cast<int>(records_.size()) > length_) records_.pop_back();
}

void FlxTrail::apply() {
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto& copy = members[i];
        if (!copy) continue;
        // While the deque fills there are fewer records than copies: with 10 copies and 2 records,
        // members 2 to 9 stay hidden.
        if (i >= records_.size()) {
            copy->exists = false;
            continue;
        }
        const Record& r = records_[i];
        // The target may have changed its frames (a new atlas) since the copies were made.
        if (graphic_.isNull() && target->frames.get() && copy->frames.get() != target->frames.get())
            copy->frames = target->frames.get();
        copy->exists = true;
        if (xEnabled) copy->x = r.x;
        if (yEnabled) copy->y = r.y;
        if (rotationsEnabled) copy->angle = r.angle;
        if (scalesEnabled) copy->scale->set(r.scaleX, r.scaleY);
        copy->offset->set(r.offsetX, r.offsetY);
        copy->origin->set(r.originX, r.originY);
        copy->flipX = r.flipX;
        copy->flipY = r.flipY;
        // A custom graphic does not share the target's frames, so the recorded frame is applied
        // only when graphic_ is null.
        if (framesEnabled && graphic_.isNull() && r.frame) copy->frame = r.frame;
        // The clamp comes before the group's alpha: copy 2 with 0.4 and 0.05 gives 0.3, and a
        // group alpha of 0.5 makes it 0.15.
        copy->alpha = std::clamp(trailAlpha - static_cast<double>(i) * diff, 0.0, 1.0) * alpha;
        // Scroll factor, visibility and cameras come from the target as it is now, not from the
        // record, so all shown copies agree on them.
        copy->scrollFactor->set(target->scrollFactor->x, target->scrollFactor->y);
        copy->visible = target->visible.get();
        if (target->hasOwnCameras()) copy->setCameras(target->getCameras());
    }
}

// The increment stands last in the condition, so the counter holds still while the target is null
// or destroyed. A delay of 1 or less records on every update.
void FlxTrail::update(double elapsed) {
    // "Every `delay` frames" counts updates of the trail.
    if (target && !target->isDestroyed() && length_ > 0 && ++counter_ >= delay) {
        counter_ = 0;
        record();
        apply();
    }
    FlxTypedSpriteGroup<FlxSprite>::update(elapsed);
}

void FlxTrail::destroy() {
    records_.clear();
    // With a null target, a later update skips record and apply.
    target = nullptr;
    FlxTypedSpriteGroup<FlxSprite>::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTrail::reflect(rt::ClassBuilder<FlxTrail>& c) {
    c.base<FlxSpriteGroupBase>()
        .constructor<std::shared_ptr<FlxSprite>, rt::Value, int, int, double, double>(
            {"Target", "Graphic", "Length", "Delay", "Alpha", "Diff"},
            rt::defaults(rt::Value(), 10, 3, 0.4, 0.05))
        .field("target", &FlxTrail::target)
        .field("delay", &FlxTrail::delay)
        .field("xEnabled", &FlxTrail::xEnabled)
        .field("yEnabled", &FlxTrail::yEnabled)
        .field("rotationsEnabled", &FlxTrail::rotationsEnabled)
        .field("scalesEnabled", &FlxTrail::scalesEnabled)
        .field("framesEnabled", &FlxTrail::framesEnabled)
        .property("trailLength", &FlxTrail::trailLength)
        .method("resetTrail", &FlxTrail::resetTrail);
}

}  // namespace flixel
