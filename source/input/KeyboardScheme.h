// KeyboardScheme: which keyboard layout an action set carries. Solo: one player with the key
// bindings of the settings; Duo(first): one half of a shared keyboard (true: the first player's);
// None: no keys (a new set's scheme); Custom: a mixture after merging another set's bindings.
// Registered as the enum "KeyboardScheme" (Solo, Duo(first), None, Custom).
#pragma once

#include <optional>

#include "runtime/reflect/Convert.h"

struct KeyboardScheme {
    enum class Kind { Solo, Duo, None, Custom };

    Kind kind = Kind::None;
    // Duo only: true for the first player's half.
    bool first = false;

    static KeyboardScheme solo() { return {Kind::Solo, false}; }
    static KeyboardScheme duo(bool first) { return {Kind::Duo, first}; }
    static KeyboardScheme none() { return {Kind::None, false}; }
    static KeyboardScheme custom() { return {Kind::Custom, false}; }
    bool operator==(const KeyboardScheme&) const = default;

    // The enum value of this scheme; null before registerKeyboardSchemeEnum.
    rt::Value toValue() const;
    // The scheme an enum value of "KeyboardScheme" stands for; nullopt for anything else.
    static std::optional<KeyboardScheme> fromValue(const rt::Value& v);
};

// Registers the enum "KeyboardScheme" (once).
void registerKeyboardSchemeEnum();

namespace rt {
// A null argument reads as None (the constructor's default scheme).
template <>
struct Convert<KeyboardScheme> {
    static constexpr Type type = Type::Enum;
    static Value to(const KeyboardScheme& s) { return s.toValue(); }
    static KeyboardScheme from(const Value& v) { return KeyboardScheme::fromValue(v).value_or(KeyboardScheme::none()); }
    static bool accepts(const Value& v) { return v.isNull() || KeyboardScheme::fromValue(v).has_value(); }
};
}  // namespace rt
