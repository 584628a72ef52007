/*
 * Blinks objects by flipping their `visible` field from a timer, with one shared map from object
 * to running flicker. flicker() makes the entry and starts the timer, tick() does each toggle and
 * the ending, and release() undoes the binding, whether the flicker ran out or was stopped. The
 * map holds the flickers strongly, so a caller may drop the returned pointer. Callbacks may stop
 * or restart flickers while a tick runs, and much of the ordering here exists for that.
 */
#include "platform/flixel/effects/FlxFlicker.h"

#include <span>
#include <unordered_map>

#include "platform/flixel/util/FlxTimer.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

namespace {

// The running flicker of each object.
std::unordered_map<const rt::Object*, std::shared_ptr<FlxFlicker>>& boundObjects() {
    // Created on first use and shared by all flickers; the keys are plain addresses, kept valid by
    // the reference each flicker holds in its `object` field.
    static std::unordered_map<const rt::Object*, std::shared_ptr<FlxFlicker>> map;
    return map;
}

void setVisible(const rt::ObjectRef& object, bool visible) {
    if (object) rt::setField(rt::Value(object), "visible", rt::Value(visible));
}

}  // namespace

// Does not restore visibility; that happens in stop() and in the last tick.
FlxFlicker::~FlxFlicker() = default;

std::shared_ptr<FlxFlicker> FlxFlicker::flicker(const rt::ObjectRef& object, double duration, double interval,
                                                bool endVisibility, bool forceRestart, Callback completion,
                                                Callback progress) {
    if (!object) return nullptr;
    auto& bound = boundObjects();
    // Flickers whose timer was destroyed from outside (a manager cleared on a screen switch)
    // let go of their objects here.
    std::erase_if(bound, [](const auto& entry) { return !entry.second->timer || entry.second->timer->finished; });
    if (auto it = bound.find(object.get()); it != bound.end()) {
        // Duration, interval and callbacks of this call are ignored when the running flicker is
        // kept.
        if (!forceRestart) return it->second;
        // Makes the object visible, drops the old callbacks without calling the completion, and
        // erases the map entry, so `it` must not be used afterwards.
        it->second->stop();
    }
    auto f = std::make_shared<FlxFlicker>();
    f->object = object;
    f->duration = duration;
    f->interval = interval;
    f->endVisibility = endVisibility;
    f->completionCallback = std::move(completion);
    f->progressCallback = std::move(progress);
    // Whole toggles that fit in the duration (a hair of slack so 1 / 0.04 gives 25); none
    // means endless.
    const double fit = interval > 0 && duration > 0 ? duration / interval + 1e-9 : 0;
    // The fraction is cut off: 0.5 s at 0.2 s gives 2.5 and so 2 toggles, ending after about 0.4
    // s.
    const auto loops = static_cast<std::int32_t>(fit);
    // The flicker owns the timer and the timer owns this function; a strong reference in it would
    // close a cycle and keep both alive.
    std::weak_ptr<FlxFlicker> weak = f;
    f->timer = std::make_shared<FlxTimer>();
    bound[object.get()] = f;
    f->timer->start(interval, [weak](FlxTimer& t) {
        if (auto self = weak.lock()) self->tick(t);
    }, loops);
    return f;
}

void FlxFlicker::stopFlickering(const rt::ObjectRef& object) {
    if (!object) return;
    auto& bound = boundObjects();
    if (auto it = bound.find(object.get()); it != bound.end()) it->second->stop();
}

bool FlxFlicker::isFlickering(const rt::ObjectRef& object) {
    if (!object) return false;
    auto it = boundObjects().find(object.get());
    // A timer destroyed from outside (a manager cleared on a screen switch) ends the flicker.
    return it != boundObjects().end() && it->second->timer && !it->second->timer->finished;
}

void FlxFlicker::tick(FlxTimer& t) {
    // A callback may stop this flicker and so erase the map's reference, which could be the last
    // one.
    auto keepAlive = shared_from_this();
    if (object) {
        // Reads the field afresh each time, so a change made by other code between toggles is what
        // gets flipped.
        const rt::Value visible = rt::getField(rt::Value(object), "visible");
        setVisible(object, !visible.asBool());
    }
    // Calls a copy, because the callback may call stop(), which clears the member while the
    // function is still running.
    if (Callback cb = progressCallback) cb(*this);
    // An endless flicker has loops 0 and never gets past this. For the others the end value
    // overrides the last toggle: 25 toggles on a visible object would leave it hidden.
    if (t.loops > 0 && t.loopsLeft() <= 0) {
        setVisible(object, endVisibility);
        if (Callback cb = completionCallback) cb(*this);
        // The completion may have started a new flicker on the object: only release this one.
        if (timer.get() == &t) release();
    }
}

void FlxFlicker::stop() {
    auto keepAlive = shared_from_this();
    if (timer) timer->cancel();
    // Always true, whatever endVisibility says, and it must precede release(), which forgets the
    // object.
    setVisible(object, true);
    release();
}

void FlxFlicker::release() {
    auto& bound = boundObjects();
    if (object) {
        auto it = bound.find(object.get());
        // The entry may already belong to a newer flicker on the same object, which must stay
        // bound.
        if (it != bound.end() && it->second.get() == this) bound.erase(it);
    }
    if (timer) timer->destroy();
    timer = nullptr;
    // With object and timer null, a second release() has nothing left to do.
    object = nullptr;
    completionCallback = nullptr;
    progressCallback = nullptr;
}

void FlxFlicker::destroy() {
    stop();
    markDestroyed();
}

void FlxFlicker::reflect(rt::ClassBuilder<FlxFlicker>& c) {
    // Scripts pass callbacks as functions of the flicker.
    auto callback = [](const rt::Value& v) -> Callback {
        // Anything but a function gives an empty Callback, which tick() skips.
        if (!v.isFunction()) return {};
        rt::FunctionRef fn = v.asFunction();
        return [fn](FlxFlicker& f) { fn->call({rt::Value(f.shared_from_this())}); };
    };
    c.field("object", &FlxFlicker::object)
        .field("endVisibility", &FlxFlicker::endVisibility)
        .field("duration", &FlxFlicker::duration)
        .field("interval", &FlxFlicker::interval)
        .field("timer", &FlxFlicker::timer)
        .method("stop", &FlxFlicker::stop)
        .method("destroy", &FlxFlicker::destroy)
        // flicker(object, duration = 1, interval = 0.04, endVisibility = true, forceRestart = true,
        //         completionCallback, progressCallback)
        .staticMethod("flicker",
                      [callback](std::span<const rt::Value> a) -> rt::Value {
                          // Missing arguments read as null, so leaving one out and passing null
                          // both select the default. An explicit duration of 0 is kept and
                          // flickers until stopped.
                          auto at = [&](std::size_t i) { return i < a.size() ? a[i] : rt::Value(); };
                          return flicker(at(0).asObject(), at(1).isNull() ? 1 : rt::toNumber(at(1)),
                                         at(2).isNull() ? 0.04 : rt::toNumber(at(2)),
                                         at(3).isNull() || rt::toBool(at(3)), at(4).isNull() || rt::toBool(at(4)),
                                         callback(at(5)), callback(at(6)));
                      })
        .staticMethod("stopFlickering",
                      [](std::span<const rt::Value> a) { stopFlickering(a.empty() ? nullptr : a[0].asObject()); })
        .staticMethod("isFlickering", [](std::span<const rt::Value> a) -> rt::Value {
            return isFlickering(a.empty() ? nullptr : a[0].asObject());
        });
}

}  // namespace flixel
