// KeyboardEvent: "keyDown" / "keyUp" on the stage; keyCode is an FlxKey code.
#pragma once

#include "platform/openfl/events/Event.h"

namespace openfl {

class KeyboardEvent : public Event {
    RT_CLASS(KeyboardEvent, "openfl.events.KeyboardEvent")
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type = "", bool bubbles = true, bool cancelable = false, int charCode = 0,
                  int keyCode = 0)
        : Event(std::move(type), bubbles, cancelable), charCode(charCode), keyCode(keyCode) {}

    int charCode;
    int keyCode;
    // True for a key-down the system repeats while the key is held.
    bool repeat = false;
    bool shiftKey = false, ctrlKey = false, altKey = false;
};

}  // namespace openfl
