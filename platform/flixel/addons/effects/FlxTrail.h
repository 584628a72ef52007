// FlxTrail: after-images of a sprite. Every `delay` updates it records the target's frame,
// position, scale, angle, flips, offset and origin; copy i shows the i-th newest record with
// alpha = `alpha` − i · `diff`, so older copies are fainter. Copies appear as records
// accumulate (at most `length`). The trail is a sprite group to add to a state (behind the
// target, to look like a trail); it never moves the target.
#pragma once

#include <deque>
#include <memory>

#include "platform/flixel/group/FlxSpriteGroupBase.h"

namespace flixel {

class FlxTrail : public FlxTypedSpriteGroup<FlxSprite> {
    RT_CLASS(FlxTrail, "flixel.addons.effects.FlxTrail")
    // [graphic]: what the copies show (null: the target's frames). [length]: copies, at most
    // kMaxLength (a longer one is cut to it with a log line). [delay]: updates between records.
    // [alpha]: the newest copy's alpha; [diff]: the step between copies.
    FlxTrail(const std::shared_ptr<FlxSprite>& target = nullptr, const rt::Value& graphic = {}, int length = 10,
             int delay = 3, double alpha = 0.4, double diff = 0.05);

    static constexpr int kMaxLength = 1000;

    std::shared_ptr<FlxSprite> target;
    int delay;
    double trailAlpha;
    double diff;
    // Whether position, angle, scale and frame are recorded.
    bool xEnabled = true, yEnabled = true, rotationsEnabled = true, scalesEnabled = true, framesEnabled = true;

    int trailLength() const { return length_; }
    // Forgets every record and hides the copies.
    void resetTrail();

    void update(double elapsed) override;
    void destroy() override;

private:
    struct Record {
        double x, y, angle, scaleX, scaleY, offsetX, offsetY, originX, originY;
        bool flipX, flipY;
        FlxFrameRef frame;
    };
    void record();
    void apply();
    int length_;
    int counter_ = 0;
    std::deque<Record> records_;
    rt::Value graphic_;
};

}  // namespace flixel
