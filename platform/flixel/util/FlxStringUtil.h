// FlxStringUtil: text formatting helpers for on-screen numbers.
#pragma once

#include <string>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxStringUtil {
    RT_STATIC_CLASS(FlxStringUtil, "flixel.util.FlxStringUtil")

    // [seconds] as "m:ss" (minutes unpadded, seconds floored: 65.9 → "1:05"); with [showMS] a
    // "." and the hundredths follow ("1:05.90"). Negative and NaN times show as zero.
    static std::string formatTime(double seconds, bool showMS = false);
};

}  // namespace flixel
