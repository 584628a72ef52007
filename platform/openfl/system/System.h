// System (openfl): process-level services scripts may call. gc() asks for a full collection;
// memory here is reference counted and freed as soon as the last owner lets go, so there is
// nothing to collect and gc() does nothing.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace openfl {

class System {
    RT_STATIC_CLASS(System, "openfl.system.System")

    static void gc() {}
};

}  // namespace openfl
