// Tweens and timers for scripts: tagged tweens of objects, cameras, colours and receptors, and
// tagged timers, held in the gameplay screen's maps. Starting under a tag ends the earlier
// holder without its completion hook. A finished object or receptor tween keeps its tag while
// onTweenCompleted runs, so the hook may start the next tween under the same tag (the usual way
// to loop); the entry is then dropped only while it still holds the finished tween.
#include <algorithm>
#include <cmath>

#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/util/FlxTimer.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/StrumNote.h"
#include "source/scripting/TunekoLuaShared.h"

namespace luacallbacks {

flixel::TweenEase easeByName(const std::string& name) {
    const std::string wanted = trimmedLower(name);
    for (const auto& entry : flixel::FlxEase::all()) {
        if (trimmedLower(std::string(entry.name)) == wanted) return entry.fn;
    }
    return &flixel::FlxEase::linear;
}

namespace {

bool holds(const rt::MapRef& map, const std::string& tag, const void* object) {
    return map && map->has(tag) && map->get(tag).asObject().get() == object;
}

// The object a tween names: its tag's earlier tween ends first.
rt::Value tweenTarget(Call& c) {
    c.script.cancelTween(c.str(0));
    const std::vector<std::string> parts = split(c.str(1), ".");
    if (parts.size() > 1)
        return TunekoLua::getVarInArray(TunekoLua::getPropertyLoopThingWhatever(parts), parts.back());
    return TunekoLua::getObjectDirectly(parts[0]);
}

// The completion of an object or receptor tween: the hook first, the tag after it, unless
// the hook put another tween under it.
flixel::TweenCallback reportThenFree(const std::string& tag) {
    return [tag](flixel::FlxTween& tween) {
        auto screen = game();
        if (!screen) return;
        // Kept alive across the hook, which may cancel it; only compared afterwards.
        rt::Value held = holds(screen->modchartTweens, tag, &tween) ? screen->modchartTweens->get(tag) : rt::Value();
        screen->callOnLuas("onTweenCompleted", {rt::Value(tag)});
        if (holds(screen->modchartTweens, tag, &tween)) screen->modchartTweens->remove(tag);
    };
}

void startTween(const std::string& tag, const rt::Value& object, const std::string& field, const Call& c) {
    flixel::TweenOptions options;
    options.ease = easeByName(c.str(4));
    options.onComplete = reportThenFree(tag);
    auto tween = flixel::FlxTween::tween(object, flixel::TweenTargets{{field, rt::toNumber(c.value(2))}}, c.number(3),
                                         std::move(options));
    if (tween && game()) game()->modchartTweens->set(tag, rt::Value(tween));
}

Body objectTween(const char* function, const char* field) {
    return [function, field](Call& c) -> rt::Value {
        if (!game()) return rt::Value();
        const rt::Value object = tweenTarget(c);
        if (object.isNull()) {
            c.script.luaTrace(std::string(function) + ": Couldnt find object: " + c.str(1), false, false, kRedColor);
            return rt::Value();
        }
        startTween(c.str(0), object, field, c);
        return rt::Value();
    };
}

// Receptors by note index modulo their count; nothing before the strum lines exist.
Body noteTween(const char* field) {
    return [field](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        c.script.cancelTween(c.str(0));
        const auto& strums = screen->strumLineNotes;
        if (!strums || strums->length() == 0) return rt::Value();
        const int note = std::max(0, c.integer(1)) % strums->length();
        auto receptor = strums->members[static_cast<std::size_t>(note)];
        if (receptor) startTween(c.str(0), rt::Value(receptor), field, c);
        return rt::Value();
    };
}

}  // namespace

void addTweenBodies(Bodies& b) {
    b.def(40, "doTweenX", "s,s,d,f,s") = objectTween("doTweenX", "x");
    b.def(41, "doTweenY", "s,s,d,f,s") = objectTween("doTweenY", "y");
    b.def(42, "doTweenAngle", "s,s,d,f,s") = objectTween("doTweenAngle", "angle");
    b.def(43, "doTweenAlpha", "s,s,d,f,s") = objectTween("doTweenAlpha", "alpha");
    b.def(44, "doTweenZoom", "s,s,d,f,s") = objectTween("doTweenZoom", "zoom");
    b.def(45, "doTweenColor", "s,s,s,f,s") = [](Call& c) -> rt::Value {
        if (!game()) return rt::Value();
        const rt::Value object = tweenTarget(c);
        if (object.isNull()) {
            c.script.luaTrace("doTweenColor: Couldnt find object: " + c.str(1), false, false, kRedColor);
            return rt::Value();
        }
        const std::int32_t target = colorFromText(c.str(2));
        const double alpha = rt::toNumber(rt::getField(object, "alpha"));
        const auto alphaByte =
            static_cast<std::uint32_t>(std::clamp(std::floor(alpha * 255 + 0.5), 0.0, 255.0));
        const auto rgb = static_cast<std::uint32_t>(rt::toInt(rt::getField(object, "color"))) & 0xFFFFFFu;
        const auto from = static_cast<std::int32_t>((alphaByte << 24) | rgb);
        const std::string tag = c.str(0);
        flixel::TweenOptions options;
        options.ease = easeByName(c.str(4));
        // The tag is free before the hook.
        options.onComplete = [tag](flixel::FlxTween& tween) {
            auto screen = game();
            if (!screen) return;
            rt::Value held;
            if (holds(screen->modchartTweens, tag, &tween)) {
                held = screen->modchartTweens->get(tag);
                screen->modchartTweens->remove(tag);
            }
            screen->callOnLuas("onTweenCompleted", {rt::Value(tag)});
        };
        const rt::Value sprite = object.asObjectOf<flixel::FlxSprite>() ? object : rt::Value();
        auto tween = flixel::FlxTween::color(sprite, c.number(3), from, target, std::move(options));
        if (tween) game()->modchartTweens->set(tag, rt::Value(tween));
        return rt::Value();
    };
    b.def(46, "noteTweenX", "s,i,d,f,s") = noteTween("x");
    b.def(47, "noteTweenY", "s,i,d,f,s") = noteTween("y");
    b.def(48, "noteTweenAngle", "s,i,d,f,s") = noteTween("angle");
    b.def(49, "noteTweenDirection", "s,i,d,f,s") = noteTween("direction");
    b.def(53, "noteTweenAlpha", "s,i,d,f,s") = noteTween("alpha");

    b.def(55, "runTimer", "s,f=1,i=1") = [](Call& c) -> rt::Value {
        auto screen = game();
        if (!screen) return rt::Value();
        const std::string tag = c.str(0);
        c.script.cancelTimer(tag);
        auto timer = std::make_shared<flixel::FlxTimer>();
        screen->modchartTimers->set(tag, rt::Value(timer));
        timer->start(
            c.number(1),
            [tag](flixel::FlxTimer& t) {
                auto s = game();
                if (!s) return;
                rt::Value held;
                if (t.finished && holds(s->modchartTimers, tag, &t)) {
                    held = s->modchartTimers->get(tag);
                    s->modchartTimers->remove(tag);
                }
                s->callOnLuas("onTimerCompleted", {rt::Value(tag), rt::Value(t.loops), rt::Value(t.loopsLeft())});
            },
            c.integer(2));
        return rt::Value();
    };
}

}  // namespace luacallbacks
