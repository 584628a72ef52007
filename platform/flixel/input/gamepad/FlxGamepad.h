// FlxGamepad: one connected controller: button states (FlxGamepadInputID numbers, following the
// FlxInput frame rules) and axes. The stick directions LEFT_STICK_DIGITAL_* / RIGHT_STICK_DIGITAL_*
// and the trigger buttons are derived from the axes: pressed while the axis is beyond deadZone.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class FlxGamepad;

// One status view of a gamepad's buttons (pressed, justPressed, justReleased), read by name.
class FlxGamepadButtonList : public rt::Object {
    RT_CLASS(FlxGamepadButtonList, "flixel.input.gamepad.lists.FlxGamepadButtonList")
    FlxGamepadButtonList(int status, const FlxGamepad* pad) : status_(status), pad_(pad) {}
    bool check(int id) const;
    bool get(std::string_view name) const;

private:
    int status_;
    const FlxGamepad* pad_;
};

class FlxGamepad : public rt::Object {
    RT_CLASS(FlxGamepad, "flixel.input.gamepad.FlxGamepad")
    explicit FlxGamepad(int id = 0);

    // Index in FlxG.gamepads' list.
    int id = 0;
    bool connected = true;
    // Axis values below this magnitude read as 0.
    double deadZone = 0.15;
    std::shared_ptr<FlxGamepadButtonList> pressed, justPressed, justReleased;

    // True when input [id] (ANY: any button) is in [status] (FlxInputState).
    bool checkStatus(int inputId, int status) const;
    bool anyPressed(const std::vector<int>& ids) const;
    bool anyJustPressed(const std::vector<int>& ids) const;
    bool anyJustReleased(const std::vector<int>& ids) const;
    // Horizontal / vertical value -1..1 of LEFT_ANALOG_STICK or RIGHT_ANALOG_STICK (0 inside the dead zone).
    double getXAxis(int stickId) const;
    double getYAxis(int stickId) const;
    // Raw axis [index] 0..5 (left x, left y, right x, right y, left trigger, right trigger).
    double getAxis(int index) const;

    void onButton(int inputId, bool down);
    void onAxis(int index, double value);
    void update();
    void reset();

private:
    double filtered(int index) const;
    std::array<FlxInput, FlxGamepadInputID::COUNT> buttons_;
    std::array<double, 6> axes_{};
};

}  // namespace flixel
