/*
 * Holds the live settings as statics, gives them their defaults and answers lookups of modifiers
 * and key bindings. List and map settings are handles to shared objects, so the default builders
 * make new ones on each call to keep edits from leaking between them. loadDefaultKeys has to run
 * before loadPrefs merges saved bindings, or the snapshot would hold the player's keys instead of
 * the built-in ones. Key lists pass from keyBindOf through copyKey on their way to the volume
 * controls.
 */
#include "source/ClientPrefs.h"

#include <cmath>
#include <utility>

#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/reflect/Convert.h"

namespace {
// Returns a newly allocated list each time, so two settings built from the same numbers can still
// be edited apart.
rt::ArrayRef intList(std::initializer_list<int> items) {
    auto list = rt::Value::array().asArray();
    for (int i : items) list->push_back(rt::Value(i));
    return list;
}

// Four separate lists of three zeros, one per lane.
rt::ArrayRef defaultArrowHSV() {
    auto lanes = rt::Value::array().asArray();
    // Calling intList inside the loop matters: one list pushed four times would make an edit to
    // lane 0 show up in every lane.
    for (int lane = 0; lane < 4; ++lane) lanes->push_back(rt::Value(intList({0, 0, 0})));
    return lanes;
}
}  // namespace

// [SECTION] Defaults

bool ClientPrefs::downScroll = false;
bool ClientPrefs::middleScroll = false;
bool ClientPrefs::opponentStrums = true;
bool ClientPrefs::showFPS = true;
bool ClientPrefs::flashing = true;
bool ClientPrefs::globalAntialiasing = true;
bool ClientPrefs::noteSplashes = true;
bool ClientPrefs::lowQuality = false;
bool ClientPrefs::shaders = true;
// Assigning this does not change the engine's rates by itself; loadPrefs follows it with
// applyFramerate, and refuses a saved value below 1.
std::int32_t ClientPrefs::framerate = 60;
bool ClientPrefs::cursing = true;
bool ClientPrefs::violence = true;
bool ClientPrefs::camZooms = true;
bool ClientPrefs::hideHud = false;
std::int32_t ClientPrefs::noteOffset = 0;
rt::ArrayRef ClientPrefs::arrowHSV = defaultArrowHSV();
bool ClientPrefs::ghostTapping = true;
std::string ClientPrefs::timeBarType = "Time Left";
bool ClientPrefs::scoreZoom = true;
bool ClientPrefs::noReset = false;
double ClientPrefs::healthBarAlpha = 1.0;
bool ClientPrefs::controllerMode = false;
double ClientPrefs::hitsoundVolume = 0.0;
std::string ClientPrefs::pauseMusic = "Tea Time";
bool ClientPrefs::checkForUpdates = true;
bool ClientPrefs::comboStacking = true;
// These defaults are repeated in reset(), so a changed value has to be changed in both places.
rt::MapRef ClientPrefs::gameplaySettings = ClientPrefs::defaultGameplaySettings();
// loadPrefs accepts a saved list only with exactly four numbers, so a new length here needs the
// same change there.
rt::ArrayRef ClientPrefs::comboOffset = intList({0, 0, 0, 0});
std::int32_t ClientPrefs::ratingOffset = 0;
std::int32_t ClientPrefs::sickWindow = 45;
std::int32_t ClientPrefs::goodWindow = 90;
std::int32_t ClientPrefs::badWindow = 135;
double ClientPrefs::safeFrames = 10.0;
rt::MapRef ClientPrefs::keyBinds = ClientPrefs::defaultKeyBinds();
rt::MapRef ClientPrefs::defaultKeys;

rt::MapRef ClientPrefs::defaultKeyBinds() {
    using K = flixel::FlxKey;
    auto map = rt::Value::map().asMap();
    // The first key is given by name and the second as a code, which lets NONE mark an empty slot.
    // Both slots are always filled because mergeKeyBinds takes only lists of exactly two codes.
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
    // reloadControls looks up the three volume actions by these names; an action it cannot find
    // yields an empty key list.
    bind("volume_mute", "ZERO", NONE);
    bind("volume_up", "NUMPADPLUS", K::fromString("PLUS"));
    bind("volume_down", "NUMPADMINUS", K::fromString("MINUS"));
    bind("debug_1", "SEVEN", NONE);
    bind("debug_2", "EIGHT", NONE);
    return map;
}

