/*
 * Hands the parser and interpreter types to the reflection registry, the parser coming first.
 */
#include "platform/hscript/HscriptClasses.h"

#include "platform/hscript/Interp.h"
#include "platform/hscript/Parser.h"
#include "runtime/reflect/ClassBuilder.h"

namespace hscript {

void registerHscriptClasses() {
    rt::registerClass<Parser>();
    rt::registerClass<Interp>();
}

}  // namespace hscript
