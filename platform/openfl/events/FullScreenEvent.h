// FullScreenEvent: "fullScreen" on the stage when the window enters or leaves full screen.
#pragma once

#include "platform/openfl/events/Event.h"

namespace openfl {

class FullScreenEvent : public Event {
    RT_CLASS(FullScreenEvent, "openfl.events.FullScreenEvent")
    static constexpr const char* FULL_SCREEN = "fullScreen";
    FullScreenEvent(std::string type = "", bool bubbles = false, bool cancelable = false, bool fullScreen = false,
                    bool interactive = false)
        : Event(std::move(type), bubbles, cancelable), fullScreen(fullScreen), interactive(interactive) {}
    bool fullScreen;
    bool interactive;
};

}  // namespace openfl
