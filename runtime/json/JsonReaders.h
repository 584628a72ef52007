// The two readers behind parse(). readWellFormed is the fast one: a single pass that builds the
// Value directly, sizing each array and map once its end is reached. It does not explain
// failures: on any text it does not plainly accept (a syntax error, but also the rare valid
// forms it leaves to the other reader, such as an escaped lone low surrogate or a number out of
// a double's range) it gives nothing, and parseChecked, built on RapidJSON's reader, reads the
// text again to give the value or say what is wrong and where. Whatever readWellFormed accepts,
// parseChecked accepts as the same value.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/json/ParseError.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt::json {

// The value of [text] when it is well-formed JSON within the rules of parse(), else nothing.
std::optional<Value> readWellFormed(std::string_view text);

// parse() without the fast reader.
Result<Value, ParseError> parseChecked(std::string_view text, std::string_view fileName);

}  // namespace rt::json
