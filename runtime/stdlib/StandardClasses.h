// The language's standard classes that snippets reach by name: Math, Std, StringTools, Reflect
// and Type (runtime/stdlib). They hold statics only and work on runtime values.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace rt::stdlib {

// Registers Math, Std, StringTools, Reflect and Type with the class registry (once).
RT_REGISTRATION void registerStandardClasses();

}  // namespace rt::stdlib
