// ClientPrefs: every user setting as a static with its built-in default, the key bindings of
// the named actions (keyBinds), the built-in bindings kept at start-up (defaultKeys) and the
// gameplay modifiers. saveSettings/loadPrefs keep them in the main save slot (FlxG.save, bound
// by the title screen) and the key bindings in the slot "controls_v2" as customControls;
// loading applies the frame rate, the counter's visibility, the volume and the key bindings.
// Every field and operation is reachable by name. Game-loop thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

// Every setting once, in the class's declaration order (the order of by-name listing):
// X(C++ type, name, built-in default, how the main save slot keeps it, its place in the slot).
// The ways: Plain (as its own type), ShowFPS and Framerate (Plain, then applied to the engine),
// Lanes (four lists of three Ints), List4 (a list of four Ints), Modifiers (merged into the
// built-in modifier map), Unsaved (never written or read). The places (1 to 33, 0 for an
// unsaved setting) are the order saveSettings writes the keys and loadPrefs reads them; the
// award registry's map and counter take places 21 and 22 (kAwardsSavePlace).
// - framerate: frames per second of updates and draws.
// - noteOffset, ratingOffset: milliseconds.
// - arrowHSV: per lane (0..3) a list of three Ints, the colour-swap shift; four separate lists.
// - healthBarAlpha: opacity 0..1 of the health bar; hitsoundVolume: volume 0..1 of the hit sound.
// - comboOffset: four Ints. gameplaySettings: modifier name → value (see defaultGameplaySettings).
// - sickWindow, goodWindow, badWindow: hit windows in milliseconds, read by name as <rating>Window.
// - safeFrames: frames (a fraction allowed), the basis of the conductor's safe zone.
// - keyBinds: action name → list of two FlxKey codes (-1: empty slot); one list per action.
// - defaultKeys: the built-in bindings (a deep copy taken by loadDefaultKeys); null until then.
#define CLIENT_PREFS_SETTINGS(X)                                              \
    X(bool, downScroll, false, Plain, 1)                                      \
    X(bool, middleScroll, false, Plain, 2)                                    \
    X(bool, opponentStrums, true, Plain, 3)                                   \
    X(bool, showFPS, true, ShowFPS, 4)                                        \
    X(bool, flashing, true, Plain, 5)                                         \
    X(bool, globalAntialiasing, true, Plain, 6)                               \
    X(bool, noteSplashes, true, Plain, 7)                                     \
    X(bool, lowQuality, false, Plain, 8)                                      \
    X(bool, shaders, true, Plain, 9)                                          \
    X(std::int32_t, framerate, 60, Framerate, 10)                             \
    X(bool, cursing, true, Unsaved, 0)                                        \
    X(bool, violence, true, Unsaved, 0)                                       \
    X(bool, camZooms, true, Plain, 11)                                        \
    X(bool, hideHud, false, Plain, 13)                                        \
    X(std::int32_t, noteOffset, 0, Plain, 12)                                 \
    X(rt::ArrayRef, arrowHSV, defaultArrowHSV(), Lanes, 14)                   \
    X(bool, ghostTapping, true, Plain, 15)                                    \
    X(std::string, timeBarType, "Time Left", Plain, 16)                       \
    X(bool, scoreZoom, true, Plain, 17)                                       \
    X(bool, noReset, false, Plain, 18)                                        \
    X(double, healthBarAlpha, 1.0, Plain, 19)                                 \
    X(bool, controllerMode, false, Plain, 29)                                 \
    X(double, hitsoundVolume, 0.0, Plain, 30)                                 \
    X(std::string, pauseMusic, "Tea Time", Plain, 31)                         \
    X(bool, checkForUpdates, true, Plain, 32)                                 \
    X(bool, comboStacking, true, Plain, 33)                                   \
    X(rt::MapRef, gameplaySettings, defaultGameplaySettings(), Modifiers, 28) \
    X(rt::ArrayRef, comboOffset, intList({0, 0, 0, 0}), List4, 20)            \
    X(std::int32_t, ratingOffset, 0, Plain, 23)                               \
    X(std::int32_t, sickWindow, 45, Plain, 24)                                \
    X(std::int32_t, goodWindow, 90, Plain, 25)                                \
    X(std::int32_t, badWindow, 135, Plain, 26)                                \
    X(double, safeFrames, 10.0, Plain, 27)                                    \
    X(rt::MapRef, keyBinds, defaultKeyBinds(), Unsaved, 0)                    \
    X(rt::MapRef, defaultKeys, nullptr, Unsaved, 0)

class ClientPrefs {
    RT_STATIC_CLASS(ClientPrefs, "ClientPrefs")

    // [SECTION] Settings (CLIENT_PREFS_SETTINGS)
#define CLIENT_PREFS_DECLARE(Type, name, builtIn, way, place) static Type name;
    CLIENT_PREFS_SETTINGS(CLIENT_PREFS_DECLARE)
#undef CLIENT_PREFS_DECLARE

    // [SECTION] Operations
    // defaultKeys becomes a deep copy of keyBinds: a new map with new lists, so a later change
    // of a binding list never reaches it.
    static void loadDefaultKeys();
    // Writes every saved setting to FlxG.save and flushes it, then keyBinds to "controls_v2".
    static void saveSettings();
    // Reads the saved settings back and applies them; a value of the wrong type or shape keeps
    // the setting as it was and is logged.
    static void loadPrefs();
    // gameplaySettings[name] when the map has the key (whatever it holds), else [defaultValue].
    static rt::Value getGameplaySetting(std::string_view name, const rt::Value& defaultValue);
    // Player 1's keyboard takes Solo from keyBinds; the volume keys take the volume bindings.
    static void reloadControls();
    // A new list of [keys] without its -1 entries.
    static std::vector<int> copyKey(const std::vector<int>& keys);

    // [SECTION] Helpers
    // The key codes of keyBinds[action]; nullopt when the entry is missing or not a list.
    static std::optional<std::vector<int>> keyBindOf(std::string_view action);
    // The built-in binding table and modifier map (new objects on every call).
    static rt::MapRef defaultKeyBinds();
    static rt::MapRef defaultGameplaySettings();
    // True when a loaded frame rate of [fps] sets the update rate before the draw rate (it
    // exceeds the current draw rate [drawRate]), so the update rate never trails the draw rate.
    static bool setsUpdateRateFirst(std::int32_t fps, std::int32_t drawRate);
    // Folder path of the "controls_v2" slot inside the save folder ("": the game's own folder).
    static constexpr std::string_view kControlsSavePath = "";
    // The place in the main save slot of the award registry's map (its counter follows), and
    // the last place.
    static constexpr int kAwardsSavePlace = 21;
    static constexpr int kLastSavePlace = 33;
    // Every static back to its built-in default, defaultKeys null (tests).
    static void reset();
};
