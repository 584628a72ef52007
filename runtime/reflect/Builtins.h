// Builtins: the members arrays and strings have when reached by name: `length` and a small set
// of methods (arrays: push, pop, shift, insert, remove, indexOf, contains, join, copy, splice;
// strings: toUpperCase, toLowerCase, charAt, indexOf, substr, substring, split). Strings are
// handled as bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/reflect/CallResult.h"
#include "runtime/value/Value.h"

namespace rt::detail {

// `length`, or a method bound to [array] as a Function; null for other names.
Value arrayField(const ArrayRef& array, std::string_view name);
bool arrayHas(std::string_view name);
CallResult callArray(const ArrayRef& array, std::string_view name, std::span<const Value> args);

Value stringField(const std::string& text, std::string_view name);
bool stringHas(std::string_view name);
CallResult callString(const std::string& text, std::string_view name, std::span<const Value> args);

}  // namespace rt::detail
