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

// Every setting once: X(C++ type, name, built-in default, how the main save slot keeps it), in
// the order the slot holds them. The ways: Plain (as its own type), ShowFPS and Framerate (Plain,
// then applied to the engine), Lanes (four lists of three Ints), List4 (a list of four Ints),
// Modifiers (merged into the built-in modifier map), Unsaved (never written or read).
// - framerate: frames per second of updates and draws.
// - noteOffset, ratingOffset: milliseconds.
// - arrowHSV: per lane (0..3) a list of three Ints, the colour-swap shift; four separate lists.
// - healthBarAlpha: opacity 0..1 of the health bar; hitsoundVolume: volume 0..1 of the hit sound.
// - comboOffset: four Ints. gameplaySettings: modifier name → value (see defaultGameplaySettings).
// - sickWindow, goodWindow, badWindow: hit windows in milliseconds, read by name as <rating>Window.
// - safeFrames: frames (a fraction allowed), the basis of the conductor's safe zone.
// - keyBinds: action name → list of two FlxKey codes (-1: empty slot); one list per action.
// - defaultKeys: the built-in bindings (a deep copy taken by loadDefaultKeys); null until then.
// The slot keeps the award registry's map and counter between the two halves (saveSettings).
#define CLIENT_PREFS_SETTINGS(X) CLIENT_PREFS_SETTINGS_BEFORE_AWARDS(X) CLIENT_PREFS_SETTINGS_AFTER_AWARDS(X)
#define CLIENT_PREFS_SETTINGS_BEFORE_AWARDS(X)                         \
    X(bool, downScroll, false, Plain)                                  \
    X(bool, middleScroll, false, Plain)                                \
    X(bool, opponentStrums, true, Plain)                               \
    X(bool, showFPS, true, ShowFPS)                                    \
    X(bool, flashing, true, Plain)                                     \
    X(bool, globalAntialiasing, true, Plain)                           \
    X(bool, noteSplashes, true, Plain)                                 \
    X(bool, lowQuality, false, Plain)                                  \
    X(bool, shaders, true, Plain)                                      \
    X(std::int32_t, framerate, 60, Framerate)                          \
    X(bool, cursing, true, Unsaved)                                    \
    X(bool, violence, true, Unsaved)                                   \
    X(bool, camZooms, true, Plain)                                     \
    X(std::int32_t, noteOffset, 0, Plain)                              \
    X(bool, hideHud, false, Plain)                                     \
    X(rt::ArrayRef, arrowHSV, defaultArrowHSV(), Lanes)                \
    X(bool, ghostTapping, true, Plain)                                 \
    X(std::string, timeBarType, "Time Left", Plain)                    \
    X(bool, scoreZoom, true, Plain)                                    \
    X(bool, noReset, false, Plain)                                     \
    X(double, healthBarAlpha, 1.0, Plain)                              \
    X(rt::ArrayRef, comboOffset, intList({0, 0, 0, 0}), List4)
#define CLIENT_PREFS_SETTINGS_AFTER_AWARDS(X)                          \
    X(std::int32_t, ratingOffset, 0, Plain)                            \
    X(std::int32_t, sickWindow, 45, Plain)                             \
    X(std::int32_t, goodWindow, 90, Plain)                             \
    X(std::int32_t, badWindow, 135, Plain)                             \
    X(double, safeFrames, 10.0, Plain)                                 \
    X(rt::MapRef, gameplaySettings, defaultGameplaySettings(), Modifiers) \
    X(bool, controllerMode, false, Plain)                              \
    X(double, hitsoundVolume, 0.0, Plain)                              \
    X(std::string, pauseMusic, "Tea Time", Plain)                      \
    X(bool, checkForUpdates, true, Plain)                              \
    X(bool, comboStacking, true, Plain)                                \
    X(rt::MapRef, keyBinds, defaultKeyBinds(), Unsaved)                \
    X(rt::MapRef, defaultKeys, nullptr, Unsaved)

class ClientPrefs {
    RT_STATIC_CLASS(ClientPrefs, "ClientPrefs")

    // [SECTION] Settings (CLIENT_PREFS_SETTINGS)
#define CLIENT_PREFS_DECLARE(Type, name, builtIn, way) static Type name;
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
    // Every static back to its built-in default, defaultKeys null (tests).
    static void reset();
};
