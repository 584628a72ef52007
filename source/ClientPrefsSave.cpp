// ClientPrefs: saving and loading the settings and the key bindings, and applying the bindings.
// Loaded values are checked for type and shape before they replace a setting: a value of the
// wrong kind (a text where a number belongs, a list of the wrong length) keeps the setting as
// it was and logs one line, so a damaged or hand-edited save never reaches a later screen.
#include <cmath>
#include <memory>
#include <variant>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/Achievements.h"
#include "source/ClientPrefs.h"
#include "source/Main.h"
#include "source/PlayerSettings.h"
#include "source/TitleState.h"

namespace {
using Target = std::variant<bool*, std::int32_t*, double*, std::string*, rt::ArrayRef*, rt::MapRef*>;

// The settings saveSettings writes, in its order (the award keys go between comboOffset and
// ratingOffset; see saveSettings).
struct Saved {
    std::string_view key;
    Target target;
};

const std::vector<Saved>& savedBeforeAwards() {
    using C = ClientPrefs;
    static const std::vector<Saved> list = {
        {"downScroll", &C::downScroll}, {"middleScroll", &C::middleScroll}, {"opponentStrums", &C::opponentStrums},
        {"showFPS", &C::showFPS}, {"flashing", &C::flashing}, {"globalAntialiasing", &C::globalAntialiasing},
        {"noteSplashes", &C::noteSplashes}, {"lowQuality", &C::lowQuality}, {"shaders", &C::shaders},
        {"framerate", &C::framerate}, {"camZooms", &C::camZooms}, {"noteOffset", &C::noteOffset},
        {"hideHud", &C::hideHud}, {"arrowHSV", &C::arrowHSV}, {"ghostTapping", &C::ghostTapping},
        {"timeBarType", &C::timeBarType}, {"scoreZoom", &C::scoreZoom}, {"noReset", &C::noReset},
        {"healthBarAlpha", &C::healthBarAlpha}, {"comboOffset", &C::comboOffset},
    };
    return list;
}

const std::vector<Saved>& savedAfterAwards() {
    using C = ClientPrefs;
    static const std::vector<Saved> list = {
        {"ratingOffset", &C::ratingOffset}, {"sickWindow", &C::sickWindow}, {"goodWindow", &C::goodWindow},
        {"badWindow", &C::badWindow}, {"safeFrames", &C::safeFrames}, {"gameplaySettings", &C::gameplaySettings},
        {"controllerMode", &C::controllerMode}, {"hitsoundVolume", &C::hitsoundVolume},
        {"pauseMusic", &C::pauseMusic}, {"checkForUpdates", &C::checkForUpdates},
        {"comboStacking", &C::comboStacking},
    };
    return list;
}

rt::Value valueOf(const Target& t) {
    return std::visit([](auto* p) { return rt::toValue(*p); }, t);
}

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
    if (!slot->bind("controls_v2", ClientPrefs::kControlsSavePath)) return nullptr;
    return slot;
}
}  // namespace

void ClientPrefs::saveSettings() {
    auto& save = flixel::FlxG::save;
    if (save && save->data) {
        for (const auto& s : savedBeforeAwards()) save->data->set(s.key, valueOf(s.target));
        // The award registry's unlocked map and counter; Achievements.loadAchievements reads them.
        save->data->set("achievementsMap", rt::Value(Achievements::achievementsMap));
        save->data->set("henchmenDeath", rt::Value(Achievements::henchmenDeath));
        for (const auto& s : savedAfterAwards()) save->data->set(s.key, valueOf(s.target));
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
    in.load("downScroll", downScroll);
    in.load("middleScroll", middleScroll);
    in.load("opponentStrums", opponentStrums);
    if (in.load("showFPS", showFPS)) applyShowFPS(showFPS);
    in.load("flashing", flashing);
    in.load("globalAntialiasing", globalAntialiasing);
    in.load("noteSplashes", noteSplashes);
    in.load("lowQuality", lowQuality);
    in.load("shaders", shaders);
    std::int32_t fps = framerate;
    if (in.load("framerate", fps)) {
        if (fps < 1) {
            rejected("framerate", rt::Value(fps), "a positive number");
        } else {
            framerate = fps;
            applyFramerate(framerate);
        }
    }
    in.load("camZooms", camZooms);
    in.load("hideHud", hideHud);
    in.load("noteOffset", noteOffset);
    in.loadLanes("arrowHSV", arrowHSV);
    in.load("ghostTapping", ghostTapping);
    in.load("timeBarType", timeBarType);
    in.load("scoreZoom", scoreZoom);
    in.load("noReset", noReset);
    in.load("healthBarAlpha", healthBarAlpha);
    in.loadList("comboOffset", comboOffset, 4);
    in.load("ratingOffset", ratingOffset);
    in.load("sickWindow", sickWindow);
    in.load("goodWindow", goodWindow);
    in.load("badWindow", badWindow);
    in.load("safeFrames", safeFrames);
    in.load("controllerMode", controllerMode);
    in.load("hitsoundVolume", hitsoundVolume);
    in.load("pauseMusic", pauseMusic);
    mergeGameplaySettings(in.get("gameplaySettings"));

    // The engine's own keys, written by its volume keys.
    double volume = 1;
    bool mute = false;
    if (in.load("volume", volume) && FlxG::sound) FlxG::sound->setVolume(volume);
    if (in.load("mute", mute) && FlxG::sound) FlxG::sound->setMuted(mute);

    in.load("checkForUpdates", checkForUpdates);
    in.load("comboStacking", comboStacking);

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
