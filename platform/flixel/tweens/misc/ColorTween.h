// ColorTween: tweens an ARGB colour channel by channel (FlxTween::color). Each update writes
// the sprite's `color` (the RGB part) and `alpha` (A / 255) by name (looked up once per class).
#pragma once

#include <cstdint>

#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/misc/TweenField.h"

namespace flixel {

class ColorTween : public FlxTween {
    RT_CLASS(ColorTween, "flixel.tweens.misc.ColorTween")

public:
    explicit ColorTween(TweenOptions options = {}, std::shared_ptr<FlxTweenManager> manager = nullptr)
        : FlxTween(std::move(options), std::move(manager)) {}

    // Goes from [fromColor] to [toColor] (ARGB) on [sprite] (null: no sprite).
    void setTargets(const rt::Value& sprite, std::int32_t fromColor, std::int32_t toColor);

    bool isTweenOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) const override;

    // The ARGB colour last computed.
    std::int32_t color = 0;

    // The channel-wise blend of two ARGB colours at [scale]; each channel is rounded and kept
    // to 0..255 (back and elastic eases overshoot).
    static std::int32_t interpolate(std::int32_t from, std::int32_t to, double scale);

protected:
    void apply(double scale) override;
    void releaseTargets() override;

private:
    rt::Value sprite_;
    TweenField colorField_{"color"}, alphaField_{"alpha"};
    std::int32_t from_ = 0;
    std::int32_t to_ = 0;
};

}  // namespace flixel