rt::MapRef ClientPrefs::defaultGameplaySettings() {
    auto map = rt::Value::map().asMap();
    // The type of each default decides what a save may put in its place. A Float such as 1.0 also
    // takes a saved Int 2, stored as 2.0, while the other kinds need an exact type match, so
    // writing 1 here would make a saved 1.5 be rejected.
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

// Only the statics change: the engine's frame rates, the counter's visibility and the volume keys
// stay as last applied. Lists and maps are replaced, not cleared, so a handle taken earlier still
// points to the old object.
void ClientPrefs::reset() {
    downScroll = false;
    middleScroll = false;
    opponentStrums = true;
    showFPS = true;
    flashing = true;
    globalAntialiasing = true;
    noteSplashes = true;
    lowQuality = false;
    shaders = true;
    framerate = 60;
    cursing = true;
    violence = true;
    camZooms = true;
    hideHud = false;
    noteOffset = 0;
    arrowHSV = defaultArrowHSV();
    ghostTapping = true;
    timeBarType = "Time Left";
    scoreZoom = true;
    noReset = false;
    healthBarAlpha = 1.0;
    controllerMode = false;
    hitsoundVolume = 0.0;
    pauseMusic = "Tea Time";
    checkForUpdates = true;
    comboStacking = true;
    gameplaySettings = defaultGameplaySettings();
    comboOffset = intList({0, 0, 0, 0});
    ratingOffset = 0;
    sickWindow = 45;
    goodWindow = 90;
    badWindow = 135;
    safeFrames = 10.0;
    keyBinds = defaultKeyBinds();
    defaultKeys = nullptr;
}

// [SECTION] Operations

void ClientPrefs::loadDefaultKeys() {
    // A deep copy: the controls menu resets to these lists, so no later change of keyBinds (a
    // list replaced or edited in place) may reach them.
    defaultKeys = rt::Value::map().asMap();
    // With no bindings the snapshot is an empty map, not null.
    if (!keyBinds) return;
    for (const auto& [action, keys] : *keyBinds) {
        auto copy = rt::Value::array().asArray();
        // Copying the elements is deep enough because the entries are plain key codes; an entry
        // that is not a list becomes an empty one.
        if (keys.isArray()) *copy = *keys.asArray();
        defaultKeys->set(action, rt::Value(copy));
    }
}

rt::Value ClientPrefs::getGameplaySetting(std::string_view name, const rt::Value& defaultValue) {
    // The lookup tests for the key, not for a useful value, so a stored null is returned as null
    // and the default is not used.
    if (gameplaySettings)
        if (const rt::Value* v = gameplaySettings->find(name)) return *v;
    return defaultValue;
}

// Keeps order and duplicates and drops only empty slots: the default "reset" binding of R and NONE
// comes out as a list holding just R.
std::vector<int> ClientPrefs::copyKey(const std::vector<int>& keys) {
    std::vector<int> out;
    for (int k : keys)
        if (k != flixel::FlxKey::NONE) out.push_back(k);
    return out;
}

// An empty result and an empty list differ: the first means there is no usable entry, the second
// an entry without keys.
std::optional<std::vector<int>> ClientPrefs::keyBindOf(std::string_view action) {
    const rt::Value* v = keyBinds ? keyBinds->find(action) : nullptr;
    if (!v || !v->isArray()) return std::nullopt;
    std::vector<int> keys;
    // A non-number becomes NONE instead of being skipped, so the other codes keep their slot
    // positions.
    for (const auto& k : *v->asArray()) keys.push_back(k.isNumber() ? rt::toInt(k) : flixel::FlxKey::NONE);
    return keys;
}

// Going from 60 to 120, 120 > 60 is true and the update rate rises first; going from 120 to 60 it
// is false and the draw rate drops first. Equal rates give false, where either order does no harm.
bool ClientPrefs::setsUpdateRateFirst(std::int32_t fps, std::int32_t drawRate) { return fps > drawRate; }

#include "runtime/reflect/ClassBuilder.h"

void ClientPrefs::reflect(rt::ClassBuilder<ClientPrefs>& c) {
    // Fields are registered by address, so access by name reaches the live static, including a
    // list or map that was replaced later.
    c.staticField("downScroll", &downScroll)
        .staticField("middleScroll", &middleScroll)
        .staticField("opponentStrums", &opponentStrums)
        .staticField("showFPS", &showFPS)
        .staticField("flashing", &flashing)
        .staticField("globalAntialiasing", &globalAntialiasing)
        .staticField("noteSplashes", &noteSplashes)
        .staticField("lowQuality", &lowQuality)
        .staticField("shaders", &shaders)
        .staticField("framerate", &framerate)
        .staticField("cursing", &cursing)
        .staticField("violence", &violence)
        .staticField("camZooms", &camZooms)
        .staticField("hideHud", &hideHud)
        .staticField("noteOffset", &noteOffset)
        .staticField("arrowHSV", &arrowHSV)
        .staticField("ghostTapping", &ghostTapping)
        .staticField("timeBarType", &timeBarType)
        .staticField("scoreZoom", &scoreZoom)
        .staticField("noReset", &noReset)
        .staticField("healthBarAlpha", &healthBarAlpha)
        .staticField("controllerMode", &controllerMode)
        .staticField("hitsoundVolume", &hitsoundVolume)
        .staticField("pauseMusic", &pauseMusic)
        .staticField("checkForUpdates", &checkForUpdates)
        .staticField("comboStacking", &comboStacking)
        .staticField("gameplaySettings", &gameplaySettings)
        .staticField("comboOffset", &comboOffset)
        .staticField("ratingOffset", &ratingOffset)
        .staticField("sickWindow", &sickWindow)
        .staticField("goodWindow", &goodWindow)
        .staticField("badWindow", &badWindow)
        .staticField("safeFrames", &safeFrames)
        .staticField("keyBinds", &keyBinds)
        .staticField("defaultKeys", &defaultKeys)
        .staticMethod("loadDefaultKeys", &loadDefaultKeys)
        .staticMethod("saveSettings", &saveSettings)
        .staticMethod("loadPrefs", &loadPrefs)
        .staticMethod("getGameplaySetting", [](const std::string& name, const rt::Value& def) {
            // The wrapper takes an owned string for the name, and the registered default lets a
            // caller by name omit the second argument and get null for an unknown modifier.
            return getGameplaySetting(name, def);
        }, rt::defaults(rt::Value()))
        .staticMethod("reloadControls", &reloadControls)
        .staticMethod("copyKey", &copyKey);
}
