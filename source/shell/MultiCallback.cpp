/*
 * Counts down a group of one-shot callbacks: add() records each in unfired, and calling one goes
 * through fire(), which moves its key to fired and runs the final callback at zero. The object
 * must be held by a shared_ptr before add(), and its owner must keep it alive, or later calls do
 * nothing.
 */
#include "source/shell/MultiCallback.h"

#include "runtime/log/Log.h"

MultiCallback::MultiCallback(Callback cb, std::optional<std::string> id) : callback(std::move(cb)), logId(std::move(id)) {}

MultiCallback::Callback MultiCallback::add(const std::string& id) {
    // The number keeps equal ids apart: two add("load") calls give "0:load" and "1:load".
    const std::string key = std::to_string(length) + ":" + id;
    ++length;
    ++numRemaining;
    // Weak because unfired keeps a copy of the callback; a strong pointer there would make the
    // object own itself.
    std::weak_ptr<MultiCallback> self = std::static_pointer_cast<MultiCallback>(shared_from_this());
    Callback sub = [self, key] {
        if (auto s = self.lock()) s->fire(key);
    };
    unfired[key] = sub;
    return sub;
}

void MultiCallback::fire(const std::string& key) {
    auto it = unfired.find(key);
    if (it == unfired.end()) {
        log("already fired " + key);
        return;
    }
    unfired.erase(it);
    fired.push_back(key);
    --numRemaining;
    log("fired " + key + ", " + std::to_string(numRemaining) + " remaining");
    // The count is already updated here, so the final callback may call add() to begin another
    // round.
    if (numRemaining == 0) {
        log("all callbacks fired");
        if (callback) callback();
    }
}

std::vector<std::string> MultiCallback::getUnfired() const {
    std::vector<std::string> keys;
    // Keys come in text order, so "10:a" precedes "2:a"; fired keeps call order.
    for (const auto& [key, _] : unfired) keys.push_back(key);
    return keys;
}

void MultiCallback::log(const std::string& message) const {
    if (logId) RT_LOG("{}: {}", *logId, message);
}

#include "runtime/reflect/ClassBuilder.h"

void MultiCallback::reflect(rt::ClassBuilder<MultiCallback>& c) {
    c.factory({"callback", "logId"},
              [](const Callback& cb, const rt::Value& id) {
                  return std::make_shared<MultiCallback>(
                      cb, id.isNull() ? std::nullopt : std::optional<std::string>(id.toString()));
              },
              rt::defaults(rt::Value()))
        .field("callback", &MultiCallback::callback)
        .property(
            "logId", [](const MultiCallback& m) { return m.logId ? rt::Value(*m.logId) : rt::Value(); })
        .field("length", &MultiCallback::length)
        .field("numRemaining", &MultiCallback::numRemaining)
        .field("unfired", &MultiCallback::unfired)
        .field("fired", &MultiCallback::fired)
        .method("add", &MultiCallback::add, rt::defaults(std::string("untitled")))
        .method("getFired", &MultiCallback::getFired)
        .method("getUnfired", &MultiCallback::getUnfired)
        .method("log", &MultiCallback::log);
}
