// FlxActionDigital: a named on/off action fired by any of its inputs (in list order); check()
// evaluates it once per frame (later calls in the same frame give the same answer) and runs the
// callback when it fires. FlxAction is registered as its base name too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/flixel/input/actions/FlxActionInput.h"

namespace flixel {

class FlxActionDigital : public rt::Object {
    RT_CLASS(FlxActionDigital, "flixel.input.actions.FlxActionDigital")
    explicit FlxActionDigital(std::string name = "", std::function<void(std::shared_ptr<FlxActionDigital>)> callback = nullptr)
        : name(std::move(name)), callback(std::move(callback)) {}

    std::string name;
    std::vector<FlxActionInputRef> inputs;
    std::function<void(std::shared_ptr<FlxActionDigital>)> callback;
    // Result of the last check().
    bool triggered = false;

    // Appends [input] unless that very object is listed already; returns this action.
    FlxActionDigital& add(const FlxActionInputRef& input);
    FlxActionDigital& addKey(int key, int trigger);
    FlxActionDigital& addGamepad(int inputID, int trigger, int gamepadID = FlxInputDeviceID::FIRST_ACTIVE);
    // Removes [input] (destroying it when [destroy]).
    void remove(const FlxActionInputRef& input, bool destroy = false);
    void removeAll(bool destroy = true);
    bool check();
    void destroy();

private:
    std::int64_t checkedFrame_ = -1;
};

using FlxActionDigitalRef = std::shared_ptr<FlxActionDigital>;

}  // namespace flixel
