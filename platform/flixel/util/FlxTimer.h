// FlxTimer: calls a function after a delay, once or for a number of loops, advanced by a
// timer manager (FlxTimer::globalManager, a plugin the frame loop updates before tweens).
// A long frame that covers several loops calls the function once per loop in that frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/flixel/util/FlxSnapshotList.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxTimerManager;

class FlxTimer : public rt::Object {
    RT_CLASS(FlxTimer, "flixel.util.FlxTimer")

public:
    // Called after each loop with the timer; `finished` is already true during the last call.
    using Callback = std::function<void(FlxTimer& timer)>;

    // A timer of [manager] (the global manager when null); it runs once start() is called.
    explicit FlxTimer(std::shared_ptr<FlxTimerManager> manager = nullptr);
    ~FlxTimer() override;

    // Most loops one update runs; a timer whose time is so short that more fall due in one
    // frame drops the rest (a loop time near zero would otherwise hang the frame).
    static constexpr int kMaxLoopsPerUpdate = 1000;

    // The manager all timers use unless given another one.
    static std::shared_ptr<FlxTimerManager> globalManager();

    // Starts (or restarts) the timer: [callback] after every [time] seconds, [loops] times
    // (0 loops repeats until cancelled). Returns this timer.
    std::shared_ptr<FlxTimer> start(double time = 1, Callback callback = {}, std::int32_t loops = 1);
    // Restarts with the same callback and loops; [newTime] < 0 keeps the current time.
    std::shared_ptr<FlxTimer> reset(double newTime = -1);
    // Stops the timer without a further call; it leaves its manager and counts as finished.
    void cancel();
    // Cancels and drops the callback; the timer is then inert.
    void destroy();

    // Advances the timer by [elapsed] seconds (called by its manager).
    void update(double elapsed);

    // Seconds per loop.
    double time = 0;
    // Number of loops; 0 means endless.
    std::int32_t loops = 0;
    // False pauses the timer where it is.
    bool active = false;
    // True once the last loop has run or the timer was cancelled.
    bool finished = false;
    // The function called after each loop.
    Callback onComplete;

    // Seconds elapsed in the current loop.
    double elapsedTime() const { return timeCounter_; }
    // Seconds left in the current loop.
    double timeLeft() const { return time - timeCounter_; }
    // Fraction of the current loop elapsed, 0..1 (0 when the time is 0).
    double progress() const { return time > 0 ? timeCounter_ / time : 0; }
    // Loops completed since start.
    std::int32_t elapsedLoops() const { return loopsCounter_; }
    // loops minus the loops completed (0 or below for endless timers once they ran).
    std::int32_t loopsLeft() const { return loops - loopsCounter_; }

    // The manager this timer belongs to (null once that manager is gone).
    std::shared_ptr<FlxTimerManager> manager() const { return manager_.lock(); }

private:
    friend class FlxTimerManager;
    friend class FlxSnapshotList<FlxTimer>;
    std::weak_ptr<FlxTimerManager> manager_;
    bool queued_ = false;             // listed in its manager
    std::size_t listSlot_ = 0;        // its slot in the manager's list while listed
    double timeCounter_ = 0;       // seconds into the current loop
    std::int32_t loopsCounter_ = 0;  // loops completed since start
};

}  // namespace flixel
