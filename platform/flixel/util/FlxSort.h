// FlxSort: comparison helpers for sorting objects (groups sort their members with them).
// A comparison returns [order] when the first value is smaller, -[order] when it is larger and
// 0 when equal, so ASCENDING (-1) puts smaller values first.
#pragma once

#include <memory>

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxObject;

class FlxSort {
    RT_STATIC_CLASS(FlxSort, "flixel.util.FlxSort")

    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;

    // Compares two numbers for [order] (see above).
    static int byValues(int order, double value1, double value2);
    // Compares two objects by their y position; a null object sorts as y = 0.
    static int byY(int order, const std::shared_ptr<FlxObject>& obj1, const std::shared_ptr<FlxObject>& obj2);
};

}  // namespace flixel
