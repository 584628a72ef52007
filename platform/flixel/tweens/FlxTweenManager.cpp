#include "platform/flixel/tweens/FlxTweenManager.h"

#include <span>

#include "platform/flixel/tweens/FlxTween.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTweenManager::update(double elapsed) {
    // Tweens added during this walk start moving next frame; removed ones are skipped. The walk
    // keeps every tween it reaches alive, and this manager too, whatever the callbacks drop.
    const auto self = weak_from_this().lock();
    tweens_.forEach([&](FlxTween& tween) {
        if (tween.active && tween.running_) tween.advance(elapsed);
    });
}

void FlxTweenManager::add(const std::shared_ptr<FlxTween>& tween) { tweens_.add(tween); }

void FlxTweenManager::remove(FlxTween& tween) { tweens_.remove(tween); }

void FlxTweenManager::clear() { tweens_.clear(); }

void FlxTweenManager::cancelTweensOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) {
    if (object.isNull()) return;
    tweens_.forEach([&](FlxTween& tween) {
        if (tween.isTweenOf(object, fieldPaths)) tween.cancel();
    });
}

void FlxTweenManager::reflect(rt::ClassBuilder<FlxTweenManager>& c) {
    c.base<FlxBasic>().method("clear", &FlxTweenManager::clear).method("cancelTweensOf", [](FlxTweenManager& m, std::span<const rt::Value> a) {
        static const rt::Value none;
        m.cancelTweensOf(a.size() > 0 ? a[0] : none,
                         rt::fromValue<std::vector<std::string>>(a.size() > 1 ? a[1] : none));
    });
}

}  // namespace flixel
