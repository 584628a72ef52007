// FlxActionSet: a named list of digital actions (the player's controls); FlxActionManager holds
// sets for FlxG.inputs (a stub: it keeps its sets, activation is the game's business).
#pragma once

#include <string>
#include <vector>

#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/input/actions/FlxActionDigital.h"

namespace flixel {

class FlxActionSet : public rt::Object {
    RT_CLASS(FlxActionSet, "flixel.input.actions.FlxActionSet")
    explicit FlxActionSet(std::string name = "", std::vector<FlxActionDigitalRef> digitalActions = {})
        : name(std::move(name)), digitalActions(std::move(digitalActions)) {}

    std::string name;
    std::vector<FlxActionDigitalRef> digitalActions;
    bool active = true;

    // Appends [action] unless listed; false when it was.
    bool add(const FlxActionDigitalRef& action);
    bool remove(const FlxActionDigitalRef& action, bool destroy = true);
    // Checks every action (running callbacks).
    void update();
    void destroy();
};

class FlxActionManager : public FlxBasic {
    RT_CLASS(FlxActionManager, "flixel.input.actions.FlxActionManager")
    std::vector<std::shared_ptr<FlxActionSet>> sets;
    int addSet(const std::shared_ptr<FlxActionSet>& set);
    void update(double elapsed) override;
};

}  // namespace flixel
