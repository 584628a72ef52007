/*
 * Turns a control into its name and back by position in one table, and registers the same names
 * for reflection.
 */
#include "source/input/Control.h"

#include <array>

#include "runtime/reflect/Registry.h"

namespace {
// Indexed by the enum's value, so the order must match the declaration: NOTE_UP is 4 and kNames[4]
// is "NOTE_UP". A list with too few names would still compile and leave empty names at its end.
constexpr std::array<std::string_view, kControlCount> kNames = {
    "UI_UP", "UI_LEFT", "UI_RIGHT", "UI_DOWN", "NOTE_UP", "NOTE_LEFT",
    "NOTE_RIGHT", "NOTE_DOWN", "RESET", "ACCEPT", "BACK", "PAUSE",
};
}  // namespace

std::string_view controlName(Control c) { return kNames[static_cast<std::size_t>(c)]; }

std::optional<Control> controlFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Control>(i);
    return std::nullopt;
}

void registerControlEnum() {
    using C = Control;
    rt::registerEnum<Control>("Control", {{"UI_UP", C::UI_UP}, {"UI_LEFT", C::UI_LEFT}, {"UI_RIGHT", C::UI_RIGHT},
                                          {"UI_DOWN", C::UI_DOWN}, {"NOTE_UP", C::NOTE_UP},
                                          {"NOTE_LEFT", C::NOTE_LEFT}, {"NOTE_RIGHT", C::NOTE_RIGHT},
                                          {"NOTE_DOWN", C::NOTE_DOWN}, {"RESET", C::RESET}, {"ACCEPT", C::ACCEPT},
                                          {"BACK", C::BACK}, {"PAUSE", C::PAUSE}});
}
