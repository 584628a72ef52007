// FlxGamepadInputID: the engine's gamepad input numbers and their names. Buttons 0..16 and the
// digital stick directions 34..41 are buttons; 17..20 name the analog triggers and sticks.
#pragma once

#include <span>
#include <string_view>

#include "platform/backend/CodeNames.h"
#include "platform/backend/InputCodes.h"

namespace flixel {

// The ids are the window device's gamepad codes (backend/InputCodes.h), which gamepad events
// carry as they are, and ANY and NONE of the engine's own.
class FlxGamepadInputID {
    using P = backend::GamepadCode;

public:
    static constexpr int ANY = -2;
    static constexpr int NONE = -1;
    static constexpr int A = P::A, B = P::B, X = P::X, Y = P::Y, LEFT_SHOULDER = P::LEFT_SHOULDER,
                         RIGHT_SHOULDER = P::RIGHT_SHOULDER, BACK = P::BACK, START = P::START,
                         LEFT_STICK_CLICK = P::LEFT_STICK_CLICK, RIGHT_STICK_CLICK = P::RIGHT_STICK_CLICK,
                         GUIDE = P::GUIDE, DPAD_UP = P::DPAD_UP, DPAD_DOWN = P::DPAD_DOWN, DPAD_LEFT = P::DPAD_LEFT,
                         DPAD_RIGHT = P::DPAD_RIGHT, LEFT_TRIGGER_BUTTON = P::LEFT_TRIGGER_BUTTON,
                         RIGHT_TRIGGER_BUTTON = P::RIGHT_TRIGGER_BUTTON, LEFT_TRIGGER = P::LEFT_TRIGGER,
                         RIGHT_TRIGGER = P::RIGHT_TRIGGER, LEFT_ANALOG_STICK = P::LEFT_ANALOG_STICK,
                         RIGHT_ANALOG_STICK = P::RIGHT_ANALOG_STICK, LEFT_STICK_DIGITAL_UP = P::LEFT_STICK_DIGITAL_UP,
                         LEFT_STICK_DIGITAL_RIGHT = P::LEFT_STICK_DIGITAL_RIGHT,
                         LEFT_STICK_DIGITAL_DOWN = P::LEFT_STICK_DIGITAL_DOWN,
                         LEFT_STICK_DIGITAL_LEFT = P::LEFT_STICK_DIGITAL_LEFT,
                         RIGHT_STICK_DIGITAL_UP = P::RIGHT_STICK_DIGITAL_UP,
                         RIGHT_STICK_DIGITAL_RIGHT = P::RIGHT_STICK_DIGITAL_RIGHT,
                         RIGHT_STICK_DIGITAL_DOWN = P::RIGHT_STICK_DIGITAL_DOWN,
                         RIGHT_STICK_DIGITAL_LEFT = P::RIGHT_STICK_DIGITAL_LEFT;
    // Highest input number + 1 (size of a gamepad's button state table).
    static constexpr int COUNT = P::COUNT;

    using Entry = backend::CodeName;
    // The name table: ANY, NONE, then the device's gamepad inputs.
    static const backend::CodeNames& table();
    static std::span<const Entry> entries() { return table().entries(); }
    // Id of an upper-case name, or NONE when unknown.
    static int fromString(std::string_view name);
    // Name of an id, or an empty view when unnamed.
    static std::string_view toString(int id);
    static void registerClass();
};

}  // namespace flixel
