// FlxKey: the engine's integer key codes and their upper-case names (94 names; NONE (-1) has a
// code but no name in the code-to-name table). Key events, key lists and bindings use these codes:
// the window device's key codes (backend/InputCodes.h), which key events carry as they are, and
// ANY (-2) of the engine's own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/backend/CodeNames.h"

namespace flixel {

class FlxKey {
public:
    static constexpr int ANY = -2;
    static constexpr int NONE = -1;

    using Entry = backend::CodeName;
    // The name table: ANY first, then the device's keys (letters, digits, the rest).
    static const backend::CodeNames& table();
    // Every named key in table order.
    static std::span<const Entry> entries() { return table().entries(); }
    // Code of an upper-case key name, or NONE when the name is unknown ("NONE" gives NONE too).
    static int fromString(std::string_view name);
    // Name of a code, or an empty view when the table has none (-1 has none).
    static std::string_view toString(int code);
    // Registers the class (statics, fromStringMap, toStringMap) with the class registry.
    static void registerClass();
};

}  // namespace flixel
