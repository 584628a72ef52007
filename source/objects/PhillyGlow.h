// PhillyGlow: the glow effect of the "philly" stage. PhillyGlowGradient is a tall gradient at
// the bottom of the stage that the owner snaps back to full height on each burst (bop) and that
// sinks by 1000 pixels per second in between; PhillyGlowParticle is one coloured particle that
// rises, then shrinks while it fades. Depends on Paths and the settings.
#pragma once

#include <cstdint>

#include "platform/flixel/FlxSprite.h"

class PhillyGlowGradient : public flixel::FlxSprite {
    RT_CLASS(PhillyGlowGradient, "PhillyGlowGradient")
    PhillyGlowGradient(double x = 0, double y = 0);

    // y of the top at full height.
    double originalY = 0;
    // Full height in pixels.
    std::int32_t originalHeight = 400;
    // Alpha while visible (0..1).
    double intendedAlpha = 1;

    // Back to full height at originalY and intendedAlpha.
    void bop();
    void update(double elapsed) override;
};

class PhillyGlowParticle : public flixel::FlxSprite {
    RT_CLASS(PhillyGlowParticle, "PhillyGlowParticle")
    // A particle at ([x], [y]) tinted [color] (ARGB).
    PhillyGlowParticle(double x = 0, double y = 0, std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF));

    // Seconds before the fading starts.
    double lifeTime = 0;
    // Alpha lost per second while fading.
    double decay = 0;
    // Scale at full alpha.
    double originalScale = 1;

    void update(double elapsed) override;
};
