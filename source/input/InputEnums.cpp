// The two input enums with arguments, Device and KeyboardScheme: their registration and their
// conversion to and from enum values.
#include "source/input/Device.h"
#include "source/input/KeyboardScheme.h"

#include "runtime/reflect/Registry.h"

namespace {
// Both descriptors stay null until their register function runs; until then fromValue gives
// nullopt for any value.
const rt::EnumInfo* deviceEnum = nullptr;
const rt::EnumInfo* schemeEnum = nullptr;

// The enum value [v] when it belongs to [info], else null.
const rt::EnumValue* valueOf(const rt::Value& v, const rt::EnumInfo* info) {
    if (!info || !v.isEnum()) return nullptr;
    const auto& e = v.asEnum();
    // Enums are told apart by the address of their EnumInfo, so a value of another enum with the
    // same index is not mistaken for this one.
    return e && e->type == info ? e.get() : nullptr;
}
}  // namespace

void registerDeviceEnum() {
    // In each entry the last number is the index and the one before it the argument count; toValue
    // and fromValue below use these indices as literals, so both must change together.
    if (!deviceEnum) deviceEnum = rt::registerEnum("Device", {{"Keys", 0, 0}, {"Gamepad", 1, 1}});
}

void registerKeyboardSchemeEnum() {
    if (!schemeEnum)
        schemeEnum = rt::registerEnum("KeyboardScheme", {{"Solo", 0, 0}, {"Duo", 1, 1}, {"None", 0, 2}, {"Custom", 0, 3}});
}

rt::Value Device::toValue() const {
    if (!deviceEnum) return {};
    return isKeys() ? deviceEnum->value(0) : deviceEnum->make(1, {rt::Value(id)});
}

std::optional<Device> Device::fromValue(const rt::Value& v) {
    const rt::EnumValue* e = valueOf(v, deviceEnum);
    if (!e) return std::nullopt;
    if (e->index == 0) return keys();
    // A Gamepad value without arguments reads as id 0.
    return gamepad(e->args.empty() ? 0 : rt::toInt(e->args[0]));
}

rt::Value KeyboardScheme::toValue() const {
    if (!schemeEnum) return {};
    switch (kind) {
        case Kind::Solo: return schemeEnum->value(0);
        case Kind::Duo: return schemeEnum->make(1, {rt::Value(first)});
        case Kind::None: return schemeEnum->value(2);
        case Kind::Custom: return schemeEnum->value(3);
    }
    return {};
}

std::optional<KeyboardScheme> KeyboardScheme::fromValue(const rt::Value& v) {
    const rt::EnumValue* e = valueOf(v, schemeEnum);
    if (!e) return std::nullopt;
    switch (e->index) {
        case 0: return solo();
        case 1: return duo(!e->args.empty() && rt::toBool(e->args[0]));
        case 2: return none();
        // Index 3, and any index not handled above, reads as Custom.
        default: return custom();
    }
}
