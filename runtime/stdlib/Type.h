// Type: classes and enum values at run time, as the language's Type class has them:
// getClass, getClassName, getSuperClass, resolveClass, createInstance, getInstanceFields,
// getClassFields, enumConstructor, enumIndex and enumParameters.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace rt::stdlib {

class Type {
    RT_STATIC_CLASS(Type, "Type")
};

}  // namespace rt::stdlib
