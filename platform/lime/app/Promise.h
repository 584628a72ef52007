// Promise: the producing side of a Future. complete() and error() finish its future once (later
// calls are ignored), running the handlers that wait on it.
#pragma once

#include <memory>

#include "platform/lime/app/Future.h"

namespace lime {

class Promise : public rt::Object {
public:
    RT_CLASS(Promise, "lime.app.Promise")

    Promise();

    // The future this promise finishes.
    std::shared_ptr<Future> future;

    // Finishes the future with [value] / with [error]; returns this promise.
    std::shared_ptr<Promise> complete(rt::Value value);
    std::shared_ptr<Promise> error(rt::Value error);

    bool isComplete() const { return future->isComplete; }
    bool isError() const { return future->isError; }
};

}  // namespace lime
