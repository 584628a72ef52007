/*
 * Runs a tween from start through delay, updates and completion, and builds the tweens and options
 * that scripts ask for. A factory gives a concrete tween its targets and duration, then start()
 * resets the run state and lists it with its manager. update() feeds elapsed seconds to advance(),
 * which derives progress and eased scale, applies them and calls finishRun() at the end to repeat
 * or stop. Callbacks can change the tween in the middle of a step, so running_ is tested again
 * after them.
 */
#include "platform/flixel/tweens/FlxTween.h"

#include <algorithm>
#include <span>

#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/tweens/misc/ColorTween.h"
#include "platform/flixel/tweens/misc/NumTween.h"
#include "platform/flixel/tweens/misc/VarTween.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"

namespace flixel {

// Negative delays become 0. The manager is held weakly, so someone else must keep it alive;
// passing null selects the global one.
FlxTween::FlxTween(TweenOptions options, std::shared_ptr<FlxTweenManager> manager)
    : type(options.type),
      ease(std::move(options.ease)),
      startDelay(std::max(0.0, options.startDelay)),
      loopDelay(std::max(0.0, options.loopDelay)),
      onStart(std::move(options.onStart)),
      onUpdate(std::move(options.onUpdate)),
      onComplete(std::move(options.onComplete)),
      manager_(manager ? manager : globalManager()) {}

FlxTween::~FlxTween() = default;

std::shared_ptr<FlxTweenManager> FlxTween::globalManager() {
    // Created on first use and kept by this static until the program ends, so the weak references
    // to it stay valid meanwhile.
    static const std::shared_ptr<FlxTweenManager> manager = std::make_shared<FlxTweenManager>();
    return manager;
}

// [SECTION] factories

std::shared_ptr<FlxTween> FlxTween::tween(const rt::Value& object, const rt::Value& values, double seconds,
                                          TweenOptions options) {
    TweenTargets targets;
    if (values.isMap()) {
        for (const auto& [name, value] : *values.asMap()) {
            // A bad entry drops only itself: {x: 100, y: "a"} still tweens x.
            if (!value.isNumber()) {
                RT_LOG("FlxTween.tween: field '{}' has a non-numeric target {}; skipped", name, value.toString());
                continue;
            }
            targets.emplace_back(name, value.toFloat());
        }
    } else if (!values.isNull()) {
        // Only logs: a tween with an empty target list is still built and started. Null takes the
        // same path without the log line.
        RT_LOG("FlxTween.tween: the target values are not a structure: {}", values.toString());
    }
    return tween(object, std::move(targets), seconds, std::move(options));
}

std::shared_ptr<FlxTween> FlxTween::tween(const rt::Value& object, TweenTargets values, double seconds,
                                          TweenOptions options) {
    // The tween must be owned by a shared_ptr before start(), which calls shared_from_this().
    auto t = std::make_shared<VarTween>(std::move(options));
    t->setTargets(object, std::move(values));
    // Negative seconds become 0, which advance() treats as complete on the first step that reaches
    // the end of the delay.
    t->duration = std::max(0.0, seconds);
    t->start();
    return t;
}

std::shared_ptr<FlxTween> FlxTween::color(const rt::Value& sprite, double seconds, std::int32_t fromColor,
                                          std::int32_t toColor, TweenOptions options) {
    auto t = std::make_shared<ColorTween>(std::move(options));
    t->setTargets(sprite, fromColor, toColor);
    t->duration = std::max(0.0, seconds);
    t->start();
    return t;
}

std::shared_ptr<FlxTween> FlxTween::num(double from, double to, double seconds, TweenOptions options,
                                        std::function<void(double)> onValue) {
    auto t = std::make_shared<NumTween>(std::move(options));
    t->setTargets(from, to, std::move(onValue));
    t->duration = std::max(0.0, seconds);
    t->start();
    return t;
}

void FlxTween::cancelTweensOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) {
    // Asks the global manager alone, so tweens made with another manager are not looked at.
    globalManager()->cancelTweensOf(object, fieldPaths);
}

// [SECTION] running

void FlxTween::start() {
    // A destroyed tween cannot be started again.
    if (isDestroyed()) return;
    secondsSinceStart_ = 0;
    percent_ = 0;
    scale_ = 0;
    executions_ = 0;
    // Makes begin() and onStart run again after a restart.
    begun_ = false;
    finished_ = false;
    running_ = true;
    // Taken from the type afresh, which undoes direction flips left by an earlier PINGPONG run.
    backward_ = (type & FlxTweenType::BACKWARD) != 0;
    if (auto m = manager_.lock()) m->add(std::static_pointer_cast<FlxTween>(shared_from_this()));
}

// Stops without calling onComplete, yet finished_ becomes true. Targets and callbacks are not
// released here, unlike in destroy().
void FlxTween::cancel() {
    running_ = false;
    finished_ = true;
    if (auto m = manager_.lock()) m->remove(*this);
}

