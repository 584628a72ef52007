// FlxUIState: the transitionable state the editor widgets report to: a widget's change arrives
// as getEvent(name, sender, data, params) ("click_check_box", "change_numeric_stepper", ...).
// The base ignores every event; screens override it.
#pragma once

#include <string>

#include "platform/flixel/addons/transition/FlxTransitionableState.h"

namespace flixel {

class FlxUIState : public FlxTransitionableState {
    RT_CLASS(FlxUIState, "flixel.addons.ui.FlxUIState")
    explicit FlxUIState(rt::Value transIn = {}, rt::Value transOut = {})
        : FlxTransitionableState(std::move(transIn), std::move(transOut)) {}

    // A widget event: [name] of the event, the widget [sender], its [data] and extra [params].
    virtual void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                          const rt::Value& params = {});
};

}  // namespace flixel
