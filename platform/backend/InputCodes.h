// InputCodes: the codes input events carry. Keys use the desktop's virtual key numbers (letters
// and digits their upper-case ASCII codes, ENTER 13, F1 112, ...) under upper-case names;
// gamepad inputs are the buttons of a standard controller, then its analog triggers and sticks,
// then the stick directions read as buttons. Window devices and input replays produce them; the
// engine's key and gamepad tables are built on these.
#pragma once

#include "platform/backend/CodeNames.h"

namespace backend {

struct GamepadCode {
    static constexpr int A = 0, B = 1, X = 2, Y = 3, LEFT_SHOULDER = 4, RIGHT_SHOULDER = 5, BACK = 6, START = 7,
                         LEFT_STICK_CLICK = 8, RIGHT_STICK_CLICK = 9, GUIDE = 10, DPAD_UP = 11, DPAD_DOWN = 12,
                         DPAD_LEFT = 13, DPAD_RIGHT = 14, LEFT_TRIGGER_BUTTON = 15, RIGHT_TRIGGER_BUTTON = 16,
                         LEFT_TRIGGER = 17, RIGHT_TRIGGER = 18, LEFT_ANALOG_STICK = 19, RIGHT_ANALOG_STICK = 20,
                         LEFT_STICK_DIGITAL_UP = 34, LEFT_STICK_DIGITAL_RIGHT = 35, LEFT_STICK_DIGITAL_DOWN = 36,
                         LEFT_STICK_DIGITAL_LEFT = 37, RIGHT_STICK_DIGITAL_UP = 38, RIGHT_STICK_DIGITAL_RIGHT = 39,
                         RIGHT_STICK_DIGITAL_DOWN = 40, RIGHT_STICK_DIGITAL_LEFT = 41;
    // Highest code + 1.
    static constexpr int COUNT = 42;
};

// The 93 named keys: letters, digits, then the rest.
const CodeNames& keyCodes();
// The 29 named gamepad inputs, in code order.
const CodeNames& gamepadCodes();

}  // namespace backend
