/*
 * Hands the standard classes to the class registry one by one; a further class needs its include
 * and a registerClass call here.
 */
#include "runtime/stdlib/StandardClasses.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/stdlib/Math.h"
#include "runtime/stdlib/Reflect.h"
#include "runtime/stdlib/Std.h"
#include "runtime/stdlib/StringTools.h"
#include "runtime/stdlib/Type.h"

namespace rt::stdlib {

void registerStandardClasses() {
    registerClass<Math>();
    registerClass<Std>();
    registerClass<StringTools>();
    registerClass<Reflect>();
    registerClass<Type>();
}

}  // namespace rt::stdlib
