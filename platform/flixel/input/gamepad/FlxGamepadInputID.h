// FlxGamepadInputID: the engine's gamepad input numbers and their names. Buttons 0..16 and the
// digital stick directions 34..41 are buttons; 17..20 name the analog triggers and sticks.
#pragma once

#include <span>
#include <string_view>

namespace flixel {

class FlxGamepadInputID {
public:
    static constexpr int ANY = -2;
    static constexpr int NONE = -1;
    static constexpr int A = 0, B = 1, X = 2, Y = 3, LEFT_SHOULDER = 4, RIGHT_SHOULDER = 5, BACK = 6, START = 7,
                         LEFT_STICK_CLICK = 8, RIGHT_STICK_CLICK = 9, GUIDE = 10, DPAD_UP = 11, DPAD_DOWN = 12,
                         DPAD_LEFT = 13, DPAD_RIGHT = 14, LEFT_TRIGGER_BUTTON = 15, RIGHT_TRIGGER_BUTTON = 16,
                         LEFT_TRIGGER = 17, RIGHT_TRIGGER = 18, LEFT_ANALOG_STICK = 19, RIGHT_ANALOG_STICK = 20,
                         LEFT_STICK_DIGITAL_UP = 34, LEFT_STICK_DIGITAL_RIGHT = 35, LEFT_STICK_DIGITAL_DOWN = 36,
                         LEFT_STICK_DIGITAL_LEFT = 37, RIGHT_STICK_DIGITAL_UP = 38, RIGHT_STICK_DIGITAL_RIGHT = 39,
                         RIGHT_STICK_DIGITAL_DOWN = 40, RIGHT_STICK_DIGITAL_LEFT = 41;
    // Highest input number + 1 (size of a gamepad's button state table).
    static constexpr int COUNT = 42;

    struct Entry {
        std::string_view name;
        int id;
    };
    static std::span<const Entry> entries();
    // Id of an upper-case name, or NONE when unknown.
    static int fromString(std::string_view name);
    // Name of an id, or an empty view when unnamed.
    static std::string_view toString(int id);
    static void registerClass();
};

}  // namespace flixel
