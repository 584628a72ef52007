#include "platform/flixel/input/keyboard/FlxKey.h"

#include <array>

namespace flixel {

namespace {
constexpr FlxKey::Entry kKeys[] = {
    {"ANY", -2},
    {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69}, {"F", 70}, {"G", 71}, {"H", 72}, {"I", 73},
    {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77}, {"N", 78}, {"O", 79}, {"P", 80}, {"Q", 81}, {"R", 82},
    {"S", 83}, {"T", 84}, {"U", 85}, {"V", 86}, {"W", 87}, {"X", 88}, {"Y", 89}, {"Z", 90},
    {"ZERO", 48}, {"ONE", 49}, {"TWO", 50}, {"THREE", 51}, {"FOUR", 52}, {"FIVE", 53}, {"SIX", 54},
    {"SEVEN", 55}, {"EIGHT", 56}, {"NINE", 57},
    {"PAGEUP", 33}, {"PAGEDOWN", 34}, {"HOME", 36}, {"END", 35}, {"INSERT", 45}, {"ESCAPE", 27},
    {"MINUS", 189}, {"PLUS", 187}, {"DELETE", 46}, {"BACKSPACE", 8}, {"LBRACKET", 219}, {"RBRACKET", 221},
    {"BACKSLASH", 220}, {"CAPSLOCK", 20}, {"SEMICOLON", 186}, {"QUOTE", 222}, {"ENTER", 13}, {"SHIFT", 16},
    {"COMMA", 188}, {"PERIOD", 190}, {"SLASH", 191}, {"GRAVEACCENT", 192}, {"CONTROL", 17}, {"ALT", 18},
    {"SPACE", 32}, {"UP", 38}, {"DOWN", 40}, {"LEFT", 37}, {"RIGHT", 39}, {"TAB", 9}, {"PRINTSCREEN", 301},
    {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116}, {"F6", 117}, {"F7", 118}, {"F8", 119},
    {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123},
    {"NUMPADZERO", 96}, {"NUMPADONE", 97}, {"NUMPADTWO", 98}, {"NUMPADTHREE", 99}, {"NUMPADFOUR", 100},
    {"NUMPADFIVE", 101}, {"NUMPADSIX", 102}, {"NUMPADSEVEN", 103}, {"NUMPADEIGHT", 104}, {"NUMPADNINE", 105},
    {"NUMPADMINUS", 109}, {"NUMPADPLUS", 107}, {"NUMPADPERIOD", 110}, {"NUMPADMULTIPLY", 106},
};
static_assert(std::size(kKeys) == 94);
}  // namespace

std::span<const FlxKey::Entry> FlxKey::entries() { return kKeys; }

int FlxKey::fromString(std::string_view name) {
    for (const auto& e : kKeys)
        if (e.name == name) return e.code;
    return NONE;
}

std::string_view FlxKey::toString(int code) {
    for (const auto& e : kKeys)
        if (e.code == code) return e.name;
    return {};
}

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
        c.staticProperty(e.name, [code] { return code; });
    }
    c.staticProperty("NONE", [] { return FlxKey::NONE; })
        .staticProperty("fromStringMap", [] { return fromStringMap(); })
        .staticProperty("toStringMap", [] { return toStringMap(); })
        .staticMethod("fromString", [](const std::string& s) { return FlxKey::fromString(s); })
        .staticMethod("toString", [](int code) -> rt::Value {
            auto n = FlxKey::toString(code);
            return n.empty() ? rt::Value() : rt::Value(n);
        });
}

void FlxKey::registerClass() { rt::registerClass<FlxKeyStatics>(); }

}  // namespace flixel
