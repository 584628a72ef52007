// The built-in awards: every tag the game gives has a registry row (name, description) and a
// generated icon, and the pop-up and the awards screen show them without a missing image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/openfl/display/BitmapData.h"
#include "source/menus/AchievementsMenuState.h"
#include "source/overlays/AchievementObject.h"
#include "source/shell/Achievements.h"
#include "source/widgets/AttachedAchievement.h"
#include "source/shell/Paths.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/MenuFixture.h"

namespace {

// Every award the gameplay screen and the main menu give, by tag.
const std::vector<std::string> kGivenTags = {
    "week1_nomiss", "week2_nomiss", "week3_nomiss", "week4_nomiss", "week5_nomiss", "week6_nomiss",
    "week7_nomiss", "ur_bad",       "ur_good",      "hype",         "two_keys",     "toastie",
    "debugger",     "oversinging",  "roadkill_enthusiast", "tunekonight_play"};

constexpr const char* kMissingImage = "oh no its returning null";

std::string column(std::int32_t index, std::size_t col) {
    const rt::Value& row = (*Achievements::achievementsStuff)[static_cast<std::size_t>(index)];
    return (*row.asArray())[col].toString();
}

// Pixels with any cover in an image; 0 for a file that does not decode.
int coveredPixels(const std::string& path) {
    auto bitmap = openfl::BitmapData::fromFile(path);
    if (!bitmap) return 0;
    int n = 0;
    for (int y = 0; y < bitmap->height(); ++y)
        for (int x = 0; x < bitmap->width(); ++x)
            if (bitmap->getPixel32(x, y) >> 24) ++n;
    return n;
}

class BuiltInAwardsTest : public testsupport::MenuFixture {};

TEST_F(BuiltInAwardsTest, EveryGivenTagHasARowAndAnIcon) {
    for (const std::string& tag : kGivenTags) {
        SCOPED_TRACE(tag);
        const std::int32_t index = Achievements::getAchievementIndex(tag);
        ASSERT_GE(index, 0) << "no registry row";
        EXPECT_FALSE(column(index, 0).empty()) << "no name";
        EXPECT_FALSE(column(index, 1).empty()) << "no description";
        const std::string icon = "assets/images/achievements/" + tag + ".png";
        auto bitmap = openfl::BitmapData::fromFile(icon);
        ASSERT_TRUE(bitmap) << icon;
        // 150 × 150: 100 px on the 120 px pop-up (2/3), 105 px on the awards screen (0.7).
        EXPECT_EQ(bitmap->width(), 150);
        EXPECT_EQ(bitmap->height(), 150);
        EXPECT_GT(coveredPixels(icon), 150 * 150 / 3) << "the icon is mostly empty";
    }
    EXPECT_EQ(Achievements::achievementsStuff->size(), kGivenTags.size()) << "a row for a tag nothing gives";
}

TEST_F(BuiltInAwardsTest, PopUpShowsTheNameDescriptionAndIcon) {
    auto screen = std::make_shared<flixel::FlxState>();
    showAtOnce(screen);
    testsupport::LogCapture log;
    for (const std::string& tag : kGivenTags) {
        SCOPED_TRACE(tag);
        auto popUp = std::make_shared<AchievementObject>(tag, nullptr);
        screen->add(popUp);
        const std::int32_t index = Achievements::getAchievementIndex(tag);
        ASSERT_GE(index, 0);
        EXPECT_EQ(popUp->nameText->text.get(), column(index, 0));
        EXPECT_EQ(popUp->descText->text.get(), column(index, 1));
        ASSERT_TRUE(popUp->icon->graphic);
        // The icon fits inside the pop-up's box.
        EXPECT_LE(popUp->icon->y + popUp->icon->height, popUp->backdrop->y + popUp->backdrop->height);
    }
    EXPECT_EQ(log.count(kMissingImage), 0);
}

TEST_F(BuiltInAwardsTest, AwardsScreenListsEveryUnlockedAwardWithItsIcon) {
    for (const std::string& tag : kGivenTags) Achievements::achievementsMap->set(tag, rt::Value(true));
    ClientPrefs::saveSettings();
    testsupport::LogCapture log;
    auto menu = open<AchievementsMenuState>();
    ASSERT_EQ(menu->achievementArray.size(), kGivenTags.size());
    // Listed in the table's order, each under its own name.
    for (std::size_t i = 0; i < kGivenTags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu->grpOptions->members[i]->text.get(), column(static_cast<std::int32_t>(i), 0));
        EXPECT_TRUE(menu->achievementArray[i]->graphic);
        EXPECT_NE(menu->achievementArray[i]->graphic, Paths::image("achievements/lockedachievement"));
    }
    EXPECT_EQ(log.count(kMissingImage), 0);
}

// Hidden awards stay off the list until unlocked; the others show "?" and the locked image.
TEST_F(BuiltInAwardsTest, LockedAwardsShowTheLockedImageAndHiddenOnesStayOff) {
    std::size_t visible = 0;
    for (const rt::Value& row : *Achievements::achievementsStuff)
        if (!(*row.asArray())[3].asBool()) ++visible;
    EXPECT_LT(visible, kGivenTags.size()) << "at least one hidden award";
    auto menu = open<AchievementsMenuState>();
    ASSERT_EQ(menu->achievementArray.size(), visible);
    for (const auto& icon : menu->achievementArray)
        EXPECT_EQ(icon->graphic, Paths::image("achievements/lockedachievement"));
}

}  // namespace
