// FlxTweenManager: the list of running tweens, updated once per frame as a plugin of the
// frame loop (after the timer manager). Tweens started, cancelled or destroyed from a tween's
// callback are safe: the update walks a snapshot and skips tweens that left the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/util/FlxSnapshotList.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxTween;

class FlxTweenManager : public FlxBasic {
    RT_CLASS(FlxTweenManager, "flixel.tweens.FlxTweenManager")

public:
    FlxTweenManager() = default;

    // Advances every running tween by [elapsed] seconds, in start order.
    void update(double elapsed) override;
    // Lists [tween] (no effect when it is listed already).
    void add(const std::shared_ptr<FlxTween>& tween);
    // Unlists [tween]; it keeps its state.
    void remove(FlxTween& tween);
    // Destroys and unlists every tween (a screen switch calls this).
    void clear();
    // Cancels the tweens of [object]; with [fieldPaths], only those moving one of the fields.
    void cancelTweensOf(const rt::Value& object, const std::vector<std::string>& fieldPaths = {});
    // Number of listed tweens.
    std::size_t count() const { return tweens_.size(); }

private:
    FlxSnapshotList<FlxTween> tweens_;
};

}  // namespace flixel
