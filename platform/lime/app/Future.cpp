/*
 * Holds one result that goes from pending to either complete or failed, and never changes again
 * through complete() or fail(). Both set the flag and store the result before running the waiting
 * handlers, so a handler sees a finished future. onComplete() and onError() then choose between
 * running a handler now, storing it or dropping it.
 */
#include "platform/lime/app/Future.h"

#include <utility>

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

std::shared_ptr<Future> Future::withValue(rt::Value value) {
    auto f = std::make_shared<Future>();
    f->complete(std::move(value));
    return f;
}

std::shared_ptr<Future> Future::withError(rt::Value error) {
    auto f = std::make_shared<Future>();
    f->fail(std::move(error));
    return f;
}

void Future::complete(rt::Value result) {
    if (isComplete || isError) return;
    isComplete = true;
    value = std::move(result);
    // Moved to a local, so the loop does not depend on the member list while handlers run. The
    // error handlers can no longer fire and are released.
    auto handlers = std::move(completeHandlers_);
    errorHandlers_.clear();
    for (auto& h : handlers) h(value);
}

void Future::fail(rt::Value reason) {
    if (isComplete || isError) return;
    isError = true;
    error = std::move(reason);
    auto handlers = std::move(errorHandlers_);
    completeHandlers_.clear();
    for (auto& h : handlers) h(error);
}

std::shared_ptr<Future> Future::onComplete(Handler handler) {
    if (handler) {
        // A finished future runs the handler before returning, a pending one stores it, and a
        // failed one drops it.
        if (isComplete) handler(value);
        else if (!isError) completeHandlers_.push_back(std::move(handler));
    }
    return std::static_pointer_cast<Future>(shared_from_this());
}

std::shared_ptr<Future> Future::onError(Handler handler) {
    if (handler) {
        if (isError) handler(error);
        else if (!isComplete) errorHandlers_.push_back(std::move(handler));
    }
    return std::static_pointer_cast<Future>(shared_from_this());
}

}  // namespace lime

// ---- Reflection

namespace lime {

void Future::reflect(rt::ClassBuilder<Future>& c) {
    auto wrap = [](const rt::FunctionRef& fn) -> Handler {
        // A null function becomes an empty Handler, which onComplete() and onError() skip.
        if (!fn) return nullptr;
        return [fn](const rt::Value& v) { fn->call({v}); };
    };
    c.field("isComplete", &Future::isComplete)
        .field("isError", &Future::isError)
        .field("value", &Future::value)
        .field("error", &Future::error)
        .method("onComplete", [wrap](Future& self, const rt::FunctionRef& fn) { return self.onComplete(wrap(fn)); })
        .method("onError", [wrap](Future& self, const rt::FunctionRef& fn) { return self.onError(wrap(fn)); });
}

}  // namespace lime
