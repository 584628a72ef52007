// The platform layer's class list: one call per engine package's own list.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace platform {

// Registers every class of the engine, its add-ons and the script hosts; safe to call twice.
RT_REGISTRATION void registerClasses();

}  // namespace platform
