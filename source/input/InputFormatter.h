// InputFormatter: the short text of a keyboard key code that the key-binding page shows for a
// bound key ("BckSpc", "#0", "Left", "---" for an empty slot). No state.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/reflect/ClassDecl.h"

class InputFormatter {
    RT_STATIC_CLASS(InputFormatter, "InputFormatter")

    // The text of FlxKey code [key]: a fixed short text for some keys, else the engine's key
    // name with only its first letter upper case; "---" for -1 and for codes without a name.
    static std::string getKeyName(std::int32_t key);
};
