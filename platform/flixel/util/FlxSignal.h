// FlxSignal: a list of listener functions called in the order they were added by dispatch().
// Listeners are rt::Function values compared by identity, so a script can remove the function
// it added. Adding or removing during a dispatch is safe: the dispatch walks a snapshot.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxSignal : public rt::Object {
    RT_CLASS(FlxSignal, "flixel.util.FlxSignal")

public:
    FlxSignal() = default;

    // Adds [listener] (no effect when it is added already, or null).
    void add(const rt::FunctionRef& listener);
    // Adds [listener] for one dispatch only; it is removed before it is called.
    void addOnce(const rt::FunctionRef& listener);
    // Removes [listener]; no effect when it is absent.
    void remove(const rt::FunctionRef& listener);
    // Removes every listener.
    void removeAll();
    // True when [listener] is added.
    bool has(const rt::FunctionRef& listener) const;
    // Calls every listener with [args].
    void dispatch(std::span<const rt::Value> args = {});
    void dispatch(std::initializer_list<rt::Value> args) {
        dispatch(std::span<const rt::Value>(args.begin(), args.size()));
    }
    // Removes every listener and marks the signal destroyed.
    void destroy();

    // Number of listeners.
    std::size_t count() const { return listeners_.size(); }

private:
    struct Listener {
        rt::FunctionRef fn;
        bool once = false;
    };
    void addListener(const rt::FunctionRef& listener, bool once);
    std::vector<Listener> listeners_;
};

}  // namespace flixel
