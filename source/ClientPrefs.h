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

class ClientPrefs {
    RT_STATIC_CLASS(ClientPrefs, "ClientPrefs")

    // [SECTION] Settings, in declaration order
    static bool downScroll;
    static bool middleScroll;
    static bool opponentStrums;
    static bool showFPS;
    static bool flashing;
    static bool globalAntialiasing;
    static bool noteSplashes;
    static bool lowQuality;
    static bool shaders;
    // Frames per second of updates and draws.
    static std::int32_t framerate;
    // Never saved or loaded.
    static bool cursing;
    static bool violence;
    static bool camZooms;
    static bool hideHud;
    // Milliseconds.
    static std::int32_t noteOffset;
    // Per lane (0..3) a list of three Ints, the colour-swap shift; four separate lists.
    static rt::ArrayRef arrowHSV;
    static bool ghostTapping;
    static std::string timeBarType;
    static bool scoreZoom;
    static bool noReset;
    // Opacity 0..1 of the health bar.
    static double healthBarAlpha;
    static bool controllerMode;
    // Volume 0..1 of the hit sound.
    static double hitsoundVolume;
    static std::string pauseMusic;
    static bool checkForUpdates;
    static bool comboStacking;
    // Modifier name → value (see defaultGameplaySettings).
    static rt::MapRef gameplaySettings;
    // Four Ints.
    static rt::ArrayRef comboOffset;
    // Milliseconds.
    static std::int32_t ratingOffset;
    // Hit windows in milliseconds, read by name as <rating>Window.
    static std::int32_t sickWindow;
    static std::int32_t goodWindow;
    static std::int32_t badWindow;
    // Frames (a fraction allowed): the basis of the conductor's safe zone.
    static double safeFrames;
    // Action name → list of two FlxKey codes (-1: empty slot); one list per action.
    static rt::MapRef keyBinds;
    // The built-in bindings (a deep copy taken by loadDefaultKeys); null until then.
    static rt::MapRef defaultKeys;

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
