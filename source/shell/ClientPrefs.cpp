/*
 * Expands the settings table three times, to define the statics, reset them and register them by
 * name, so a new row reaches all three without further edits here. The default builders return new
 * lists and maps on each call, which keeps edits to a live setting out of later defaults. Saving
 * and loading work on these same statics. loadDefaultKeys has to run before saved bindings are
 * merged into keyBinds, or defaultKeys would capture the player's keys as the built-in ones.
 */
#include "source/shell/ClientPrefs.h"

#include <cmath>
#include <utility>

#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/reflect/Convert.h"

namespace {
rt::ArrayRef intList(std::initializer_list<int> items) {
    auto list = rt::Value::array().asArray();
    for (int i : items) list->push_back(rt::Value(i));
    return list;
}

// Four separate lists of three zeros, one per lane.
rt::ArrayRef defaultArrowHSV() {
    auto lanes = rt::Value::array().asArray();
    for (int lane = 0; lane < 4; ++lane) lanes->push_back(rt::Value(intList({0, 0, 0})));
    return lanes;
}
}  // namespace

// [SECTION] Defaults

#define CLIENT_PREFS_DEFINE(Type, name, builtIn, way, place) Type ClientPrefs::name = builtIn;
// The initialisers run during static initialisation, in table order. They are looked up in class
// scope, which finds defaultKeyBinds unqualified; intList and defaultArrowHSV must be declared
// above this line.
CLIENT_PREFS_SETTINGS(CLIENT_PREFS_DEFINE)
#undef CLIENT_PREFS_DEFINE

rt::MapRef ClientPrefs::defaultKeyBinds() {
    using K = flixel::FlxKey;
    auto map = rt::Value::map().asMap();
    // The second key is passed as a code so that NONE can mark an empty slot. The list still has
    // two entries then, the only length mergeKeyBinds accepts from a save.
    auto bind = [&](std::string_view action, std::string_view first, int second) {
        map->set(action, rt::Value(intList({K::fromString(first), second})));
    };
    const int NONE = K::NONE;
    bind("note_left", "A", K::fromString("LEFT"));
    bind("note_down", "S", K::fromString("DOWN"));
    bind("note_up", "W", K::fromString("UP"));
    bind("note_right", "D", K::fromString("RIGHT"));
    bind("ui_left", "A", K::fromString("LEFT"));
    bind("ui_down", "S", K::fromString("DOWN"));
    bind("ui_up", "W", K::fromString("UP"));
    bind("ui_right", "D", K::fromString("RIGHT"));
    bind("accept", "SPACE", K::fromString("ENTER"));
    bind("back", "BACKSPACE", K::fromString("ESCAPE"));
    bind("pause", "ENTER", K::fromString("ESCAPE"));
    bind("reset", "R", NONE);
    bind("volume_mute", "ZERO", NONE);
    bind("volume_up", "NUMPADPLUS", K::fromString("PLUS"));
    bind("volume_down", "NUMPADMINUS", K::fromString("MINUS"));
    bind("debug_1", "SEVEN", NONE);
    bind("debug_2", "EIGHT", NONE);
    return map;
}

rt::MapRef ClientPrefs::defaultGameplaySettings() {
    auto map = rt::Value::map().asMap();
    // The kind of each default matters, because mergeGameplaySettings checks saved values against
    // it. As a Float, 1.0 accepts a saved Int 2 and stores 2.0; an Int default would refuse a
    // saved 1.5.
    map->set("scrollspeed", rt::Value(1.0));
    map->set("scrolltype", rt::Value("multiplicative"));
    map->set("songspeed", rt::Value(1.0));
    map->set("healthgain", rt::Value(1.0));
    map->set("healthloss", rt::Value(1.0));
    map->set("instakill", rt::Value(false));
    map->set("practice", rt::Value(false));
    map->set("botplay", rt::Value(false));
    map->set("opponentplay", rt::Value(false));
    return map;
}

void ClientPrefs::reset() {
#define CLIENT_PREFS_RESET(Type, name, builtIn, way, place) name = builtIn;
    // Only the statics change; no frame rate, counter visibility or volume key is applied to the
    // engine.
    CLIENT_PREFS_SETTINGS(CLIENT_PREFS_RESET)
#undef CLIENT_PREFS_RESET
}

// [SECTION] Operations

void ClientPrefs::loadDefaultKeys() {
    // A deep copy: the controls menu resets to these lists, so no later change of keyBinds (a
    // list replaced or edited in place) may reach them.
    defaultKeys = rt::Value::map().asMap();
    // With no bindings, defaultKeys is left as an empty map, not null.
    if (!keyBinds) return;
    for (const auto& [action, keys] : *keyBinds) {
        auto copy = rt::Value::array().asArray();
        // Assigns the contents, not the reference, which is what separates the two lists. An entry
        // that is not a list becomes an empty one.
        if (keys.isArray()) *copy = *keys.asArray();
        defaultKeys->set(action, rt::Value(copy));
    }
}

rt::Value ClientPrefs::getGameplaySetting(std::string_view name, const rt::Value& defaultValue) {
    // Tests for the key's presence, so a null stored by a merged save is returned as null and does
    // not fall back to the default.
    if (gameplaySettings)
        if (const rt::Value* v = gameplaySettings->find(name)) return *v;
    return defaultValue;
}

std::vector<int> ClientPrefs::copyKey(const std::vector<int>& keys) {
    std::vector<int> out;
    // Order is kept: [65, -1] gives [65], and two empty slots give an empty list.
    for (int k : keys)
        if (k != flixel::FlxKey::NONE) out.push_back(k);
    return out;
}

std::optional<std::vector<int>> ClientPrefs::keyBindOf(std::string_view action) {
    const rt::Value* v = keyBinds ? keyBinds->find(action) : nullptr;
    if (!v || !v->isArray()) return std::nullopt;
    std::vector<int> keys;
    // A non-number becomes an empty slot instead of being dropped, so the other key keeps its
    // position.
    for (const auto& k : *v->asArray()) keys.push_back(k.isNumber() ? rt::toInt(k) : flixel::FlxKey::NONE);
    return keys;
}

// Going from a draw rate of 60 to 120 gives true, so updates rise first; going to 30 gives false,
// so draws fall first. Equal rates give false.
bool ClientPrefs::setsUpdateRateFirst(std::int32_t fps, std::int32_t drawRate) { return fps > drawRate; }

#include "runtime/reflect/ClassBuilder.h"

void ClientPrefs::reflect(rt::ClassBuilder<ClientPrefs>& c) {
// Registers the address of the static, so access by name reaches the live setting.
#define CLIENT_PREFS_REFLECT(Type, name, builtIn, way, place) c.staticField(#name, &name);
    CLIENT_PREFS_SETTINGS(CLIENT_PREFS_REFLECT)
#undef CLIENT_PREFS_REFLECT
    c.staticMethod("loadDefaultKeys", &loadDefaultKeys)
        .staticMethod("saveSettings", &saveSettings)
        .staticMethod("loadPrefs", &loadPrefs)
        .staticMethod("getGameplaySetting", [](const std::string& name, const rt::Value& def) {
            return getGameplaySetting(name, def);
        }, rt::defaults(rt::Value()))
        .staticMethod("reloadControls", &reloadControls)
        .staticMethod("copyKey", &copyKey);
}
