// Control: what the player can do with the input bindings (move in a menu, hit a lane, confirm,
// go back, pause, reset). The order is fixed: tables and selections by control follow it.
// Registered as the enum "Control".
#pragma once

#include <optional>
#include <string_view>

enum class Control {
    UI_UP,       // 0
    UI_LEFT,     // 1
    UI_RIGHT,    // 2
    UI_DOWN,     // 3
    NOTE_UP,     // 4
    NOTE_LEFT,   // 5
    NOTE_RIGHT,  // 6
    NOTE_DOWN,   // 7
    RESET,       // 8
    ACCEPT,      // 9
    BACK,        // 10
    PAUSE,       // 11
};

// Number of controls.
inline constexpr int kControlCount = 12;

// The constructor name of [c] ("UI_UP").
std::string_view controlName(Control c);
// The control of constructor name [name] (exact, upper case); nullopt for any other text.
std::optional<Control> controlFromName(std::string_view name);
// Registers the enum "Control" (once).
void registerControlEnum();
