// ClientPrefs: saving and loading the settings and the key bindings, and applying the bindings.
// Loaded values are checked for type and shape before they replace a setting: a value of the
// wrong kind (a text where a number belongs, a list of the wrong length) keeps the setting as
// it was and logs one line, so a damaged or hand-edited save never reaches a later screen.
#include <cmath>
#include <memory>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/GameSaveSlots.h"
#include "source/shell/Achievements.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Main.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/TitleState.h"

namespace {
void rejected(std::string_view key, const rt::Value& v, std::string_view expected) {
    RT_LOG("SETTINGS: saved '{}' is {} where {} belongs; the setting keeps its value", key, v.toString(), expected);
}

// A whole number from an Int or a finite Float (truncated toward zero).
std::optional<std::int32_t> wholeOf(const rt::Value& v) {
    if (v.isInt()) return v.asInt();
    if (v.isFloat() && std::isfinite(v.asFloat())) return rt::floatToInt(v.asFloat());
    return std::nullopt;
}

// A new list of exactly [count] whole numbers from [v]; nullopt for any other shape.
std::optional<rt::ArrayRef> wholeList(const rt::Value& v, std::size_t count) {
    if (!v.isArray() || v.asArray()->size() != count) return std::nullopt;
    auto out = rt::Value::array().asArray();
    for (const auto& item : *v.asArray()) {
        auto n = wholeOf(item);
        if (!n) return std::nullopt;
        out->push_back(rt::Value(*n));
    }
    return out;
}

// Reading one key of a save's data: null or absent leaves [field] alone; a value of the
// field's kind replaces it (true); anything else is logged and left.
class Loader {
public:
    explicit Loader(rt::MapRef data) : data_(std::move(data)) {}

    rt::Value get(std::string_view key) const { return data_ ? data_->get(key) : rt::Value(); }

