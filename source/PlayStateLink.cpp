/*
 * Reads the gameplay screen's statics and fields by name through the class registry, so nothing
 * here includes PlayState's header. Each reader returns a neutral or given value when the class
 * cannot be resolved.
 */
#include "source/PlayStateLink.h"

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"

namespace {

const rt::ClassInfo* playState() { return rt::resolveClass("PlayState"); }

}  // namespace

rt::Value PlayStateLink::instance() {
    const rt::ClassInfo* cls = playState();
    if (!cls) return {};
    rt::Value live = rt::getStatic(cls, "instance");
    // A screen that has been destroyed is no longer live.
    if (live.isObject() && live.asObject()->isDestroyed()) return {};
    return live;
}

bool PlayStateLink::isStoryMode(bool fallback) {
    const rt::ClassInfo* cls = playState();
    if (!cls) return fallback;
    // The fallback covers just an unresolved class; once it resolves, the static's value decides.
    return rt::toBool(rt::getStatic(cls, "isStoryMode"));
}

std::int32_t PlayStateLink::storyWeek() {
    const rt::ClassInfo* cls = playState();
    if (!cls) return 0;
    return rt::toInt(rt::getStatic(cls, "storyWeek"));
}

// ---- characters

rt::MapRef PlayStateLink::song() {
    const rt::ClassInfo* cls = playState();
    if (!cls) return nullptr;
    rt::Value chart = rt::getStatic(cls, "SONG");
    return chart.isMap() ? chart.asMap() : nullptr;
}

double PlayStateLink::playbackRate() {
    // instance() is empty for a destroyed screen as well, so its last rate is not read and the
    // normal 1 applies.
    rt::Value live = instance();
    if (!live.isObject()) return 1;
    rt::Value rate = rt::getField(live, "playbackRate");
    return rate.isNumber() ? rt::toNumber(rate) : 1;
}