void FlxTween::destroy() {
    // Unlisting comes first, so the tween is stopped before its callbacks and targets go.
    cancel();
    release();
    markDestroyed();
}

// Clearing the callbacks also breaks reference cycles, such as an onUpdate that captures its own
// tween.
void FlxTween::release() {
    ease = nullptr;
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    releaseTargets();
}

void FlxTween::setPercent(double value) {
    percent_ = std::clamp(value, 0.0, 1.0);
    // Moves the clock to match: with a delay of 1, a duration of 2 and 0.5 the clock becomes 2.
    // Even 0 therefore skips the delay. Nothing is applied until the next advance().
    secondsSinceStart_ = currentDelay() + duration * percent_;
}

double FlxTween::lerp(double start, double end, double scale) {
    // The two ends are returned exactly, because the formula can round: from 1e16 to 1 at scale 1
    // it would give 0. Scales outside [0, 1] go past the ends, so 0 to 100 at 1.1 gives 110.
    if (scale == 0) return start;
    if (scale == 1) return end;
    return start + (end - start) * scale;
}

// Default for tweens tied to no object; a subclass that has one must override this to be matched.
bool FlxTween::isTweenOf(const rt::Value&, const std::vector<std::string>&) const { return false; }

void FlxTween::update(double elapsed) {
    // With active false the clock stands still, so the tween later resumes where it paused.
    if (!active || !running_) return;
    // Callbacks may cancel or destroy this tween and unlisting may drop the last reference.
    auto keepAlive = shared_from_this();
    advance(elapsed);
}

void FlxTween::advance(double elapsed) {
    // The clock includes the delay, so no time is lost at its end: a delay of 0.5 and two steps of
    // 0.3 leave 0.1 seconds of progress.
    secondsSinceStart_ += elapsed;
    const double delay = currentDelay();
    if (secondsSinceStart_ < delay) return;
    // Happens once per start(), after the delay; repeats do not reset begun_.
    if (!begun_) {
        begun_ = true;
        begin();
        // The callback is copied to a local first, since it may destroy the tween and so clear
        // onStart while it is still running. The other callbacks are called the same way.
        if (TweenCallback cb = onStart) cb(*this);
        // A cancel in onStart must stop here, before anything is applied.
        if (!running_) return;
    }
    // A zero duration counts as complete, which avoids dividing by zero. With a delay of 0.5, a
    // duration of 2 and a clock of 1.5 the result is 0.5.
    percent_ = duration > 0 ? std::clamp((secondsSinceStart_ - delay) / duration, 0.0, 1.0) : 1.0;
    // Only the eased input is reversed: backward progress 0.25 is eased at 0.75, while percent_
    // still grows to 1.
    const double t = backward_ ? 1 - percent_ : percent_;
    scale_ = ease ? ease(t) : t;
    apply(scale_);
    if (TweenCallback cb = onUpdate) cb(*this);
    // A tween cancelled in onUpdate does not complete, even at full progress.
    if (running_ && percent_ >= 1) finishRun();
}

void FlxTween::finishRun() {
    ++executions_;
    const double overflow = std::max(0.0, secondsSinceStart_ - currentDelay() - duration);
    // BACKWARD only sets the direction, so it is masked out before the kind is tested.
    const std::int32_t kind = type & ~FlxTweenType::BACKWARD;
    const bool repeats = (kind & (FlxTweenType::LOOPING | FlxTweenType::PINGPONG)) != 0;
    if (repeats) {
        // The time past the end counts toward the next run's loopDelay.
        secondsSinceStart_ = overflow;
        // Flipped before onComplete, so the callback already sees the next run's direction. The
        // tween stays running and listed.
        if (kind & FlxTweenType::PINGPONG) backward_ = !backward_;
        if (TweenCallback cb = onComplete) cb(*this);
        return;
    }
    // State and listing are settled before onComplete so that the callback can call start();
    // unlisting afterwards would undo that restart.
    running_ = false;
    finished_ = true;
    if (auto m = manager_.lock()) m->remove(*this);
    if (TweenCallback cb = onComplete) cb(*this);
    // A finished one-shot tween lets go of its objects and callbacks (unless the completion
    // restarted it); its state stays readable.
    if (finished_ && !(kind & FlxTweenType::PERSIST)) release();
}

// [SECTION] options from scripts

