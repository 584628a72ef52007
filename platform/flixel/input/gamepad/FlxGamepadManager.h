// FlxGamepadManager (FlxG.gamepads): the connected controllers. A controller that connects takes
// the first free slot of the list (its id is that index); one that disconnects leaves a null
// slot, so ids of the others stay. getByID(i) is the entry at index i (none for i < 0 or past
// the end or a free slot). lastActive is the controller that last pressed a button.
#pragma once

#include <memory>
#include <vector>

#include "platform/flixel/input/gamepad/FlxGamepad.h"

namespace flixel {

class FlxGamepadManager : public rt::Object {
    RT_CLASS(FlxGamepadManager, "flixel.input.gamepad.FlxGamepadManager")

    std::vector<std::shared_ptr<FlxGamepad>> list;
    std::shared_ptr<FlxGamepad> lastActive;
    double globalDeadZone = 0.15;

    int numActiveGamepads() const;
    std::shared_ptr<FlxGamepad> getByID(int id) const;
    // The connected controller with the lowest id, or null; its id, or -1.
    std::shared_ptr<FlxGamepad> firstActive() const;
    int getFirstActiveGamepadID() const;
    std::vector<std::shared_ptr<FlxGamepad>> getActiveGamepads() const;
    // Some connected controller has input [id] in that status.
    bool anyPressed(int inputId) const;
    bool anyJustPressed(int inputId) const;
    bool anyJustReleased(int inputId) const;

    // Backend events by device number, and the frame step.
    void onConnect(int device);
    void onDisconnect(int device);
    void onButton(int device, int inputId, bool down);
    void onAxis(int device, int index, double value);
    void update();
    void reset();

private:
    std::shared_ptr<FlxGamepad> byDevice(int device) const;
    std::vector<int> devices_;  // backend device number per slot (-1: free)
};

}  // namespace flixel
