/*
 * Keeps the transition settings of a state on two levels: static defaults and skip flags shared by
 * all states, and two slots per instance. The constructor fills the slots, and reflect exposes
 * both levels to scripts.
 */
#include "platform/flixel/addons/transition/FlxTransitionableState.h"

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

// Both defaults start null, so a state built without arguments has null slots until something
// assigns these.
rt::Value FlxTransitionableState::defaultTransIn;
rt::Value FlxTransitionableState::defaultTransOut;
bool FlxTransitionableState::skipNextTransIn = false;
bool FlxTransitionableState::skipNextTransOut = false;

// The defaults are read once, at construction; assigning a new default later does not change the
// slots of an existing state.
FlxTransitionableState::FlxTransitionableState(rt::Value in, rt::Value out)
    : transIn(in.isNull() ? defaultTransIn : std::move(in)), transOut(out.isNull() ? defaultTransOut : std::move(out)) {}

void FlxTransitionableState::reflect(rt::ClassBuilder<FlxTransitionableState>& c) {
    c.base<FlxState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .staticField("defaultTransIn", &FlxTransitionableState::defaultTransIn)
        .staticField("defaultTransOut", &FlxTransitionableState::defaultTransOut)
        .staticField("skipNextTransIn", &FlxTransitionableState::skipNextTransIn)
        .staticField("skipNextTransOut", &FlxTransitionableState::skipNextTransOut)
        .field("transIn", &FlxTransitionableState::transIn)
        .field("transOut", &FlxTransitionableState::transOut);
}

}  // namespace flixel
