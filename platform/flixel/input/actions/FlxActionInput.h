// Inputs of digital actions: one way to fire an action (a key or a gamepad button in a trigger
// state). FlxInputDevice names the device kind, FlxInputDeviceID the special gamepad ids.
#pragma once

#include <memory>

#include "platform/flixel/input/FlxInput.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

// Registered as the enum "flixel.input.actions.FlxInputDevice".
enum class FlxInputDevice { NONE, IOS, MOUSE, MOUSE_WHEEL, KEYBOARD, GAMEPAD, STEAM_CONTROLLER, ANDROID, ALL, OTHER };

struct FlxInputDeviceID {
    static constexpr int ALL = -1;
    static constexpr int FIRST_ACTIVE = -2;
    static constexpr int NONE = -3;
};

class FlxActionInput : public rt::Object {
    RT_CLASS(FlxActionInput, "flixel.input.actions.FlxActionInput")
    FlxActionInput(FlxInputDevice device, int inputID, int trigger, int deviceID = FlxInputDeviceID::FIRST_ACTIVE)
        : device(device), deviceID(deviceID), inputID(inputID), trigger(trigger) {}

    FlxInputDevice device;
    int deviceID;
    // FlxKey code or FlxGamepadInputID.
    int inputID;
    // FlxInputState the input fires in.
    int trigger;

    // True when the input is in its trigger state this frame.
    virtual bool check() const = 0;
    virtual void destroy() { markDestroyed(); }
};

// A keyboard key: deviceID is FIRST_ACTIVE.
class FlxActionInputDigitalKeyboard : public FlxActionInput {
    RT_CLASS(FlxActionInputDigitalKeyboard, "flixel.input.actions.FlxActionInputDigitalKeyboard")
    FlxActionInputDigitalKeyboard(int key = -1, int trigger = FlxInputState::PRESSED)
        : FlxActionInput(FlxInputDevice::KEYBOARD, key, trigger) {}
    bool check() const override;
};

// A gamepad button of gamepad [gamepadID] (FIRST_ACTIVE: the first connected, ALL: any).
class FlxActionInputDigitalGamepad : public FlxActionInput {
    RT_CLASS(FlxActionInputDigitalGamepad, "flixel.input.actions.FlxActionInputDigitalGamepad")
    FlxActionInputDigitalGamepad(int inputID = -1, int trigger = FlxInputState::PRESSED,
                                 int gamepadID = FlxInputDeviceID::FIRST_ACTIVE)
        : FlxActionInput(FlxInputDevice::GAMEPAD, inputID, trigger, gamepadID) {}
    bool check() const override;
};

using FlxActionInputRef = std::shared_ptr<FlxActionInput>;

}  // namespace flixel
