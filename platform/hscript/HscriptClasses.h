// The class list of platform/hscript: the parser and the interpreter, reachable by name.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace hscript {

// Registers hscript.Parser and hscript.Interp (once).
RT_REGISTRATION void registerHscriptClasses();

}  // namespace hscript
