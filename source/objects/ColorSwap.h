// ColorSwap: shifts the hue, saturation and brightness of everything a sprite draws, on the
// graphics card. ColorSwap holds the three shift values and keeps them in step with its
// ColorSwapShader (uniform uTime = hue, saturation, brightness); sprites take `shader` as their
// shader. Notes, receptors, splashes and the title screen each own one. Depends on the engine's
// sprite shader (FlxGraphicsShader) and its parameters by name.
#pragma once

#include <memory>

#include "platform/flixel/graphics/tile/FlxGraphicsShader.h"
#include "platform/flixel/system/Property.h"

// The per-pixel HSV shift with an optional white outline around the opaque part of the image.
// Uniforms: uTime (vec3: hue shift in turns, saturation shift, relative brightness change) and
// awesomeOutline (bool).
class ColorSwapShader : public flixel::FlxGraphicsShader {
    RT_CLASS(ColorSwapShader, "ColorSwapShader")
    ColorSwapShader();

    // The engine's initialisation, except that a shader whose texts and precision are still the
    // class's own takes the declarations the first such scan found (fresh objects, in the same
    // order) instead of scanning the texts again: every note makes one of these.
    void initGL() override;

    // The fragment program (standard header markers unexpanded).
    static const char* const kFragmentSource;
};

class ColorSwap : public rt::Object {
    RT_CLASS(ColorSwap, "ColorSwap")
    // The three values at 0; the shader (uTime = the three values, awesomeOutline = false) is
    // made the first time it is asked for, so a note waiting to be spawned carries no shader.
    ColorSwap();

    void set_hue(double v);
    void set_saturation(double v);
    void set_brightness(double v);

    // The shader sprites take as theirs (script name `shader`): made on the first call unless
    // one was set (null stays null).
    std::shared_ptr<ColorSwapShader> shader() const;
    void setShader(std::shared_ptr<ColorSwapShader> shader);
    // Hue shift in turns of the colour wheel (1 = a full turn).
    flixel::Property<ColorSwap, double, &ColorSwap::set_hue> hue{this, 0.0};
    // Added to the saturation (0..1; the sum is clamped per pixel).
    flixel::Property<ColorSwap, double, &ColorSwap::set_saturation> saturation{this, 0.0};
    // The HSV value is multiplied by 1 + brightness.
    flixel::Property<ColorSwap, double, &ColorSwap::set_brightness> brightness{this, 0.0};

private:
    // Writes [v] into element [index] of the shader's uTime values.
    void setShift(int index, double v);

    mutable std::shared_ptr<ColorSwapShader> shader_;
    // True once the shader was made or set.
    mutable bool shaderChosen_ = false;
};
