/*
 * Keeps the award list, the unlocked tags and a death counter in static fields shared by the
 * functions below and exposed to scripts through reflection. Unlocking marks a tag in the map in
 * memory and plays a sound; it does not write the save itself. Loading replaces that map with the
 * saved one, so it belongs before the first unlock of a session. The tag ties everything together:
 * it is the map key, the third entry of each award row and the value searched for when an index is
 * wanted.
 */
#include "source/shell/Achievements.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/Paths.h"

namespace {
// The game's awards: one row per tag that the gameplay screen and the main menu give, in the
// order the awards screen lists them. Each tag's icon is "images/achievements/<tag>.png".
struct AwardRow {
    // The field order matters twice: the table below fills rows by position, and builtInRows
    // copies them in the same order.
    const char* name;
    const char* description;
    const char* tag;
    bool hidden;
};
// Row order is what getAchievementIndex reports, counting from 0, so inserting a row shifts the
// later indices. Unlocks are keyed by tag instead: rows can move without losing progress, but a
// renamed tag no longer matches an unlock saved under the old one.
constexpr AwardRow kAwards[] = {
    {"Weekend Warm-Up", "Open the game on a Friday evening.", "tunekonight_play", false},
    {"Rooftop Flawless", "Finish Rooftop Rivals on Hard without a single miss.", "week1_nomiss", false},
    {"Lantern Flawless", "Finish Lantern House on Hard without a single miss.", "week2_nomiss", false},
    {"Circuit Flawless", "Finish Neon Circuit on Hard without a single miss.", "week3_nomiss", false},
    {"Cruise Flawless", "Finish Sunset Cruise on Hard without a single miss.", "week4_nomiss", false},
    {"Market Flawless", "Finish Winter Market on Hard without a single miss.", "week5_nomiss", false},
    {"Recess Flawless", "Finish Pixel Recess on Hard without a single miss.", "week6_nomiss", false},
    {"Parade Flawless", "Finish Desert Parade on Hard without a single miss.", "week7_nomiss", false},
    {"Off the Beat", "Finish a song with an accuracy below 20%.", "ur_bad", false},
    {"Every Note Counts", "Finish a song with an accuracy of 100%.", "ur_good", false},
    {"Never Stand Still", "Finish a song without ever standing idle.", "hype", false},
    {"Two Fingers Will Do", "Finish a song pressing no more than two lanes.", "two_keys", false},
    {"Low Power Mode", "Finish a song with shaders, smoothing and detail all turned down.", "toastie", false},
    {"Test Pilot", "Finish the test song.", "debugger", true},
    {"Long Note Hero", "Keep singing for ten seconds without a break.", "oversinging", false},
    {"Traffic Hazard", "See the roadside dancers knocked down a hundred times.", "roadkill_enthusiast", false},
};

// Builds new arrays on each call, so rows changed by a script do not survive reset(). Each row is
// name, description, tag, hidden at positions 0 to 3, and getAchievementIndex depends on the tag
// being at 2.
rt::ArrayRef builtInRows() {
    auto rows = rt::Value::array().asArray();
    for (const AwardRow& a : kAwards)
        rows->push_back(rt::Value::array({rt::Value(a.name), rt::Value(a.description), rt::Value(a.tag), rt::Value(a.hidden)}));
    return rows;
}
}  // namespace

// The award table is constexpr and therefore ready before this initialiser runs.
rt::ArrayRef Achievements::achievementsStuff = builtInRows();
rt::MapRef Achievements::achievementsMap = rt::Value::map().asMap();
std::int32_t Achievements::henchmenDeath = 0;

// Returns all three fields to their starting values in memory; the save is not touched.
void Achievements::reset() {
    achievementsStuff = builtInRows();
    achievementsMap = rt::Value::map().asMap();
    henchmenDeath = 0;
}

void Achievements::unlockAchievement(std::string_view tag) {
    // The field can be replaced from outside through reflection, so a null map is renewed here
    // instead of being assumed away.
    if (!achievementsMap) achievementsMap = rt::Value::map().asMap();
    achievementsMap->set(tag, rt::Value(true));
    // The award is recorded before this point, so a missing sound file or sound system costs only
    // the sound. Unlocking the same tag again leaves the map as it was but plays the sound again.
    if (auto sound = Paths::sound("confirmMenu"); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), 0.7);
}

bool Achievements::isAchievementUnlocked(std::string_view tag) {
    if (!achievementsMap || !achievementsMap->has(tag)) return false;
    const rt::Value v = achievementsMap->get(tag);
    // Only a real boolean true counts; a number such as 1 stored under the tag reads as locked.
    return v.isBool() && v.asBool();
}

// Gives the row position, for example 1 for "week1_nomiss" and 13 for "debugger", or -1 for an
// unknown tag or a null list. The first match wins if a tag appears twice.
std::int32_t Achievements::getAchievementIndex(std::string_view tag) {
    if (!achievementsStuff) return -1;
    for (std::size_t i = 0; i < achievementsStuff->size(); ++i) {
        const rt::Value& row = (*achievementsStuff)[i];
        // Scripts can alter the list, so entries that are not arrays or are too short to hold a
        // tag are skipped. They still count towards the index.
        if (!row.isArray() || row.asArray()->size() < 3) continue;
        if ((*row.asArray())[2].toString() == tag) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void Achievements::loadAchievements() {
    auto& save = flixel::FlxG::save;
    if (!save || !save->data) return;
    const rt::Value map = save->data->get("achievementsMap");
    // The saved map takes the place of the one in memory and is not merged with it. Without a
    // saved map the one in memory stays.
    if (map.isMap()) {
        achievementsMap = map.asMap();
    } else if (!map.isNull()) {
        RT_LOG("AWARDS: saved 'achievementsMap' is not a map; the awards in memory are kept");
    }
    const rt::Value count = save->data->get("henchmenDeath");
    // The saved count is taken only while the counter is 0, so loading again does not undo
    // progress: with 5 in memory and 3 saved, it stays 5.
    if (henchmenDeath == 0 && !count.isNull()) {
        // Accepts the number forms a save may hold: 7 and 7.0 both give 7, and true gives 1. A NaN
        // or infinite value matches none of the branches and ends as 0.
        if (count.isInt()) henchmenDeath = count.asInt();
        else if (count.isFloat() && std::isfinite(count.asFloat())) henchmenDeath = rt::floatToInt(count.asFloat());
        else if (count.isBool()) henchmenDeath = count.asBool() ? 1 : 0;
        else henchmenDeath = 0;
    }
}

#include "runtime/reflect/ClassBuilder.h"

// The lambdas take std::string and pass it on as the string_view the real functions expect. The
// view is used only during the call, while the string is still alive.
void Achievements::reflect(rt::ClassBuilder<Achievements>& c) {
    c.staticField("achievementsStuff", &Achievements::achievementsStuff)
        .staticField("achievementsMap", &Achievements::achievementsMap)
        .staticField("henchmenDeath", &Achievements::henchmenDeath)
        .staticMethod("unlockAchievement", [](const std::string& tag) { unlockAchievement(tag); })
        .staticMethod("isAchievementUnlocked", [](const std::string& tag) { return isAchievementUnlocked(tag); })
        .staticMethod("getAchievementIndex", [](const std::string& tag) { return getAchievementIndex(tag); })
        .staticMethod("loadAchievements", &Achievements::loadAchievements);
}
