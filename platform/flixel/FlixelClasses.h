// The flixel package's class list: registers the 2D engine and its add-ons and widgets with the class registry.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace flixel {

// Registers every class of the package; safe to call twice.
RT_REGISTRATION void registerFlixelClasses();

}  // namespace flixel
