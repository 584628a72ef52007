// CallResult: the outcome of a call, construction or lookup by name. Ok carries the return
// value; every failure says what went wrong and, for arguments, which one. describe() is the
// one place that turns a failure into its message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/value/Value.h"

namespace rt {

struct CallResult {
    enum class Status : std::uint8_t {
        Ok,
        NoSuchMember,  // no field or method of that name
        WrongArgType,  // argument [argIndex] cannot convert to [expected]
        TooFewArgs,    // [argIndex] arguments given, at least [expectedCount] needed
        TooManyArgs,   // [argIndex] arguments given, at most [expectedCount] taken
        NullInstance,  // called on null
        NoSuchClass,   // no class or enum of that name
        NotCallable,   // the member exists but is not a function (or the class has no constructor)
    };

    Status status = Status::Ok;
    int argIndex = 0;           // 0-based bad argument, or the number of arguments given
    Type expected = Type::Null; // type the bad argument should have had
    Value value;                // the return value when Ok
    Type actual = Type::Null;   // type the bad argument had
    int expectedCount = 0;      // bound that TooFewArgs / TooManyArgs broke

    bool ok() const { return status == Status::Ok; }

    static CallResult success(Value v = {}) {
        CallResult r;
        r.value = std::move(v);
        return r;
    }
    static CallResult fail(Status s) {
        CallResult r;
        r.status = s;
        return r;
    }
    static CallResult wrongArg(int index, Type expected, Type actual) {
        CallResult r = fail(Status::WrongArgType);
        r.argIndex = index;
        r.expected = expected;
        r.actual = actual;
        return r;
    }
    static CallResult argCount(Status s, std::size_t given, std::size_t bound) {
        CallResult r = fail(s);
        r.argIndex = static_cast<int>(given);
        r.expectedCount = static_cast<int>(bound);
        return r;
    }
};

// The message for a failed [result] of [className].[memberName]; "" when it is Ok.
std::string describe(const CallResult& result, std::string_view className, std::string_view memberName);

}  // namespace rt
