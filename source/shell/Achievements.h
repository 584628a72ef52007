// Achievements: the award registry, statics only: the award rows (name, description, save
// tag, hidden flag), the unlocked map by save tag, and the one progress counter. The settings
// save writes the map and the counter into the main save slot; loadAchievements reads them back.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

class Achievements {
    RT_STATIC_CLASS(Achievements, "Achievements")

    // Rows [display name, description, save tag, hidden]: one per award the game gives.
    static rt::ArrayRef achievementsStuff;
    // Save tag → unlocked (an award counts only with the value true).
    static rt::MapRef achievementsMap;
    // Raised by the gameplay screen.
    static std::int32_t henchmenDeath;

    // Marks [tag] unlocked and plays the confirm sound; the next settings save stores it.
    static void unlockAchievement(std::string_view tag);
    static bool isAchievementUnlocked(std::string_view tag);
    // The first row whose save tag (column 2, as text) is [tag]; -1 when none.
    static std::int32_t getAchievementIndex(std::string_view tag);
    // The saved map replaces the one in memory; the saved counter is taken only while the
    // counter is still 0. A saved map that is not a map keeps the one in memory.
    static void loadAchievements();

    // The built-in rows, an empty map, counter 0 (tests).
    static void reset();
};
