// Device: where an input comes from, the keyboard (Keys) or one game controller (Gamepad with
// the engine's gamepad id). Two Gamepad values are the same device only when their ids match.
// Registered as the enum "Device" (Keys, Gamepad(id)); values convert to and from it by name.
#pragma once

#include <optional>

#include "runtime/reflect/Convert.h"

struct Device {
    enum class Kind { Keys, Gamepad };

    Kind kind = Kind::Keys;
    // The engine gamepad id (Gamepad only; 0 for Keys).
    int id = 0;

    static Device keys() { return {}; }
    static Device gamepad(int id) { return {Kind::Gamepad, id}; }
    bool isKeys() const { return kind == Kind::Keys; }
    bool isGamepad() const { return kind == Kind::Gamepad; }
    bool operator==(const Device&) const = default;

    // The enum value of this device; null before registerDeviceEnum.
    rt::Value toValue() const;
    // The device an enum value of "Device" stands for; nullopt for anything else (null included).
    static std::optional<Device> fromValue(const rt::Value& v);
};

// Registers the enum "Device" (once).
void registerDeviceEnum();

namespace rt {
template <>
struct Convert<Device> {
    static constexpr Type type = Type::Enum;
    static Value to(const Device& d) { return d.toValue(); }
    static Device from(const Value& v) { return Device::fromValue(v).value_or(Device::keys()); }
    static bool accepts(const Value& v) { return Device::fromValue(v).has_value(); }
};
}  // namespace rt
