#include "platform/flixel/util/FlxTimerManager.h"

#include "platform/flixel/util/FlxTimer.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTimerManager::update(double elapsed) {
    // Timers added during this walk start counting next frame; removed ones are skipped.
    timers_.forEach([&](FlxTimer& timer) { timer.update(elapsed); });
}

void FlxTimerManager::add(const std::shared_ptr<FlxTimer>& timer) { timers_.add(timer); }

void FlxTimerManager::remove(FlxTimer& timer) { timers_.remove(timer); }

void FlxTimerManager::clear() { timers_.clear(); }

void FlxTimerManager::reflect(rt::ClassBuilder<FlxTimerManager>& c) {
    c.base<FlxBasic>().method("clear", &FlxTimerManager::clear);
}

}  // namespace flixel
