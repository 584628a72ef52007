// Event: a list of no-argument listeners (the asset registry's and a library's change events).
// dispatch() calls them in the order they were added; a listener added or removed during a
// dispatch takes effect from the next one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace lime {

class Event : public rt::Object {
public:
    RT_CLASS(Event, "lime.app.Event")

    using Listener = std::function<void()>;

    Event() = default;

    // Adds [listener]; the id removes it again.
    int add(Listener listener);
    void remove(int id);
    // True while at least one listener is added.
    bool has() const { return !listeners_.empty(); }
    void removeAll() { listeners_.clear(); }
    void dispatch();

private:
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace lime
