// FlxTimerManager: the list of running timers, updated once per frame as a plugin of the
// frame loop (before the tween manager). Timers started or cancelled from a timer's callback
// are safe: the update walks a snapshot and skips timers that left the list.
#pragma once

#include <memory>
#include <vector>

#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/util/FlxSnapshotList.h"

namespace flixel {

class FlxTimer;

class FlxTimerManager : public FlxBasic {
public:
    FlxTimerManager() = default;

    // Advances every running timer by [elapsed] seconds, in start order.
    void update(double elapsed) override;
    // Lists [timer] (no effect when it is listed already).
    void add(const std::shared_ptr<FlxTimer>& timer);
    // Unlists [timer]; it keeps its state.
    void remove(FlxTimer& timer);
    // Destroys and unlists every timer (a screen switch calls this).
    void clear();
    // Number of listed timers.
    std::size_t count() const { return timers_.size(); }

    RT_CLASS(FlxTimerManager, "flixel.util.FlxTimerManager")

private:
    FlxSnapshotList<FlxTimer> timers_;
};

}  // namespace flixel
