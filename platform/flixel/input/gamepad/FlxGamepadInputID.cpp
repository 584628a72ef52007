/*
 * Builds the name table for gamepad input numbers and publishes it to scripts. table() joins the
 * engine's ANY and NONE with the device's codes, and the lookups, the script constants and both
 * script maps read from that one table.
 */
#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"

#include <vector>

namespace flixel {

const backend::CodeNames& FlxGamepadInputID::table() {
    // Function-local statics are built on the first call and last until the program ends, so
    // callers do not depend on static initialisation order.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all{{"ANY", ANY}, {"NONE", NONE}};
        auto inputs = backend::gamepadCodes().entries();
        all.insert(all.end(), inputs.begin(), inputs.end());
        return all;
    }();
    static const backend::CodeNames names{entries};
    return names;
}

int FlxGamepadInputID::fromString(std::string_view name) { return table().code(name, NONE); }

std::string_view FlxGamepadInputID::toString(int id) { return table().name(id); }

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {
class FlxGamepadInputIDStatics {
    RT_STATIC_CLASS(FlxGamepadInputIDStatics, "flixel.input.gamepad.FlxGamepadInputID")
};
}  // namespace

void FlxGamepadInputIDStatics::reflect(rt::ClassBuilder<FlxGamepadInputIDStatics>& c) {
    for (const auto& e : FlxGamepadInputID::entries()) {
        int id = e.code;
        c.staticProperty(e.name, [id] { return id; });
    }
    c.staticProperty("fromStringMap", [] {
         // A new map is built on each read, so a script that changes it leaves the engine's table
         // alone.
         auto m = rt::Value::map();
         for (const auto& e : FlxGamepadInputID::entries()) m.asMap()->set(e.name, rt::Value(e.code));
         return m;
     })
        .staticProperty("toStringMap", [] {
            auto m = rt::Value::map();
            // Keys are the numbers as decimal text: ANY is found under "-2".
            for (const auto& e : FlxGamepadInputID::entries()) m.asMap()->set(std::to_string(e.code), rt::Value(e.name));
            return m;
        })
        .staticMethod("fromString", [](const std::string& s) { return FlxGamepadInputID::fromString(s); });
}

void FlxGamepadInputID::registerClass() { rt::registerClass<FlxGamepadInputIDStatics>(); }

}  // namespace flixel
