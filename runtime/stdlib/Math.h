// Math: the language's mathematical constants and functions (floor, ceil and round give Int;
// the others Float). random() is in [0, 1).
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace rt::stdlib {

class Math {
    RT_STATIC_CLASS(Math, "Math")
};

}  // namespace rt::stdlib
