// ScriptError: the exception a script-level failure travels as (a Function call whose callee
// fails, a bound method called with bad arguments, a script's own throw).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/value/Value.h"

namespace rt {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message, Value value = {})
        : std::runtime_error(message), value_(std::move(value)) {}

    // The value a script threw, or null when the error came from the engine.
    const Value& value() const { return value_; }

private:
    Value value_;
};

}  // namespace rt
