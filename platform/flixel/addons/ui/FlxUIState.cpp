/*
 * Supplies the empty default event handler and registers the state for scripts, where params may
 * be left out of a getEvent call and defaults to null.
 */
#include "platform/flixel/addons/ui/FlxUIState.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUIState::getEvent(const std::string&, const rt::Value&, const rt::Value&, const rt::Value&) {}

void FlxUIState::reflect(rt::ClassBuilder<FlxUIState>& c) {
    c.base<FlxTransitionableState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .method("getEvent", &FlxUIState::getEvent, rt::defaults(rt::Value()));
}

}  // namespace flixel
