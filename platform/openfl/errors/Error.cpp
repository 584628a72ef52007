/*
 * Raises error objects as script exceptions and describes their classes to scripts, where both
 * constructor arguments are optional.
 */
#include "platform/openfl/errors/Error.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/ScriptError.h"

namespace openfl {

// [error] must not be null, since its message is read here; the thrown value shares the caller's
// object.
void throwError(const std::shared_ptr<Error>& error) { throw rt::ScriptError(error->message, rt::Value(error)); }

void Error::reflect(rt::ClassBuilder<Error>& c) {
    c.base<rt::Object>()
        .constructor<std::string, int>({"message", "id"}, rt::defaults("", 0))
        .field("message", &Error::message)
        .field("errorID", &Error::errorID)
        .field("name", &Error::name);
}

void ArgumentError::reflect(rt::ClassBuilder<ArgumentError>& c) {
    // Only the constructor is declared, as the fields are described on the base class.
    c.base<Error>().constructor<std::string, int>({"message", "id"}, rt::defaults("", 0));
}

}  // namespace openfl
