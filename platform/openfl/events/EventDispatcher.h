// EventDispatcher: listeners by event type, called in priority order (higher first, then in
// the order added). addEventListener returns an id that removeEventListener takes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/openfl/events/Event.h"

namespace openfl {

class EventDispatcher : public rt::Object {
    RT_CLASS(EventDispatcher, "openfl.events.EventDispatcher")
    using Listener = std::function<void(Event&)>;

    // Adds [listener] for [type]; [useCapture] and [useWeakReference] are accepted and ignored
    // (there is no capture phase; listeners hold what they capture). Returns the listener id.
    int addEventListener(const std::string& type, Listener listener, bool useCapture = false, int priority = 0,
                         bool useWeakReference = false);
    // Removes the listener [id] of [type]; false when there is none.
    bool removeEventListener(const std::string& type, int id);
    bool hasEventListener(const std::string& type) const;
    // Calls the listeners of [event].type in order; false when a listener prevented the default.
    bool dispatchEvent(Event& event);

private:
    struct Entry {
        int id;
        std::string type;
        int priority;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace openfl
