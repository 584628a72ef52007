#include "platform/flixel/util/FlxStringUtil.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

std::string FlxStringUtil::formatTime(double seconds, bool showMS) {
    if (!(seconds > 0)) seconds = 0;  // also catches NaN
    double whole = std::floor(seconds);
    long long total = static_cast<long long>(whole);
    std::string text = fmt::format("{}:{:02}", total / 60, total % 60);
    if (showMS) {
        // Hundredths of the fraction, floored; the epsilon keeps 1.3 from reading as 1.29.
        int hundredths = static_cast<int>(std::floor((seconds - whole) * 100.0 + 1e-9));
        text += fmt::format(".{:02}", std::min(hundredths, 99));
    }
    return text;
}

}  // namespace flixel

// ---- Reflection

namespace flixel {

void FlxStringUtil::reflect(rt::ClassBuilder<FlxStringUtil>& c) {
    c.staticMethod("formatTime", &formatTime, rt::defaults(false));
}

}  // namespace flixel
