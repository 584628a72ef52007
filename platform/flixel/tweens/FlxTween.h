// FlxTween: moves numeric fields of an object (by name, through reflection, so setters run),
// a colour, or a plain number from a start to an end value over a duration with an ease.
// Tweens are advanced by a tween manager (FlxTween::globalManager(), a frame-loop plugin
// updated after the timers). Callbacks may start, cancel or destroy tweens, this one included.
//
// Timing of one run: wait startDelay (loopDelay before later runs of looping types), capture
// the start values, then percent goes 0..1 over duration; scale = ease(percent), or
// ease(1 - percent) on a backward run. The end value is written before onComplete.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/flixel/tweens/FlxTweenType.h"
#include "platform/flixel/util/FlxSnapshotList.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxTween;
class FlxTweenManager;

// An easing function from progress 0..1 to scale; empty means linear.
using TweenEase = std::function<double(double t)>;
// Called with the tween at its start, after each update, and at the end of each run.
using TweenCallback = std::function<void(FlxTween& tween)>;

// What a tween does besides moving values.
struct TweenOptions {
    std::int32_t type = FlxTweenType::ONESHOT;  // FlxTweenType flags
    TweenEase ease;                             // empty: linear
    double startDelay = 0;                      // seconds before the first run
    double loopDelay = 0;                       // seconds between runs of LOOPING / PINGPONG
    TweenCallback onStart;                      // once per start(), when the first run begins
    TweenCallback onUpdate;                     // after every update that moved the values
    TweenCallback onComplete;                   // at the end of every run, after the end values

    // The options a script passes as a structure {type, ease, startDelay, loopDelay, onStart,
    // onUpdate, onComplete}; missing or null members keep the defaults above.
    static TweenOptions fromValue(const rt::Value& options);
};

// One target field of a field tween: a name or dotted path ("scale.x") and its end value.
using TweenTargets = std::vector<std::pair<std::string, double>>;

class FlxTween : public rt::Object {
    RT_CLASS(FlxTween, "flixel.tweens.FlxTween")

public:
    explicit FlxTween(TweenOptions options = {}, std::shared_ptr<FlxTweenManager> manager = nullptr);
    ~FlxTween() override;

    // The manager tweens use unless given another one.
    static std::shared_ptr<FlxTweenManager> globalManager();

    // Tweens the fields of [object] named in [values] (a map of field name or dotted path to
    // end number) over [duration] seconds. [object] is an engine object or a structure.
    static std::shared_ptr<FlxTween> tween(const rt::Value& object, const rt::Value& values, double duration = 1,
                                           TweenOptions options = {});
    static std::shared_ptr<FlxTween> tween(const rt::Value& object, TweenTargets values, double duration = 1,
                                           TweenOptions options = {});
    // Tweens a colour from [fromColor] to [toColor] (ARGB) over [duration] seconds, each
    // channel alone; every update writes [sprite]'s `color` (RGB) and `alpha` (A / 255). A null
    // sprite only updates the tween's color().
    static std::shared_ptr<FlxTween> color(const rt::Value& sprite, double duration, std::int32_t fromColor,
                                           std::int32_t toColor, TweenOptions options = {});
    // Tweens a number from [from] to [to] over [duration] seconds, passing it to [onValue] on
    // every update: the way engine code tweens a C++ setter (volume fades and the like).
    static std::shared_ptr<FlxTween> num(double from, double to, double duration, TweenOptions options,
                                         std::function<void(double value)> onValue);
    // Cancels the global manager's tweens of [object]; with [fieldPaths], only the tweens that
    // move one of those fields.
    static void cancelTweensOf(const rt::Value& object, const std::vector<std::string>& fieldPaths = {});

    // (Re)starts from the beginning of the first run and lists the tween in its manager.
    void start();
    // Stops at once without completion; the tween leaves its manager and counts as finished.
    void cancel();
    // Cancels and releases callbacks and targets; the tween is then inert.
    void destroy();
    // Advances the tween by [elapsed] seconds (called by its manager).
    void update(double elapsed);

    // True when this tween moves [object] (and, with [fieldPaths], one of those fields).
    virtual bool isTweenOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) const;

    // False pauses the tween where it is.
    bool active = true;
    // Seconds of one run.
    double duration = 0;
    // FlxTweenType flags.
    std::int32_t type = FlxTweenType::ONESHOT;
    TweenEase ease;
    double startDelay = 0;  // seconds
    double loopDelay = 0;   // seconds
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;

    // True once a ONESHOT / PERSIST / BACKWARD tween ended or any tween was cancelled.
    bool finished() const { return finished_; }
    // Progress of the current run, 0..1, before easing.
    double percent() const { return percent_; }
    // Jumps to [value] (0..1) of the current run; applied on the next update.
    void setPercent(double value);
    // The eased scale last applied (0 = start values, 1 = end values).
    double scale() const { return scale_; }
    // True while the current run goes from the end values back to the start.
    bool backward() const { return backward_; }
    // Runs completed since start().
    std::int32_t executions() const { return executions_; }
    // True between start() and the end or cancel.
    bool isRunning() const { return running_; }

protected:
    // Captures the start values; called once per start(), when the first run begins.
    virtual void begin() {}
    // Writes the values at eased [scale] (0 = start, 1 = end; back eases overshoot).
    virtual void apply(double scale) = 0;
    // Drops references to the tweened objects and functions.
    virtual void releaseTargets() {}

    // start + (end - start) * scale, exact at scale 0 and 1.
    static double lerp(double start, double end, double scale);

private:
    friend class FlxTweenManager;
    friend class FlxSnapshotList<FlxTween>;
    // The body of update() for a caller that keeps this tween alive meanwhile (its manager's
    // walk does).
    void advance(double elapsed);
    void finishRun();
    void release();
    double currentDelay() const { return executions_ > 0 ? loopDelay : startDelay; }

    std::weak_ptr<FlxTweenManager> manager_;
    bool queued_ = false;       // listed in its manager
    std::size_t listSlot_ = 0;  // its slot in the manager's list while listed
    bool running_ = false;
    bool begun_ = false;        // begin() ran for this start()
    bool finished_ = false;
    bool backward_ = false;
    double secondsSinceStart_ = 0;  // seconds into the current run, its delay included
    double percent_ = 0;
    double scale_ = 0;
    std::int32_t executions_ = 0;
};

}  // namespace flixel
