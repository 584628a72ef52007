/*
 * Keeps an ordered list in which a function appears at most once, and calls its entries through
 * dispatch(). Both ways of adding meet in addListener(), while dispatch() walks a copy and checks
 * each lasting listener against the live list just before calling it.
 */
#include "platform/flixel/util/FlxSignal.h"

#include <algorithm>

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxSignal::addListener(const rt::FunctionRef& listener, bool once) {
    // The first entry for a function wins: addOnce() after add() leaves it lasting, and add()
    // after addOnce() leaves it one-shot.
    if (!listener || isDestroyed() || has(listener)) return;
    listeners_.push_back({listener, once});
}

void FlxSignal::add(const rt::FunctionRef& listener) { addListener(listener, false); }

void FlxSignal::addOnce(const rt::FunctionRef& listener) { addListener(listener, true); }

void FlxSignal::remove(const rt::FunctionRef& listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.fn == listener; });
}

void FlxSignal::removeAll() { listeners_.clear(); }

bool FlxSignal::has(const rt::FunctionRef& listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.fn == listener; });
}

void FlxSignal::dispatch(std::span<const rt::Value> args) {
    // One-shot listeners leave before anything is called, so a listener that dispatches again
    // does not call them twice; listeners removed by an earlier listener are skipped.
    const std::vector<Listener> snapshot = listeners_;
    std::erase_if(listeners_, [](const Listener& l) { return l.once; });
    for (const Listener& l : snapshot) {
        // One-shot entries have just been erased from the live list, so has() can't vouch for
        // them; the once flag lets them through.
        if (!l.once && !has(l.fn)) continue;
        l.fn->call(args);
    }
}

void FlxSignal::destroy() {
    // During a dispatch, emptying the list also keeps the lasting listeners not yet reached from
    // being called.
    removeAll();
    markDestroyed();
}

void FlxSignal::reflect(rt::ClassBuilder<FlxSignal>& c) {
    c.constructor<>({})
        .method("add", &FlxSignal::add)
        .method("addOnce", &FlxSignal::addOnce)
        .method("remove", &FlxSignal::remove)
        .method("removeAll", &FlxSignal::removeAll)
        .method("has", &FlxSignal::has)
        .method("dispatch", [](FlxSignal& s, std::span<const rt::Value> args) { s.dispatch(args); })
        .method("destroy", &FlxSignal::destroy);
}

}  // namespace flixel
