// Std: conversions of the language: string (the printed form), int (Float truncated toward
// zero), parseInt and parseFloat (the leading number of a text; null or NaN when there is
// none), random (an Int in [0, max)), isOfType / is (an object of a class or a subclass).
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace rt::stdlib {

class Std {
    RT_STATIC_CLASS(Std, "Std")
};

}  // namespace rt::stdlib
