#include "platform/flixel/tweens/FlxTweenManager.h"

#include <algorithm>
#include <span>

#include "platform/flixel/tweens/FlxTween.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTweenManager::update(double elapsed) {
    // Tweens added during this walk start moving next frame; removed ones are skipped.
    const std::vector<std::shared_ptr<FlxTween>> snapshot = tweens_;
    for (const auto& tween : snapshot)
        if (tween->queued_) tween->update(elapsed);
}

void FlxTweenManager::add(const std::shared_ptr<FlxTween>& tween) {
    if (!tween || tween->queued_) return;
    tween->queued_ = true;
    tweens_.push_back(tween);
}

void FlxTweenManager::remove(FlxTween& tween) {
    if (!tween.queued_) return;
    tween.queued_ = false;
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t.get() == &tween; });
    if (it != tweens_.end()) tweens_.erase(it);
}

void FlxTweenManager::clear() {
    const std::vector<std::shared_ptr<FlxTween>> snapshot = std::move(tweens_);
    tweens_.clear();
    for (const auto& tween : snapshot) {
        tween->queued_ = false;
        tween->destroy();
    }
}

void FlxTweenManager::cancelTweensOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) {
    if (object.isNull()) return;
    const std::vector<std::shared_ptr<FlxTween>> snapshot = tweens_;
    for (const auto& tween : snapshot)
        if (tween->queued_ && tween->isTweenOf(object, fieldPaths)) tween->cancel();
}

void FlxTweenManager::reflect(rt::ClassBuilder<FlxTweenManager>& c) {
    c.base<FlxBasic>().method("clear", &FlxTweenManager::clear).method("cancelTweensOf", [](FlxTweenManager& m, std::span<const rt::Value> a) {
        static const rt::Value none;
        m.cancelTweensOf(a.size() > 0 ? a[0] : none,
                         rt::fromValue<std::vector<std::string>>(a.size() > 1 ? a[1] : none));
    });
}

}  // namespace flixel
