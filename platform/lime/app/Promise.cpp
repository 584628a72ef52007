/*
 * Forwards results to the future it creates and keeps no completion state of its own, so the
 * future decides which call counts.
 */
#include "platform/lime/app/Promise.h"

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

// Created here so that complete(), error() and the state queries can use the future without a null
// check.
Promise::Promise() : future(std::make_shared<Future>()) {}

std::shared_ptr<Promise> Promise::complete(rt::Value value) {
    future->complete(std::move(value));
    return std::static_pointer_cast<Promise>(shared_from_this());
}

std::shared_ptr<Promise> Promise::error(rt::Value err) {
    future->fail(std::move(err));
    return std::static_pointer_cast<Promise>(shared_from_this());
}

void Promise::reflect(rt::ClassBuilder<Promise>& c) {
    c.constructor<>()
        .field("future", &Promise::future)
        .property("isComplete", [](Promise& p) { return p.isComplete(); })
        .property("isError", [](Promise& p) { return p.isError(); })
        .method("complete", &Promise::complete)
        .method("error", &Promise::error);
}

}  // namespace lime
