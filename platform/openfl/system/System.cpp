/*
 * Exposes the no-op gc to scripts as a static method.
 */
#include "platform/openfl/system/System.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void System::reflect(rt::ClassBuilder<System>& c) { c.staticMethod("gc", &System::gc); }

}  // namespace openfl
