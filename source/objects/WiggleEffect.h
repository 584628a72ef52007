// WiggleEffect: bends a sprite's image with moving sine waves. WiggleShader is the sprite shader
// whose fragment program shifts where each pixel samples the texture; WiggleEffect owns one and
// keeps the wave's kind, speed, frequency and amplitude, sending each value to the shader when
// it is set and advancing the shader's time on update. Give a sprite the effect's `shader` to
// apply it; whoever owns the effect calls update once a frame.
#pragma once

#include <memory>

#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

// The wave kinds; the position is the integer the shader receives.
enum class WiggleEffectType { DREAMY, WAVY, HEAT_WAVE_HORIZONTAL, HEAT_WAVE_VERTICAL, FLAG };

// Registers the enum under its name with the class registry.
void registerWiggleEffectTypeEnum();

class WiggleShader : public flixel::FlxGraphicsShader {
    RT_CLASS(WiggleShader, "WiggleShader")
    // The wave fragment program over the engine's default vertex program. Uniforms: uTime,
    // effectType (0..4), uSpeed, uFrequency, uWaveAmplitude (texture-coordinate units).
    WiggleShader();
};

class WiggleEffect : public rt::Object {
    RT_CLASS(WiggleEffect, "WiggleEffect")
    WiggleEffect();

    std::shared_ptr<WiggleShader> shader;
    // A WiggleEffectType value, or null.
    rt::Value effectType;
    // Radians of phase per unit of shader time.
    double waveSpeed = 0;
    // Radians of phase per texture-coordinate unit.
    double waveFrequency = 0;
    // Largest shift in texture-coordinate units (the whole texture is 1).
    double waveAmplitude = 0;

    // Advances the shader time by [elapsed] seconds.
    void update(double elapsed);
    // Sets the shader time.
    void setValue(double value);
    // Each stores the field and sends it to the shader (a wave kind as its position, null as -1).
    rt::Value set_effectType(const rt::Value& value);
    double set_waveSpeed(double value);
    double set_waveFrequency(double value);
    double set_waveAmplitude(double value);
};
