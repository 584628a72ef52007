/*
 * Puts ANY in front of the backend's keys in one name table, answers name and code lookups from
 * it, and publishes the same entries to scripts as static properties and two maps. The table is
 * built on first use and then shared. NONE has no entry in it, so the script side adds that name
 * by hand.
 */
#include "platform/flixel/input/keyboard/FlxKey.h"

#include <vector>

#include "platform/backend/InputCodes.h"

namespace flixel {

const backend::CodeNames& FlxKey::table() {
    // Function-local statics are built once, on the first call; entries must come before names,
    // which is constructed from it.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all{{"ANY", ANY}};
        auto keys = backend::keyCodes().entries();
        all.insert(all.end(), keys.begin(), keys.end());
        return all;
    }();
    static const backend::CodeNames names{entries};
    return names;
}

int FlxKey::fromString(std::string_view name) { return table().code(name, NONE); }

std::string_view FlxKey::toString(int code) { return table().name(code); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {
// The class of FlxKey's statics: one Int per key name, the two name maps and fromString/toString.
class FlxKeyStatics {
    RT_STATIC_CLASS(FlxKeyStatics, "flixel.input.keyboard.FlxKey")
};

rt::Value fromStringMap() {
    auto m = rt::Value::map();
    for (const auto& e : FlxKey::entries()) m.asMap()->set(e.name, rt::Value(e.code));
    // Added separately because the loop sees only table entries; toStringMap has no matching "-1"
    // key.
    m.asMap()->set("NONE", rt::Value(FlxKey::NONE));
    return m;
}

// Code → name, keyed by the code's decimal text (the Map<Int, String> of scripts).
rt::Value toStringMap() {
    auto m = rt::Value::map();
    for (const auto& e : FlxKey::entries()) m.asMap()->set(std::to_string(e.code), rt::Value(e.name));
    return m;
}
}  // namespace

void FlxKeyStatics::reflect(rt::ClassBuilder<FlxKeyStatics>& c) {
    for (const auto& e : FlxKey::entries()) {
        int code = e.code;
        // The getter holds its own copy of the code, so it does not depend on the loop variable.
        c.staticProperty(e.name, [code] { return code; });
    }
    c.staticProperty("NONE", [] { return FlxKey::NONE; })
        .staticProperty("fromStringMap", [] { return fromStringMap(); })
        .staticProperty("toStringMap", [] { return toStringMap(); })
        .staticMethod("fromString", [](const std::string& s) { return FlxKey::fromString(s); })
        .staticMethod("toString", [](int code) -> rt::Value {
            auto n = FlxKey::toString(code);
            // A code without a name, such as -1, reaches scripts as a default rt::Value, not as an
            // empty string.
            return n.empty() ? rt::Value() : rt::Value(n);
        });
}

void FlxKey::registerClass() { rt::registerClass<FlxKeyStatics>(); }

}  // namespace flixel
