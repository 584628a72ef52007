// Methods: the members snippets call on strings, arrays and maps (anonymous objects and maps
// are both string-keyed rt maps; a map key that is not a String is stored as its text). Each
// returns a CallResult instead of throwing; a callback passed to sort/filter/map may throw.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/hscript/Ast.h"
#include "runtime/reflect/CallResult.h"
#include "runtime/value/Value.h"

namespace hscript::methods {

// Calls [method] on [target] (a String, Array or Map); NoSuchMember when it has none.
rt::CallResult call(const rt::Value& target, Method method, std::span<const rt::Value> args);

// `length`, or [method] bound to [target] as a Function; false when [target] has no such member.
bool field(const rt::Value& target, Method method, rt::Value& out);

// A map key as stored: a String as it is, anything else as its text.
std::string keyText(const rt::Value& key);

// An iterator object {hasNext, next} over the items of [array] (live: items pushed while it
// runs are visited).
rt::Value arrayIterator(const rt::ArrayRef& array);
// An iterator object over the whole numbers [from, to).
rt::Value intervalIterator(std::int32_t from, std::int32_t to);

}  // namespace hscript::methods
