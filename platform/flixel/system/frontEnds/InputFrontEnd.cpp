/*
 * Keeps a duplicate-free list of extra input managers and hands resets over to FlxG.
 */
#include "platform/flixel/system/frontEnds/InputFrontEnd.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"

namespace flixel {

FlxBasicRef InputFrontEnd::add(const FlxBasicRef& input) {
    // Null and already listed inputs are not added, yet the argument is returned either way.
    if (input && std::find(list.begin(), list.end(), input) == list.end()) list.push_back(input);
    return input;
}

// True when the input was listed; the input itself is not destroyed.
bool InputFrontEnd::remove(const FlxBasicRef& input) { return std::erase(list, input) > 0; }

void InputFrontEnd::reset() { FlxG::resetInputs(); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void InputFrontEnd::reflect(rt::ClassBuilder<InputFrontEnd>& c) {
    c.base<rt::Object>()
        .field("list", &InputFrontEnd::list)
        .field("resetOnStateSwitch", &InputFrontEnd::resetOnStateSwitch)
        .method("add", &InputFrontEnd::add)
        .method("remove", &InputFrontEnd::remove)
        .method("reset", &InputFrontEnd::reset);
}

}  // namespace flixel
