// The openfl package's class list: registers the display list, events, bitmaps, geometry, shaders, filters, sounds, fonts and files with the class registry.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace openfl {

// Registers every class of the package; safe to call twice.
RT_REGISTRATION void registerOpenflClasses();

}  // namespace openfl
