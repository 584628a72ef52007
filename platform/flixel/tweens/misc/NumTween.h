// NumTween: tweens one number and hands it to a function on every update (FlxTween::num).
#pragma once

#include <functional>

#include "platform/flixel/tweens/FlxTween.h"

namespace flixel {

class NumTween : public FlxTween {
public:
    explicit NumTween(TweenOptions options = {}, std::shared_ptr<FlxTweenManager> manager = nullptr)
        : FlxTween(std::move(options), std::move(manager)) {}

    // Goes from [from] to [to], calling [onValue] with each new value.
    void setTargets(double from, double to, std::function<void(double)> onValue);

    // The value last computed.
    double value = 0;

protected:
    void apply(double scale) override;
    void releaseTargets() override { onValue_ = nullptr; }

private:
    double from_ = 0;
    double to_ = 0;
    std::function<void(double)> onValue_;
};

}  // namespace flixel
