// FlxTweenType: how a tween behaves when a run ends. The values are flags: BACKWARD may be
// combined with any other type and makes each run go from the end values to the start.
#pragma once

#include <cstdint>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

struct FlxTweenType {
    RT_STATIC_CLASS(FlxTweenType, "flixel.tweens.FlxTweenType")

    static constexpr std::int32_t PERSIST = 1 << 0;   // stops at the end; start() runs it again
    static constexpr std::int32_t LOOPING = 1 << 1;   // restarts after loopDelay, for ever
    static constexpr std::int32_t PINGPONG = 1 << 2;  // runs forward, then backward, for ever
    static constexpr std::int32_t ONESHOT = 1 << 3;   // stops at the end and releases itself
    static constexpr std::int32_t BACKWARD = 1 << 4;  // one run from the end values to the start
};

}  // namespace flixel
