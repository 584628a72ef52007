#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"

namespace flixel {

namespace {
using G = FlxGamepadInputID;
constexpr G::Entry kIds[] = {
    {"ANY", G::ANY}, {"NONE", G::NONE}, {"A", G::A}, {"B", G::B}, {"X", G::X}, {"Y", G::Y},
    {"LEFT_SHOULDER", G::LEFT_SHOULDER}, {"RIGHT_SHOULDER", G::RIGHT_SHOULDER}, {"BACK", G::BACK},
    {"START", G::START}, {"LEFT_STICK_CLICK", G::LEFT_STICK_CLICK}, {"RIGHT_STICK_CLICK", G::RIGHT_STICK_CLICK},
    {"GUIDE", G::GUIDE}, {"DPAD_UP", G::DPAD_UP}, {"DPAD_DOWN", G::DPAD_DOWN}, {"DPAD_LEFT", G::DPAD_LEFT},
    {"DPAD_RIGHT", G::DPAD_RIGHT}, {"LEFT_TRIGGER_BUTTON", G::LEFT_TRIGGER_BUTTON},
    {"RIGHT_TRIGGER_BUTTON", G::RIGHT_TRIGGER_BUTTON}, {"LEFT_TRIGGER", G::LEFT_TRIGGER},
    {"RIGHT_TRIGGER", G::RIGHT_TRIGGER}, {"LEFT_ANALOG_STICK", G::LEFT_ANALOG_STICK},
    {"RIGHT_ANALOG_STICK", G::RIGHT_ANALOG_STICK}, {"LEFT_STICK_DIGITAL_UP", G::LEFT_STICK_DIGITAL_UP},
    {"LEFT_STICK_DIGITAL_RIGHT", G::LEFT_STICK_DIGITAL_RIGHT}, {"LEFT_STICK_DIGITAL_DOWN", G::LEFT_STICK_DIGITAL_DOWN},
    {"LEFT_STICK_DIGITAL_LEFT", G::LEFT_STICK_DIGITAL_LEFT}, {"RIGHT_STICK_DIGITAL_UP", G::RIGHT_STICK_DIGITAL_UP},
    {"RIGHT_STICK_DIGITAL_RIGHT", G::RIGHT_STICK_DIGITAL_RIGHT},
    {"RIGHT_STICK_DIGITAL_DOWN", G::RIGHT_STICK_DIGITAL_DOWN}, {"RIGHT_STICK_DIGITAL_LEFT", G::RIGHT_STICK_DIGITAL_LEFT},
};
}  // namespace

std::span<const G::Entry> FlxGamepadInputID::entries() { return kIds; }

int FlxGamepadInputID::fromString(std::string_view name) {
    for (const auto& e : kIds)
        if (e.name == name) return e.id;
    return NONE;
}

std::string_view FlxGamepadInputID::toString(int id) {
    for (const auto& e : kIds)
        if (e.id == id) return e.name;
    return {};
}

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
        int id = e.id;
        c.staticProperty(e.name, [id] { return id; });
    }
    c.staticProperty("fromStringMap", [] {
         auto m = rt::Value::map();
         for (const auto& e : FlxGamepadInputID::entries()) m.asMap()->set(e.name, rt::Value(e.id));
         return m;
     })
        .staticProperty("toStringMap", [] {
            auto m = rt::Value::map();
            for (const auto& e : FlxGamepadInputID::entries()) m.asMap()->set(std::to_string(e.id), rt::Value(e.name));
            return m;
        })
        .staticMethod("fromString", [](const std::string& s) { return FlxGamepadInputID::fromString(s); });
}

void FlxGamepadInputID::registerClass() { rt::registerClass<FlxGamepadInputIDStatics>(); }

}  // namespace flixel
