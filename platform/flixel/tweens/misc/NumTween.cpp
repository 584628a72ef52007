#include "platform/flixel/tweens/misc/NumTween.h"

namespace flixel {

void NumTween::setTargets(double from, double to, std::function<void(double)> onValue) {
    from_ = from;
    to_ = to;
    value = from;
    onValue_ = std::move(onValue);
}

void NumTween::apply(double scale) {
    value = lerp(from_, to_, scale);
    // A copy: the function may destroy this tween.
    if (auto fn = onValue_) fn(value);
}

}  // namespace flixel
