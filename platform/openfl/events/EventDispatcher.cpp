#include "platform/openfl/events/EventDispatcher.h"

#include <algorithm>

namespace openfl {

int EventDispatcher::addEventListener(const std::string& type, Listener listener, bool, int priority, bool) {
    int id = nextId_++;
    // Keep higher priorities first; equal priorities in the order added.
    auto pos = std::find_if(listeners_.begin(), listeners_.end(), [priority](const Entry& e) { return e.priority < priority; });
    listeners_.insert(pos, Entry{id, type, priority, std::move(listener)});
    return id;
}

bool EventDispatcher::removeEventListener(const std::string& type, int id) {
    return std::erase_if(listeners_, [&](const Entry& e) { return e.id == id && e.type == type; }) > 0;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    // A listener may add or remove listeners: walk a copy of the matching ones.
    std::vector<Listener> matching;
    for (const auto& e : listeners_)
        if (e.type == event.type) matching.push_back(e.fn);
    for (auto& fn : matching) {
        if (event.isStopped()) break;
        fn(event);
    }
    return !event.isDefaultPrevented();
}

}  // namespace openfl