    bool load(std::string_view key, bool& field) const {
        rt::Value v = get(key);
        if (v.isNull()) return false;
        if (!v.isBool()) {
            rejected(key, v, "a Bool");
            return false;
        }
        field = v.asBool();
        return true;
    }
    bool load(std::string_view key, std::int32_t& field) const {
        rt::Value v = get(key);
        if (v.isNull()) return false;
        auto n = wholeOf(v);
        if (!n) {
            rejected(key, v, "a number");
            return false;
        }
        field = *n;
        return true;
    }
    bool load(std::string_view key, double& field) const {
        rt::Value v = get(key);
        if (v.isNull()) return false;
        if (!v.isNumber() || !std::isfinite(v.toFloat())) {
            rejected(key, v, "a number");
            return false;
        }
        field = v.toFloat();
        return true;
    }
    bool load(std::string_view key, std::string& field) const {
        rt::Value v = get(key);
        if (v.isNull()) return false;
        if (!v.isString()) {
            rejected(key, v, "a text");
            return false;
        }
        field = v.asString();
        return true;
    }
    // A list of [count] whole numbers.
    bool loadList(std::string_view key, rt::ArrayRef& field, std::size_t count) const {
        rt::Value v = get(key);
        if (v.isNull()) return false;
        auto list = wholeList(v, count);
        if (!list) {
            rejected(key, v, "a list of " + std::to_string(count) + " numbers");
            return false;
        }
        field = *list;
        return true;
    }
    // Four lists of three whole numbers (one per lane).
    bool loadLanes(std::string_view key, rt::ArrayRef& field) const {
        rt::Value v = get(key);
        if (v.isNull()) return false;
        auto lanes = rt::Value::array().asArray();
        if (v.isArray() && v.asArray()->size() == 4)
            for (const auto& lane : *v.asArray())
                if (auto list = wholeList(lane, 3)) lanes->push_back(rt::Value(*list));
        if (lanes->size() != 4) {
            rejected(key, v, "four lists of three numbers");
            return false;
        }
        field = lanes;
        return true;
    }

private:
    rt::MapRef data_;
};

// Merges a saved modifier map into gameplaySettings: a built-in modifier takes a saved value
// of its own kind only; a modifier the game does not know is taken as it is.
void mergeGameplaySettings(const rt::Value& saved) {
    if (saved.isNull()) return;
    if (!saved.isMap()) return rejected("gameplaySettings", saved, "a map");
    auto builtIn = ClientPrefs::defaultGameplaySettings();
    if (!ClientPrefs::gameplaySettings) ClientPrefs::gameplaySettings = ClientPrefs::defaultGameplaySettings();
    for (const auto& [key, value] : *saved.asMap()) {
        const rt::Value* def = builtIn->find(key);
        if (!def || value.isNull()) {
            ClientPrefs::gameplaySettings->set(key, value);
        } else if (def->isFloat() && value.isNumber()) {
            ClientPrefs::gameplaySettings->set(key, rt::Value(value.toFloat()));
        } else if (def->type() == value.type()) {
            ClientPrefs::gameplaySettings->set(key, value);
        } else {
            RT_LOG("SETTINGS: saved modifier '{}' is {}; it keeps its value", key, value.toString());
        }
    }
}

// Merges a saved binding map into keyBinds; only lists of two key codes are taken.
bool mergeKeyBinds(const rt::Value& saved) {
    if (!saved.isMap()) {
        rejected("customControls", saved, "a map");
        return false;
    }
    if (!ClientPrefs::keyBinds) ClientPrefs::keyBinds = ClientPrefs::defaultKeyBinds();
    for (const auto& [action, keys] : *saved.asMap()) {
        if (auto list = wholeList(keys, 2))
            ClientPrefs::keyBinds->set(action, rt::Value(*list));
        else
            RT_LOG("SETTINGS: saved key binding '{}' is {}, not two key codes; it keeps its keys", action,
                   keys.toString());
    }
    return true;
}

void applyFramerate(std::int32_t fps) {
    using flixel::FlxG;
    if (ClientPrefs::setsUpdateRateFirst(fps, FlxG::getDrawFramerate())) {
        FlxG::setUpdateFramerate(fps);
        FlxG::setDrawFramerate(fps);
    } else {
        FlxG::setDrawFramerate(fps);
        FlxG::setUpdateFramerate(fps);
    }
}

// The frame-rate counter's visibility.
void applyShowFPS(bool visible) {
    // Before start-up makes the counter there is nothing to hide; setupGame applies the setting then.
    if (Main::fpsVar) Main::fpsVar->visible = visible;
}

std::shared_ptr<flixel::FlxSave> bindControlsSlot() {
    auto slot = std::make_shared<flixel::FlxSave>();
    if (!slot->bind(gamesaveslots::kControls.name, gamesaveslots::kControls.path)) return nullptr;
    return slot;
}

// [SECTION] The ways a setting is kept (CLIENT_PREFS_SETTINGS)
template <class T>
void savePlain(const rt::MapRef& data, std::string_view key, const T& field) {
    data->set(key, rt::toValue(field));
}
template <class T>
void saveUnsaved(const rt::MapRef&, std::string_view, const T&) {}
#define CLIENT_PREFS_SAVED_AS_PLAIN(way)                                                  \
    template <class T>                                                                \
    void save##way(const rt::MapRef& data, std::string_view key, const T& field) {    \
        savePlain(data, key, field);                                                  \
    }
CLIENT_PREFS_SAVED_AS_PLAIN(ShowFPS)
CLIENT_PREFS_SAVED_AS_PLAIN(Framerate)
CLIENT_PREFS_SAVED_AS_PLAIN(Lanes)
CLIENT_PREFS_SAVED_AS_PLAIN(List4)
CLIENT_PREFS_SAVED_AS_PLAIN(Modifiers)
#undef CLIENT_PREFS_SAVED_AS_PLAIN

