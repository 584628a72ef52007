// FlxTransitionableState: a state that can play a transition in when it opens and out when it
// is left. Here: the statics (default transitions and the skip flags) and the instance's
// transIn/transOut slots; the transition effects themselves come with the add-ons.
#pragma once

#include "platform/flixel/FlxState.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxTransitionableState : public FlxState {
    RT_CLASS(FlxTransitionableState, "flixel.addons.transition.FlxTransitionableState")
    // [transIn]/[transOut] are transition data objects (null: the defaults).
    explicit FlxTransitionableState(rt::Value transIn = {}, rt::Value transOut = {});

    // Transition data used when a state gives none (null: no transition).
    static rt::Value defaultTransIn;
    static rt::Value defaultTransOut;
    // Skip the next opening / leaving transition once (reset to false when used).
    static bool skipNextTransIn;
    static bool skipNextTransOut;

    rt::Value transIn;
    rt::Value transOut;
};

}  // namespace flixel
