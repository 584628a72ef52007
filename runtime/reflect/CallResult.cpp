/*
 * Builds the message text for a failed call, construction or lookup. It first joins the names it
 * was given into one label, then picks the wording by status, reading the argument fields
 * according to that status.
 */
#include "runtime/reflect/CallResult.h"

#include <fmt/format.h>

namespace rt {

std::string describe(const CallResult& r, std::string_view className, std::string_view memberName) {
    // Either name may be empty, and the dot appears when both are present: "Array" and "push" give
    // "Array.push".
    std::string who;
    if (className.empty())
        who = memberName;
    else if (memberName.empty())
        who = className;
    else
        who = fmt::format("{}.{}", className, memberName);
    using S = CallResult::Status;
    switch (r.status) {
        case S::Ok: return {};
        case S::NoSuchMember:
            if (className.empty()) return fmt::format("No field or method '{}'", memberName);
            return fmt::format("{} has no field or method '{}'", className, memberName);
        case S::WrongArgType:
            // argIndex is 0-based, so the first argument is shown as 1.
            return fmt::format("{}: argument {} should be {}, not {}", who, r.argIndex + 1, typeName(r.expected),
                               typeName(r.actual));
        case S::TooFewArgs:
            // Here argIndex is the number of arguments given: one argument to insert reads
            // "Array.insert: not enough arguments: 1 given, at least 2 needed".
            return fmt::format("{}: not enough arguments: {} given, at least {} needed", who, r.argIndex,
                               r.expectedCount);
        case S::TooManyArgs:
            return fmt::format("{}: too many arguments: {} given, at most {} taken", who, r.argIndex,
                               r.expectedCount);
        case S::NullInstance: return fmt::format("Cannot access '{}' of null", memberName);
        case S::NoSuchClass: return fmt::format("Class not found: '{}'", className);
        case S::NotCallable:
            // An empty member name stands for a constructor call.
            if (memberName.empty()) return fmt::format("{} has no constructor", className);
            return fmt::format("{} is not a function", who);
    }
    return {};
}

}  // namespace rt