template <class T>
void loadPlain(const Loader& in, std::string_view key, T& field) {
    in.load(key, field);
}
template <class T>
void loadUnsaved(const Loader&, std::string_view, T&) {}
void loadShowFPS(const Loader& in, std::string_view key, bool& field) {
    if (in.load(key, field)) applyShowFPS(field);
}
void loadFramerate(const Loader& in, std::string_view key, std::int32_t& field) {
    std::int32_t fps = field;
    if (!in.load(key, fps)) return;
    if (fps < 1) {
        rejected(key, rt::Value(fps), "a positive number");
    } else {
        field = fps;
        applyFramerate(field);
    }
}
void loadLanes(const Loader& in, std::string_view key, rt::ArrayRef& field) { in.loadLanes(key, field); }
void loadList4(const Loader& in, std::string_view key, rt::ArrayRef& field) { in.loadList(key, field, 4); }
void loadModifiers(const Loader& in, std::string_view key, rt::MapRef&) { mergeGameplaySettings(in.get(key)); }
}  // namespace

void ClientPrefs::saveSettings() {
    auto& save = flixel::FlxG::save;
    if (save && save->data) {
        // Each key at its place: the settings, and the award registry's unlocked map and counter
        // (Achievements.loadAchievements reads them).
        for (int at = 1; at <= kLastSavePlace; ++at) {
            if (at == kAwardsSavePlace) save->data->set("achievementsMap", rt::Value(Achievements::achievementsMap));
            if (at == kAwardsSavePlace + 1) save->data->set("henchmenDeath", rt::Value(Achievements::henchmenDeath));
#define CLIENT_PREFS_SAVE(Type, name, builtIn, way, place) \
    if (place == at) save##way(save->data, #name, name);
            CLIENT_PREFS_SETTINGS(CLIENT_PREFS_SAVE)
#undef CLIENT_PREFS_SAVE
        }
        save->flush();
    } else {
        RT_LOG("SETTINGS: the main save slot is not bound; settings not saved");
    }
    if (auto slot = bindControlsSlot()) {
        slot->data->set("customControls", rt::Value(keyBinds));
        slot->flush();
        slot->destroy();
    }
}

void ClientPrefs::loadPrefs() {
    using flixel::FlxG;
    Loader in(FlxG::save ? FlxG::save->data : nullptr);
    // Each key by its name, in the order of the places; a save written in any order reads alike.
    for (int at = 1; at <= kLastSavePlace; ++at) {
#define CLIENT_PREFS_LOAD(Type, name, builtIn, way, place) \
    if (place == at) load##way(in, #name, name);
        CLIENT_PREFS_SETTINGS(CLIENT_PREFS_LOAD)
#undef CLIENT_PREFS_LOAD
    }

    // The engine's own keys, written by its volume keys.
    double volume = 1;
    bool mute = false;
    if (in.load("volume", volume) && FlxG::sound) FlxG::sound->setVolume(volume);
    if (in.load("mute", mute) && FlxG::sound) FlxG::sound->setMuted(mute);

    auto slot = bindControlsSlot();
    if (!slot) return;
    rt::Value saved = slot->data ? slot->data->get("customControls") : rt::Value();
    slot->destroy();
    if (saved.isNull()) return;  // first run: the controls keep the bindings they were made with
    if (mergeKeyBinds(saved)) reloadControls();
}

void ClientPrefs::reloadControls() {
    if (PlayerSettings::player1 && PlayerSettings::player1->controls)
        PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::solo(), true);
    auto listOf = [](std::string_view action) { return copyKey(keyBindOf(action).value_or(std::vector<int>{})); };
    TitleState::muteKeys = listOf("volume_mute");
    TitleState::volumeDownKeys = listOf("volume_down");
    TitleState::volumeUpKeys = listOf("volume_up");
    if (auto& sound = flixel::FlxG::sound) {
        sound->muteKeys = TitleState::muteKeys;
        sound->volumeDownKeys = TitleState::volumeDownKeys;
        sound->volumeUpKeys = TitleState::volumeUpKeys;
    }
}
