// Reflect: fields by name on any value, as the language's Reflect class has them. field and
// getProperty read (getters run), setField and setProperty write (setters run), hasField,
// fields, callMethod (a function with an array of arguments), isFunction, isObject,
// deleteField (anonymous objects), copy (a shallow copy of an anonymous object) and compare.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace rt::stdlib {

class Reflect {
    RT_STATIC_CLASS(Reflect, "Reflect")
};

}  // namespace rt::stdlib
