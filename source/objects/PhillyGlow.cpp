/*
 * Runs two self-animating sprites: a gradient that shrinks a little on each update until bop
 * restores it, and a particle that drifts up and then fades. Each keeps its full-size values in
 * fields and works out the current look from them, so bop needs no history. Both do their own step
 * first and then call the sprite's update.
 */
#include "source/objects/PhillyGlow.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

// [SECTION] Gradient

PhillyGlowGradient::PhillyGlowGradient(double x, double y) : FlxSprite(x, y) {
    originalY = y;
    loadGraphic(rt::Value(Paths::image("philly/gradient")));
    antialiasing = ClientPrefs::globalAntialiasing;
    scrollFactor->set(0, 0.75);
    setGraphicSize(2000, originalHeight);
    updateHitbox();
}

void PhillyGlowGradient::bop() {
    setGraphicSize(2000, originalHeight);
    updateHitbox();
    y = originalY;
    alpha = intendedAlpha;
}

// The new height is rounded to a whole pixel. From 400, a frame of 0.016 s gives 384, and y moves
// down by 16 to match.
void PhillyGlowGradient::update(double elapsed) {
    const double newHeight = std::floor(height - 1000 * elapsed + 0.5);
    if (newHeight > 0) {
        alpha = intendedAlpha;
        setGraphicSize(2000, newHeight);
        updateHitbox();
        // The bottom edge stays put while the top comes down.
        y = originalY + (originalHeight - height);
    } else {
        // Parked out of sight; the height is kept, so the next frame computes from it again.
        alpha = 0;
        y = -5000;
    }
    FlxSprite::update(elapsed);
}

// [SECTION] Particle

PhillyGlowParticle::PhillyGlowParticle(double x, double y, std::int32_t tint) : FlxSprite(x, y) {
    color = tint;
    loadGraphic(rt::Value(Paths::image("philly/particle")));
    antialiasing = ClientPrefs::globalAntialiasing;
    auto& random = *flixel::FlxG::random;
    lifeTime = random.randFloat(0.6, 0.9);
    decay = random.randFloat(0.8, 1);
    // Halving both the starting alpha and the decay leaves the fade time as it was, 1 to 1.25
    // seconds: 1 / 0.8 = 1.25 and 0.5 / 0.4 = 1.25.
    if (!ClientPrefs::flashing) {
        decay *= 0.5;
        alpha = 0.5;
    }
    originalScale = random.randFloat(0.75, 1);
    scale->set(originalScale, originalScale);
    scrollFactor->set(random.randFloat(0.3, 0.75), random.randFloat(0.65, 0.75));
    // Negative y is up. The pull of 25 would need at least 175 / 25 = 7 seconds to stop the rise,
    // far longer than the particle stays visible.
    velocity->set(random.randFloat(-40, 40), random.randFloat(-250, -175));
    acceleration->set(random.randFloat(-10, 10), 25);
}

// Resetting lifeTime to 0 makes the next frame negative again, so the fade goes on each frame. A
// faded particle is not killed here.
void PhillyGlowParticle::update(double elapsed) {
    lifeTime -= elapsed;
    if (lifeTime < 0) {
        lifeTime = 0;
        alpha -= decay * elapsed;
        if (alpha > 0) scale->set(originalScale * alpha, originalScale * alpha);
    }
    FlxSprite::update(elapsed);
}

// [SECTION] Reflection

void PhillyGlowGradient::reflect(rt::ClassBuilder<PhillyGlowGradient>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .field("originalY", &PhillyGlowGradient::originalY)
        .field("originalHeight", &PhillyGlowGradient::originalHeight)
        .field("intendedAlpha", &PhillyGlowGradient::intendedAlpha)
        .method("bop", &PhillyGlowGradient::bop);
}

void PhillyGlowParticle::reflect(rt::ClassBuilder<PhillyGlowParticle>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::int32_t>({"x", "y", "color"}, rt::defaults(0, 0, -1))
        .field("lifeTime", &PhillyGlowParticle::lifeTime)
        .field("decay", &PhillyGlowParticle::decay)
        .field("originalScale", &PhillyGlowParticle::originalScale);
}
