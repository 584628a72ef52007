/*
 * Registers the tween type flags as static fields, so that reflection finds the same bit values
 * under the same names as C++ code.
 */
#include "platform/flixel/tweens/FlxTweenType.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTweenType::reflect(rt::ClassBuilder<FlxTweenType>& c) {
    c.staticField("PERSIST", &FlxTweenType::PERSIST)
        .staticField("LOOPING", &FlxTweenType::LOOPING)
        .staticField("PINGPONG", &FlxTweenType::PINGPONG)
        .staticField("ONESHOT", &FlxTweenType::ONESHOT)
        .staticField("BACKWARD", &FlxTweenType::BACKWARD);
}

}  // namespace flixel
