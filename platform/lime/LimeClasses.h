// The lime package's class list: registers the engine application, its system, futures and asset libraries with the class registry.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace lime {

// Registers every class of the package; safe to call twice.
RT_REGISTRATION void registerLimeClasses();

}  // namespace lime
