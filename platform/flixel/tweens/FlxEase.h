// FlxEase: the easing functions tweens use, each mapping progress t in [0, 1] to an eased
// scale (0 at t = 0, 1 at t = 1; back and elastic overshoot in between). Scripts find them
// by name as static methods of "flixel.tweens.FlxEase"; C++ finds them with byName().
#pragma once

#include <span>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxEase {
    RT_STATIC_CLASS(FlxEase, "flixel.tweens.FlxEase")

public:
    // An easing function: progress in [0, 1] to eased scale.
    using EaseFunction = double (*)(double t);

    // Overshoot of the back eases.
    static constexpr double kBackOvershoot = 1.70158;
    // Amplitude and period (in units of t) of the elastic eases.
    static constexpr double kElasticAmplitude = 1.0;
    static constexpr double kElasticPeriod = 0.4;

    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubeIn(double t);
    static double cubeOut(double t);
    static double cubeInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double smoothStepIn(double t);
    static double smoothStepOut(double t);
    static double smoothStepInOut(double t);
    static double smootherStepIn(double t);
    static double smootherStepOut(double t);
    static double smootherStepInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);

    // The function registered under [name] ("quadOut", case-sensitive), or null.
    static EaseFunction byName(std::string_view name);

    // One named ease; all() lists the 37 in a fixed order.
    struct Entry {
        std::string_view name;
        EaseFunction fn;
    };
    static std::span<const Entry> all();
};

}  // namespace flixel