TweenOptions TweenOptions::fromValue(const rt::Value& options) {
    TweenOptions o;
    // Anything but a map gives the defaults, and an entry that is absent or of the wrong type
    // keeps its own default.
    if (!options.isMap()) return o;
    const rt::ValueMap& m = *options.asMap();
    // A Float type truncates and saturates (a plain cast of a value out of the Int range is
    // undefined).
    if (const rt::Value* v = m.find("type"); v && v->isNumber()) o.type = rt::toInt(*v);
    if (const rt::Value* v = m.find("startDelay"); v && v->isNumber()) o.startDelay = v->toFloat();
    if (const rt::Value* v = m.find("loopDelay"); v && v->isNumber()) o.loopDelay = v->toFloat();
    if (const rt::Value* v = m.find("ease"); v && v->isFunction()) {
        rt::FunctionRef fn = v->asFunction();
        // Capturing the function reference by value lets the ease outlive the options map.
        o.ease = [fn](double t) { return fn->call({rt::Value(t)}).toFloat(); };
    }
    auto callback = [&](const char* name) -> TweenCallback {
        const rt::Value* v = m.find(name);
        // An empty callback makes advance() and finishRun() skip the call.
        if (!v || !v->isFunction()) return {};
        rt::FunctionRef fn = v->asFunction();
        return [fn](FlxTween& tween) { fn->call({rt::Value(tween.shared_from_this())}); };
    };
    o.onStart = callback("onStart");
    o.onUpdate = callback("onUpdate");
    o.onComplete = callback("onComplete");
    return o;
}

// [SECTION] reflection

namespace {

const rt::Value& arg(std::span<const rt::Value> a, std::size_t i) {
    // A static value lets the helper return a reference even when the script left out trailing
    // arguments.
    static const rt::Value none;
    return i < a.size() ? a[i] : none;
}

// Only null takes the fallback, so an explicit duration of 0 stays 0.
double numberOr(const rt::Value& v, double fallback) { return v.isNull() ? fallback : rt::toNumber(v); }

// A colour as scripts pass it: an Int (possibly negative ARGB) or a Float above the Int range.
std::int32_t colorArg(const rt::Value& v) { return static_cast<std::int32_t>(rt::fromValue<std::uint32_t>(v)); }

}  // namespace

void FlxTween::reflect(rt::ClassBuilder<FlxTween>& c) {
    // percent is the one property here with a setter, and it goes through setPercent() so that the
    // clock moves along with it.
    c.field("active", &FlxTween::active)
        .field("duration", &FlxTween::duration)
        .field("type", &FlxTween::type)
        .field("ease", &FlxTween::ease)
        .field("startDelay", &FlxTween::startDelay)
        .field("loopDelay", &FlxTween::loopDelay)
        .property("finished", &FlxTween::finished)
        .property("percent", &FlxTween::percent, [](FlxTween& t, double v) { t.setPercent(v); })
        .property("scale", &FlxTween::scale)
        .property("backward", &FlxTween::backward)
        .property("executions", &FlxTween::executions)
        .method("start", &FlxTween::start)
        .method("cancel", &FlxTween::cancel)
        .method("destroy", &FlxTween::destroy)
        .staticField("PERSIST", &FlxTweenType::PERSIST)
        .staticField("LOOPING", &FlxTweenType::LOOPING)
        .staticField("PINGPONG", &FlxTweenType::PINGPONG)
        .staticField("ONESHOT", &FlxTweenType::ONESHOT)
        .staticField("BACKWARD", &FlxTweenType::BACKWARD)
        .staticProperty("globalManager", &FlxTween::globalManager)
        // tween(object, values, duration = 1, options)
        .staticMethod("tween",
                      [](std::span<const rt::Value> a) -> rt::Value {
                          return FlxTween::tween(arg(a, 0), arg(a, 1), numberOr(arg(a, 2), 1),
                                                 TweenOptions::fromValue(arg(a, 3)));
                      })
        // color(sprite, duration = 1, fromColor, toColor, options)
        .staticMethod("color",
                      [](std::span<const rt::Value> a) -> rt::Value {
                          return FlxTween::color(arg(a, 0), numberOr(arg(a, 1), 1), colorArg(arg(a, 2)),
                                                 colorArg(arg(a, 3)), TweenOptions::fromValue(arg(a, 4)));
                      })
        // num(fromValue, toValue, duration = 1, options, tweenFunction)
        .staticMethod("num",
                      [](std::span<const rt::Value> a) -> rt::Value {
                          // Stays empty when the fifth argument is not a function; the tween is
                          // created all the same.
                          std::function<void(double)> onValue;
                          if (arg(a, 4).isFunction()) {
                              rt::FunctionRef fn = arg(a, 4).asFunction();
                              onValue = [fn](double v) { fn->call({rt::Value(v)}); };
                          }
                          return FlxTween::num(rt::toNumber(arg(a, 0)), rt::toNumber(arg(a, 1)),
                                               numberOr(arg(a, 2), 1), TweenOptions::fromValue(arg(a, 3)),
                                               std::move(onValue));
                      })
        // cancelTweensOf(object, fieldPaths)
        .staticMethod("cancelTweensOf", [](std::span<const rt::Value> a) {
            FlxTween::cancelTweensOf(arg(a, 0), rt::fromValue<std::vector<std::string>>(arg(a, 1)));
        });
}

}  // namespace flixel
