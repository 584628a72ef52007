// currentScreenClass: the registered class name of the screen on show, for tests that follow a
// screen change.
#pragma once

#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "runtime/reflect/Reflect.h"

namespace testsupport {

// The class name of the current screen.
inline std::string currentScreenClass() {
    auto state = flixel::FlxG::state();
    const rt::ClassInfo* cls = state ? state->getClass() : nullptr;
    return cls ? std::string(cls->name()) : std::string();
}

}  // namespace testsupport
