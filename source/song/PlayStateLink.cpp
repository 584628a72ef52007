#include "source/song/PlayStateLink.h"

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
    rt::Value live = instance();
    if (!live.isObject()) return 1;
    rt::Value rate = rt::getField(live, "playbackRate");
    return rate.isNumber() ? rt::toNumber(rate) : 1;
}

// ---- play-field sprites

namespace {

// The text of member [key] of PlayState.SONG; "" without a chart or for an absent or null member.
std::string chartText(std::string_view key) {
    const rt::MapRef chart = PlayStateLink::song();
    if (!chart) return "";
    const rt::Value member = chart->get(key);
    return member.isNull() ? "" : rt::toText(member);
}

// Static [name] of the gameplay screen as a number, [fallback] while the class or the static is
// missing or not a number.
double staticNumber(std::string_view name, double fallback) {
    const rt::ClassInfo* cls = playState();
    if (!cls) return fallback;
    const rt::Value v = rt::getStatic(cls, name);
    return v.isNumber() ? v.toFloat() : fallback;
}

}  // namespace

std::string PlayStateLink::arrowSkin() { return chartText("arrowSkin"); }

std::string PlayStateLink::splashSkin() { return chartText("splashSkin"); }

bool PlayStateLink::isPixelStage() {
    const rt::ClassInfo* cls = playState();
    if (!cls) return false;
    return rt::toBool(rt::getStatic(cls, "isPixelStage"));
}

double PlayStateLink::daPixelZoom() { return staticNumber("daPixelZoom", 6); }

std::int32_t PlayStateLink::strumX() { return static_cast<std::int32_t>(staticNumber("STRUM_X", 42)); }

std::int32_t PlayStateLink::strumXMiddleScroll() {
    return static_cast<std::int32_t>(staticNumber("STRUM_X_MIDDLESCROLL", -278));
}

std::optional<double> PlayStateLink::songSpeed() {
    const rt::Value screen = instance();
    if (screen.isNull()) return std::nullopt;
    const rt::Value speed = rt::getField(screen, "songSpeed");
    if (!speed.isNumber()) return std::nullopt;
    return speed.toFloat();
}

// ATLAS-PLAYER: the debug text of the live gameplay screen

bool PlayStateDebugText::addTextToDebug(const std::string& text, std::int32_t colour) {
    rt::Value live = PlayStateLink::instance();
    if (!live.isObject()) return false;
    return rt::callMethod(live, "addTextToDebug", {rt::Value(text), rt::Value(colour)}).ok();
}
