// FlxButtonEvent: one of a button's moments (pressed, released, pointer over, pointer out)
// with the function it runs.
#pragma once

#include <functional>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxButtonEvent : public rt::Object {
    RT_CLASS(FlxButtonEvent, "flixel.ui.FlxButtonEvent")
    explicit FlxButtonEvent(std::function<void()> callback = nullptr) : callback(std::move(callback)) {}

    // Run when the moment happens; may be empty.
    std::function<void()> callback;

    // Runs the callback (a copy, so the callback may replace itself).
    void fire() const {
        if (auto fn = callback) fn();
    }
};

}  // namespace flixel
