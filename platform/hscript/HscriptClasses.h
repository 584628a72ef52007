// The class list of platform/hscript: the parser and the interpreter, reachable by name.
#pragma once

namespace hscript {

// Registers hscript.Parser and hscript.Interp (once).
void registerHscriptClasses();

}  // namespace hscript
