// TextEvent: "textInput" on the stage with the typed text (UTF-8).
#pragma once

#include "platform/openfl/events/Event.h"

namespace openfl {

class TextEvent : public Event {
    RT_CLASS(TextEvent, "openfl.events.TextEvent")
    static constexpr const char* TEXT_INPUT = "textInput";
    TextEvent(std::string type = "", bool bubbles = true, bool cancelable = false, std::string text = "")
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}
    std::string text;
};

}  // namespace openfl
