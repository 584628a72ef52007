/*
 * Turns two numbers, or the y positions of two objects, into the sign a sort needs, with the order
 * argument setting the direction.
 */
#include "platform/flixel/util/FlxSort.h"

#include "platform/flixel/FlxObject.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// With order -1, the values 2 and 5 give -1, and 5 and 2 give 1; NaN on either side fails both
// tests and gives 0.
int FlxSort::byValues(int order, double value1, double value2) {
    if (value1 < value2) return order;
    if (value1 > value2) return -order;
    return 0;
}

int FlxSort::byY(int order, const std::shared_ptr<FlxObject>& obj1, const std::shared_ptr<FlxObject>& obj2) {
    return byValues(order, obj1 ? obj1->y.get() : 0.0, obj2 ? obj2->y.get() : 0.0);
}

// ---- Reflection

void FlxSort::reflect(rt::ClassBuilder<FlxSort>& c) {
    c.staticField("ASCENDING", &ASCENDING)
        .staticField("DESCENDING", &DESCENDING)
        .staticMethod("byValues", &byValues)
        .staticMethod("byY", &byY);
}

}  // namespace flixel
