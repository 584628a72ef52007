#include "source/song/Rating.h"

#include <utility>

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Reflect.h"
#include "source/gameplay/PlayStateStatics.h"

Rating::Rating(std::string ratingName) : name(std::move(ratingName)), image(name), counter(name + "s") {
    // The windows are settings looked up by name ("sickWindow", ...), so a rating without a
    // setting (such as "shit") simply gets 0.
    rt::Value window;
    if (const rt::ClassInfo* prefs = rt::resolveClass("ClientPrefs")) window = rt::getStatic(prefs, name + "Window");
    hitWindow = window.isNull() ? rt::Value(0) : window;
}

void Rating::increase(std::int32_t n) {
    // Outside a song there is no screen whose counters could be raised.
    const rt::Value screen = PlayStateStatics::liveInstance();
    if (screen.isNull()) return;
    increaseOn(screen, n);
}

void Rating::increaseOn(const rt::Value& target, std::int32_t n) const {
    const rt::Value current = rt::getField(target, counter);
    rt::Value sum = current.isFloat() ? rt::Value(current.asFloat() + n) : rt::Value(static_cast<std::int64_t>(rt::toInt(current)) + n);
    rt::setField(target, counter, sum);
}

void Rating::reflect(rt::ClassBuilder<Rating>& c) {
    c.constructor<std::string>({"name"})
        .field("name", &Rating::name)
        .field("image", &Rating::image)
        .field("counter", &Rating::counter)
        .field("hitWindow", &Rating::hitWindow)
        .field("ratingMod", &Rating::ratingMod)
        .field("score", &Rating::score)
        .field("noteSplash", &Rating::noteSplash)
        .method("increase", &Rating::increase, rt::defaults(1));
}
