#include "platform/flixel/util/FlxTimer.h"

#include <cmath>
#include <limits>
#include <span>

#include "platform/flixel/util/FlxTimerManager.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

FlxTimer::FlxTimer(std::shared_ptr<FlxTimerManager> manager)
    : manager_(manager ? manager : globalManager()) {}

FlxTimer::~FlxTimer() = default;

std::shared_ptr<FlxTimerManager> FlxTimer::globalManager() {
    static const std::shared_ptr<FlxTimerManager> manager = std::make_shared<FlxTimerManager>();
    return manager;
}

std::shared_ptr<FlxTimer> FlxTimer::start(double seconds, Callback callback, std::int32_t loopCount) {
    auto self = std::static_pointer_cast<FlxTimer>(shared_from_this());
    if (isDestroyed()) return self;
    time = seconds;
    loops = loopCount < 0 ? 0 : loopCount;
    onComplete = std::move(callback);
    active = true;
    finished = false;
    timeCounter_ = 0;
    loopsCounter_ = 0;
    if (auto m = manager_.lock()) m->add(self);
    return self;
}

std::shared_ptr<FlxTimer> FlxTimer::reset(double newTime) {
    if (newTime < 0) newTime = time;
    // start() takes the callback by value, so a reset from inside the callback is safe.
    return start(newTime, onComplete, loops);
}

void FlxTimer::cancel() {
    finished = true;
    active = false;
    if (auto m = manager_.lock()) m->remove(*this);
}

void FlxTimer::destroy() {
    cancel();
    onComplete = nullptr;
    markDestroyed();
}

void FlxTimer::update(double elapsed) {
    if (!active || finished) return;
    // The callback may reset, cancel or destroy this timer, and unlisting may drop the last
    // reference: keep it alive until the update returns.
    auto keepAlive = shared_from_this();
    timeCounter_ += elapsed;
    // One call per loop that fell due, all in this frame. A timer of zero time runs one loop
    // per update so that an endless zero-time timer cannot hang the frame; a tiny positive time
    // (far more loops due than kMaxLoopsPerUpdate, or one too small to count down at all) must
    // not hang it either, so one update runs at most that many loops and drops the rest.
    int ran = 0;
    while (active && !finished && timeCounter_ >= time) {
        if (time > 0 && ++ran > kMaxLoopsPerUpdate) {
            timeCounter_ = std::fmod(timeCounter_, time);
            break;
        }
        timeCounter_ = time > 0 ? timeCounter_ - time : 0;
        if (loopsCounter_ < std::numeric_limits<std::int32_t>::max()) ++loopsCounter_;
        if (loops > 0 && loopsCounter_ >= loops) finished = true;
        // Call a copy: destroy() inside the callback clears onComplete.
        if (Callback cb = onComplete) cb(*this);
        if (time <= 0) break;
    }
    if (finished) {
        if (auto m = manager_.lock()) m->remove(*this);
    }
}

void FlxTimer::reflect(rt::ClassBuilder<FlxTimer>& c) {
    c.constructor<std::shared_ptr<FlxTimerManager>>({"manager"}, rt::defaults(rt::Value()))
        .field("time", &FlxTimer::time)
        .field("loops", &FlxTimer::loops)
        .field("active", &FlxTimer::active)
        .field("finished", &FlxTimer::finished)
        .property("elapsedTime", &FlxTimer::elapsedTime)
        .property("timeLeft", &FlxTimer::timeLeft)
        .property("progress", &FlxTimer::progress)
        .property("elapsedLoops", &FlxTimer::elapsedLoops)
        .property("loopsLeft", &FlxTimer::loopsLeft)
        .property("manager", &FlxTimer::manager)
        // start(time = 1, onComplete, loops = 1)
        .method("start",
                [](FlxTimer& t, std::span<const rt::Value> a) -> rt::Value {
                    static const rt::Value none;
                    const rt::Value& time = a.size() > 0 ? a[0] : none;
                    const rt::Value& fnValue = a.size() > 1 ? a[1] : none;
                    const rt::Value& loops = a.size() > 2 ? a[2] : none;
                    Callback cb;
                    if (fnValue.isFunction()) {
                        rt::FunctionRef fn = fnValue.asFunction();
                        cb = [fn](FlxTimer& timer) { fn->call({rt::Value(timer.shared_from_this())}); };
                    }
                    return t.start(time.isNull() ? 1 : rt::toNumber(time), std::move(cb),
                                   loops.isNull() ? 1 : rt::toInt(loops));
                })
        .method("reset", &FlxTimer::reset, rt::defaults(-1.0))
        .method("cancel", &FlxTimer::cancel)
        .method("destroy", &FlxTimer::destroy)
        .staticProperty("globalManager", &FlxTimer::globalManager);
}

}  // namespace flixel
