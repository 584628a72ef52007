// Fuzz target for loading saved settings and scores: the input is the JSON text of a save slot,
// used both as the main slot's data and as the "controls_v2" slot. Whatever it holds, every
// setting keeps its kind and shape afterwards (the lane colours four lists of three Ints, the
// combo offset four Ints, every key binding a list of Ints with all built-in actions present, the
// built-in modifiers their kinds, a positive frame rate), the player's keys bind, and the score
// tables hold only numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Highscore.h"
#include "source/input/PlayerSettings.h"

namespace {

void quiet(std::string_view, void*) {}

void check(bool ok) {
    if (!ok) std::abort();
}

bool intList(const rt::Value& v, std::size_t count) {
    if (!v.isArray() || (count && v.asArray()->size() != count)) return false;
    for (const auto& item : *v.asArray())
        if (!item.isInt()) return false;
    return true;
}

// A scratch save root, made once per process.
std::filesystem::path prepare() {
    static std::filesystem::path root;
    if (!root.empty()) return root;
    root = std::filesystem::temp_directory_path() / ("veldor-fuzz-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "c" / "f");
    flixel::FlxSave::setStorage(root.string(), "c", "f");
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    });
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink(&quiet, nullptr);
    auto root = prepare();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::fs::writeAtomic((root / "c" / "f" / "controls_v2.json").string(), text);

    ClientPrefs::reset();
    Highscore::reset();
    PlayerSettings::reset();
    PlayerSettings::init();
    auto parsed = rt::json::parse(text);
    flixel::FlxG::save->data = parsed.ok() && parsed.value().isMap() ? parsed.value().asMap() : nullptr;
    ClientPrefs::loadPrefs();
    Highscore::load();

    check(ClientPrefs::arrowHSV && ClientPrefs::arrowHSV->size() == 4);
    for (const auto& lane : *ClientPrefs::arrowHSV) check(intList(lane, 3));
    check(intList(rt::Value(ClientPrefs::comboOffset), 4));
    check(ClientPrefs::framerate >= 1);
    const auto builtInKeys = ClientPrefs::defaultKeyBinds();
    for (const auto& [action, keys] : *builtInKeys) check(ClientPrefs::keyBinds->has(action));
    for (const auto& [action, keys] : *ClientPrefs::keyBinds) check(intList(keys, 2));
    const auto builtInModifiers = ClientPrefs::defaultGameplaySettings();
    for (const auto& [name, value] : *builtInModifiers)
        check(ClientPrefs::gameplaySettings->get(name).type() == value.type());
    check(PlayerSettings::player1->controls->keyboardScheme == KeyboardScheme::solo());
    for (const auto& table : {Highscore::weekScores, Highscore::songScores})
        for (const auto& [key, value] : *table) check(value.isInt());
    for (const auto& [key, value] : *Highscore::songRating) check(value.isFloat());
    flixel::FlxG::save->data = nullptr;
    // A slot text that does not parse is set aside as .bad, .bad2, ...: keep the folder small.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "c" / "f", ec))
        if (entry.path().filename().string().starts_with("controls_v2.json.bad")) std::filesystem::remove(entry.path(), ec);
    return 0;
}
