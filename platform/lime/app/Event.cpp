/*
 * Keeps listeners with their ids in the order they were added, and dispatches from a copy of that
 * list.
 */
#include "platform/lime/app/Event.h"

#include <algorithm>

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

int Event::add(Listener listener) {
    // Ids start at 1, so 0 marks a refused empty listener and removes nothing.
    if (!listener) return 0;
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Event::remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Event::dispatch() {
    // Without the copy, a listener that adds or removes one would invalidate this loop's
    // iterators.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) listener();
}

void Event::reflect(rt::ClassBuilder<Event>& c) {
    c.constructor<>()
        .method("add", [](Event& e, const rt::FunctionRef& fn) { return e.add(fn ? Listener([fn] { fn->call({}); }) : nullptr); })
        .method("remove", &Event::remove)
        .method("has", &Event::has)
        .method("removeAll", &Event::removeAll)
        .method("dispatch", &Event::dispatch);
}

}  // namespace lime
