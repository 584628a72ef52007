// InputEvent: one event from a window or an input replay. Keys and gamepad inputs carry the
// codes of InputCodes.h.
#pragma once

#include <string>

namespace backend {

enum class InputEventKind {
    KeyDown,      // code; repeat when the system auto-repeats a held key
    KeyUp,        // code
    TextInput,    // text (UTF-8)
    MouseMove,    // x, y in window pixels
    MouseDown,    // button (0 left, 1 middle, 2 right)
    MouseUp,      // button
    MouseWheel,   // value: wheel steps, positive away from the user
    GamepadAdded, // device
    GamepadRemoved,
    GamepadDown,  // device, code
    GamepadUp,    // device, code
    GamepadAxis,  // device, code (axis 0..5: left x, left y, right x, right y, left trigger, right trigger), value -1..1
    Resize,       // x = width, y = height in window pixels
    FocusGained,
    FocusLost,
    Quit,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::Quit;
    int code = 0;
    bool repeat = false;
    int device = 0;
    double x = 0, y = 0;
    double value = 0;
    int button = 0;
    std::string text;
};

}  // namespace backend
