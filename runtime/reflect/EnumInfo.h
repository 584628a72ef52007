// EnumInfo: a registered enum, found by its full name. Each constructor has a name and an
// argument count; constructors without arguments share one value each. An enum registered for
// a C++ enum type also maps each constructor to that type's value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Value.h"

namespace rt {

struct EnumConstructor {
    std::string name;
    int argCount = 0;           // arguments the constructor takes
    std::int64_t cppValue = 0;  // the C++ enum value it stands for (enums registered for a C++ type)
};

class EnumInfo {
public:
    EnumInfo(std::string name, std::vector<EnumConstructor> constructors);
    EnumInfo(const EnumInfo&) = delete;
    EnumInfo& operator=(const EnumInfo&) = delete;

    // Full dotted name ("flixel.tweens.FlxTweenType").
    const std::string& name() const { return name_; }
    const std::vector<EnumConstructor>& constructors() const { return constructors_; }
    // Index of the constructor called [name], or -1.
    int findConstructor(std::string_view name) const;

    // The shared value of argument-less constructor [index]; null for a bad index.
    Value value(int index) const;
    // A value of constructor [index] with [args] (count not checked; see rt::createEnum).
    Value make(int index, Array args) const;

    // The value whose C++ value is [cppValue]; null when no constructor has it.
    Value fromCpp(std::int64_t cppValue) const;
    // The C++ value of [v] when it is a value of this enum; false otherwise.
    bool toCpp(const Value& v, std::int64_t& out) const;

private:
    std::string name_;
    std::vector<EnumConstructor> constructors_;
    std::vector<EnumRef> shared_;  // one per constructor
};

}  // namespace rt
