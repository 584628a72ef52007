/*
 * Checks the award table, the map of unlocked awards and the death counter, which are static state
 * shared by the whole program. Lookups go by tag through the table, while unlocking writes to the
 * map alone. The saving test sends the map and counter through the settings save and back, then
 * feeds in values of other kinds. The last test reaches the same class through reflection by name.
 */
#include "source/shell/Achievements.h"

#include <gtest/gtest.h>

#include "platform/flixel/util/FlxSave.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/MenuFixture.h"

namespace {

class AchievementsTest : public testsupport::MenuFixture {
protected:
    // Builds a table row in the order the lookups rely on: name, description, tag, hidden flag.
    static rt::Value row(const char* name, const char* desc, const char* tag, bool hidden = false) {
        return rt::Value::array({rt::Value(name), rt::Value(desc), rt::Value(tag), rt::Value(hidden)});
    }
};

TEST_F(AchievementsTest, LookUpAndUnlockByTag) {
    Achievements::achievementsStuff->clear();
    Achievements::achievementsStuff->push_back(row("Night Owl", "Play late", "owl"));
    Achievements::achievementsStuff->push_back(row("Second", "Again", "owl"));  // the first row wins
    // A tag can be in the map without having a row: "off" is stored as false, so it counts as
    // locked and its index is -1.
    Achievements::achievementsMap->set("off", rt::Value(false));
    struct Case {
        const char* tag;
        bool unlocked;
        int index;
    } cases[] = {{"owl", false, 0}, {"off", false, -1}, {"nowhere", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(Achievements::isAchievementUnlocked(c.tag), c.unlocked);
        EXPECT_EQ(Achievements::getAchievementIndex(c.tag), c.index);
    }
    Achievements::unlockAchievement("owl");
    Achievements::unlockAchievement("owl");
    EXPECT_TRUE(Achievements::isAchievementUnlocked("owl"));
    // Unlocking twice stores one entry, so the two keys are "off" and "owl".
    EXPECT_EQ(Achievements::achievementsMap->keys().size(), 2u);
}

// The settings save stores the map and the counter; loading replaces the map but takes the
// counter only while it is still 0.
TEST_F(AchievementsTest, SavedWithTheSettingsAndLoadedBack) {
    Achievements::achievementsMap->set("owl", rt::Value(true));
    Achievements::henchmenDeath = 7;
    ClientPrefs::saveSettings();
    // Clears the state in memory, so what is found after loading must come from the save. The
    // "unsaved" entry added next shows that loading replaces the map and does not merge into it.
    Achievements::reset();
    Achievements::achievementsMap->set("unsaved", rt::Value(true));
    Achievements::loadAchievements();
    EXPECT_TRUE(Achievements::isAchievementUnlocked("owl"));
    EXPECT_FALSE(Achievements::isAchievementUnlocked("unsaved"));
    EXPECT_EQ(Achievements::henchmenDeath, 7);

    struct Case {
        // A counter of 3 is kept although 9 is saved. From 0, the saved 9.8 is cut to 9, true
        // counts as 1, and a text that is no number leaves 0.
        rt::Value saved;
        int before, after;
    } cases[] = {{rt::Value(9), 3, 3}, {rt::Value(9.8), 0, 9}, {rt::Value(true), 0, 1}, {rt::Value("x"), 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.toString());
        flixel::FlxG::save->data->set("henchmenDeath", c.saved);
        Achievements::henchmenDeath = c.before;
        Achievements::loadAchievements();
        EXPECT_EQ(Achievements::henchmenDeath, c.after);
    }
    // A saved value that is not a map keeps the map in memory.
    flixel::FlxG::save->data->set("achievementsMap", rt::Value(3));
    Achievements::loadAchievements();
    EXPECT_TRUE(Achievements::isAchievementUnlocked("owl"));
}

TEST_F(AchievementsTest, ReachableByName) {
    const rt::ClassInfo* cls = rt::resolveClass("Achievements");
    ASSERT_TRUE(cls);
    const rt::Value args[] = {rt::Value("owl")};
    // The built-in table has no row tagged "owl", so the call by name gives the same -1 as a
    // direct lookup.
    EXPECT_EQ(rt::callStatic(cls, "getAchievementIndex", args).value, rt::Value(-1));
    EXPECT_TRUE(rt::getStatic(cls, "achievementsMap").isMap());
}

}  // namespace
