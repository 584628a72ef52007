// IOErrorEvent: a failed input or output operation ("ioError"), with the reason in text.
#pragma once

#include "platform/openfl/events/Event.h"

namespace openfl {

class IOErrorEvent : public Event {
    RT_CLASS(IOErrorEvent, "openfl.events.IOErrorEvent")
    static constexpr const char* IO_ERROR = "ioError";

    IOErrorEvent(std::string type = IO_ERROR, bool bubbles = true, bool cancelable = false, std::string text = "",
                 int id = 0)
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)), errorID(id) {}

    // What went wrong, for people.
    std::string text;
    int errorID;
};

}  // namespace openfl
