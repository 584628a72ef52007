#include "platform/flixel/util/FlxTimerManager.h"

#include <algorithm>

#include "platform/flixel/util/FlxTimer.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTimerManager::update(double elapsed) {
    // Timers added during this walk start counting next frame; removed ones are skipped.
    const std::vector<std::shared_ptr<FlxTimer>> snapshot = timers_;
    for (const auto& timer : snapshot)
        if (timer->queued_) timer->update(elapsed);
}

void FlxTimerManager::add(const std::shared_ptr<FlxTimer>& timer) {
    if (!timer || timer->queued_) return;
    timer->queued_ = true;
    timers_.push_back(timer);
}

void FlxTimerManager::remove(FlxTimer& timer) {
    if (!timer.queued_) return;
    timer.queued_ = false;
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
    if (it != timers_.end()) timers_.erase(it);
}

void FlxTimerManager::clear() {
    const std::vector<std::shared_ptr<FlxTimer>> snapshot = std::move(timers_);
    timers_.clear();
    for (const auto& timer : snapshot) {
        timer->queued_ = false;
        timer->destroy();
    }
}

void FlxTimerManager::reflect(rt::ClassBuilder<FlxTimerManager>& c) {
    c.base<FlxBasic>().method("clear", &FlxTimerManager::clear);
}

}  // namespace flixel
