// Future: the result of an operation that may finish later (library loads). Handlers added with
// onComplete / onError run when it finishes, or at once when it already has. The asset registry
// finishes its loads synchronously, so its futures are complete when returned.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace lime {

class Future : public rt::Object {
public:
    RT_CLASS(Future, "lime.app.Future")

    using Handler = std::function<void(const rt::Value&)>;

    Future() = default;

    // A future already complete with [value], or already failed with [error].
    static std::shared_ptr<Future> withValue(rt::Value value);
    static std::shared_ptr<Future> withError(rt::Value error);

    // Finishes the future once (later calls are ignored) and runs the waiting handlers.
    void complete(rt::Value value);
    void fail(rt::Value error);

    // Adds a handler for the value / the error; returns this future for chaining.
    std::shared_ptr<Future> onComplete(Handler handler);
    std::shared_ptr<Future> onError(Handler handler);

    bool isComplete = false;
    bool isError = false;
    rt::Value value;
    rt::Value error;

private:
    std::vector<Handler> completeHandlers_;
    std::vector<Handler> errorHandlers_;
};

}  // namespace lime
