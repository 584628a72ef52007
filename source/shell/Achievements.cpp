#include "source/shell/Achievements.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/Paths.h"

rt::ArrayRef Achievements::achievementsStuff = rt::Value::array().asArray();
rt::MapRef Achievements::achievementsMap = rt::Value::map().asMap();
std::int32_t Achievements::henchmenDeath = 0;

void Achievements::reset() {
    achievementsStuff = rt::Value::array().asArray();
    achievementsMap = rt::Value::map().asMap();
    henchmenDeath = 0;
}

void Achievements::unlockAchievement(std::string_view tag) {
    if (!achievementsMap) achievementsMap = rt::Value::map().asMap();
    achievementsMap->set(tag, rt::Value(true));
    if (auto sound = Paths::sound("confirmMenu"); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), 0.7);
}

bool Achievements::isAchievementUnlocked(std::string_view tag) {
    if (!achievementsMap || !achievementsMap->has(tag)) return false;
    const rt::Value v = achievementsMap->get(tag);
    return v.isBool() && v.asBool();
}

std::int32_t Achievements::getAchievementIndex(std::string_view tag) {
    if (!achievementsStuff) return -1;
    for (std::size_t i = 0; i < achievementsStuff->size(); ++i) {
        const rt::Value& row = (*achievementsStuff)[i];
        if (!row.isArray() || row.asArray()->size() < 3) continue;
        if ((*row.asArray())[2].toString() == tag) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void Achievements::loadAchievements() {
    auto& save = flixel::FlxG::save;
    if (!save || !save->data) return;
    const rt::Value map = save->data->get("achievementsMap");
    if (map.isMap()) {
        achievementsMap = map.asMap();
    } else if (!map.isNull()) {
        RT_LOG("AWARDS: saved 'achievementsMap' is not a map; the awards in memory are kept");
    }
    const rt::Value count = save->data->get("henchmenDeath");
    if (henchmenDeath == 0 && !count.isNull()) {
        if (count.isInt()) henchmenDeath = count.asInt();
        else if (count.isFloat() && std::isfinite(count.asFloat())) henchmenDeath = rt::floatToInt(count.asFloat());
        else if (count.isBool()) henchmenDeath = count.asBool() ? 1 : 0;
        else henchmenDeath = 0;
    }
}

#include "runtime/reflect/ClassBuilder.h"

void Achievements::reflect(rt::ClassBuilder<Achievements>& c) {
    c.staticField("achievementsStuff", &Achievements::achievementsStuff)
        .staticField("achievementsMap", &Achievements::achievementsMap)
        .staticField("henchmenDeath", &Achievements::henchmenDeath)
        .staticMethod("unlockAchievement", [](const std::string& tag) { unlockAchievement(tag); })
        .staticMethod("isAchievementUnlocked", [](const std::string& tag) { return isAchievementUnlocked(tag); })
        .staticMethod("getAchievementIndex", [](const std::string& tag) { return getAchievementIndex(tag); })
        .staticMethod("loadAchievements", &Achievements::loadAchievements);
}
