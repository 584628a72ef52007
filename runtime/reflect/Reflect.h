// Reflect: reading, writing and calling by name on any Value, finding classes and enums by full
// name, and making instances and enum values. A target can be an object (its class's fields and
// methods), a class (its statics), a map (an anonymous structure: entries are its fields), an
// array or a string (their built-in members). Unknown names read as null and writes to them are
// ignored; reading from null gives null. A destroyed object reads its fields' empty values,
// drops writes and ignores calls.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/CallResult.h"
#include "runtime/reflect/ClassInfo.h"
#include "runtime/reflect/EnumInfo.h"
#include "runtime/value/Value.h"

namespace rt {

// Field [name] of [target] (a method reads as a Function bound to it); null when unknown.
Value getField(const Value& target, std::string_view name);
// Field [f] of [o], found beforehand in o's class, as getField reads it.
Value readField(Object& o, const FieldInfo& f);
// Writes field [name] of [target] (through its setter); false when nothing was written.
bool setField(const Value& target, std::string_view name, const Value& value);
// Calls method [name] of [target] (or a field or entry holding a Function). A Function that
// fails may throw ScriptError.
CallResult callMethod(const Value& target, std::string_view name, std::span<const Value> args);
CallResult callMethod(const Value& target, std::string_view name, std::initializer_list<Value> args);
// True when [target] has a field or method [name] (statics for a class, keys for a map).
bool hasField(const Value& target, std::string_view name);
// Field names of [target]: instance fields of an object, static fields of a class, keys of a map.
std::vector<std::string> fields(const Value& target);

// Static field [name] of [cls] (a static method reads as a Function); null when unknown.
Value getStatic(const ClassInfo* cls, std::string_view name);
// Writes static field [name] of [cls]; false when nothing was written.
bool setStatic(const ClassInfo* cls, std::string_view name, const Value& value);
// Calls static method [name] of [cls].
CallResult callStatic(const ClassInfo* cls, std::string_view name, std::span<const Value> args);

// The class registered under [fullName], or null.
const ClassInfo* resolveClass(std::string_view fullName);
// The enum registered under [fullName], or null.
const EnumInfo* resolveEnum(std::string_view fullName);

// A new instance of [cls] built from [args] in constructor order (value: the object).
CallResult createInstance(const ClassInfo* cls, std::span<const Value> args);
CallResult createInstance(std::string_view className, std::span<const Value> args);
// The value of constructor [constructorName] of [type] with exactly its number of [args].
CallResult createEnum(const EnumInfo* type, std::string_view constructorName, std::span<const Value> args);

// True when [v] is an object of [cls] or of a class derived from it.
bool isOfType(const Value& v, const ClassInfo* cls);
// Full class name of an object or a class value; "" for anything else.
std::string_view getClassName(const Value& v);

// Item [index] of an array; null out of range and for any other value.
Value getIndex(const Value& target, int index);
// Stores item [index] of an array (writing past the end grows it with nulls, up to
// kMaxArrayGrowth items); does nothing on any other value. False when nothing was written.
bool setIndex(const Value& target, int index, const Value& value);
inline constexpr int kMaxArrayGrowth = 1 << 20;

}  // namespace rt
