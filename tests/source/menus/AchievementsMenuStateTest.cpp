/*
 * Opens the awards menu over a registry that each test fills itself and reads back its labels,
 * icons, description and selection. Registry rows and the unlock map have to be in place before
 * `open`, because the tests expect the list to reflect them as soon as the screen is up. The
 * selection is static and outlives a screen, so the fixture zeroes it on both sides of a test.
 */
#include "source/menus/AchievementsMenuState.h"

#include <gtest/gtest.h>

#include "platform/openfl/display/BitmapData.h"
#include "source/shell/Achievements.h"
#include "source/shell/Paths.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using namespace testsupport::key;
using testsupport::ScratchRunDir;

class AchievementsMenuStateTest : public testsupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        AchievementsMenuState::curSelected = 0;
        // These cases bring their own rows in place of the built-in ones.
        Achievements::achievementsStuff->clear();
    }
    void TearDown() override {
        AchievementsMenuState::curSelected = 0;
        MenuFixture::TearDown();
    }
    // Field order matters: name, description, tag, hidden. The tag is both the key in
    // `achievementsMap` and the image name under `achievements/`.
    static void addAward(const std::string& name, const std::string& description, const std::string& tag, bool hidden) {
        auto row = std::make_shared<rt::Array>();
        row->emplace_back(name);
        row->emplace_back(description);
        row->emplace_back(tag);
        row->emplace_back(hidden);
        Achievements::achievementsStuff->emplace_back(row);
    }
    static std::vector<std::string> texts(const AchievementsMenuState& menu) {
        std::vector<std::string> out;
        for (const auto& t : menu.grpOptions->members) out.push_back(t->text.get());
        return out;
    }
};

// Locked awards show "?" and the locked image with their full description; a hidden award
// appears at its place once unlocked; icons follow their rows; the selection wraps.
TEST_F(AchievementsMenuStateTest, RowsIconsAndDescriptions) {
    addAward("Open", "Seen by all", "open_one", false);
    addAward("Secret", "Found it", "secret_one", true);
    addAward("Done", "Finished", "done_one", false);
    // Only the third award is unlocked, so the locked hidden one at registry index 1 gets no row.
    Achievements::achievementsMap->set("done_one", true);
    ScratchRunDir::write("mods/images/achievements/done_one.png", openfl::BitmapData(20, 20, true, 0xFFFF0000u).encodePng());

    auto menu = open<AchievementsMenuState>();
    EXPECT_EQ(texts(*menu), (std::vector<std::string>{"?", "Done"}));
    // Maps shown rows to registry indices: row 1 is award 2, as the hidden award 1 is skipped.
    EXPECT_EQ(menu->achievementIndex, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(menu->descText->text.get(), "Seen by all");
    EXPECT_EQ(menu->achievementArray[0]->graphic, Paths::image("achievements/lockedachievement"));
    EXPECT_EQ(menu->achievementArray[1]->graphic, Paths::image("achievements/done_one"));
    EXPECT_EQ(menu->achievementArray[1]->scale->x, 0.7);

    // Up from row 0 wraps to the last of the two shown rows.
    press({UP});
    EXPECT_EQ(AchievementsMenuState::curSelected, 1);
    EXPECT_EQ(menu->descText->text.get(), "Finished");
    step(3);  // mid-glide
    // Icons are compared with the live row positions, so the offset has to hold while rows move,
    // not just at rest.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& row = menu->grpOptions->members[i];
        EXPECT_EQ(menu->achievementArray[i]->x, row->x - 130);
        EXPECT_EQ(menu->achievementArray[i]->y, row->y + 25);
    }
    press({DOWN});
    EXPECT_EQ(AchievementsMenuState::curSelected, 0);
    press({ESCAPE});
    EXPECT_TRUE(stepUntilScreen("MainMenuState"));

    Achievements::achievementsMap->set("secret_one", true);
    // An entry stored as false still counts as locked, so this row keeps its "?".
    Achievements::achievementsMap->set("open_one", false);
    menu = open<AchievementsMenuState>();
    EXPECT_EQ(texts(*menu), (std::vector<std::string>{"?", "Secret", "Done"}));
}

// An empty registry (a table a mod emptied): nothing listed, an empty description, the arrows harmless.
TEST_F(AchievementsMenuStateTest, EmptyRegistry) {
    // A selection beyond the end of the list, as an earlier visit with more rows could leave it.
    AchievementsMenuState::curSelected = 4;
    auto menu = open<AchievementsMenuState>();
    EXPECT_TRUE(menu->options.empty());
    EXPECT_EQ(menu->descText->text.get(), "");
    press({DOWN});
    press({UP});
    EXPECT_EQ(menu->descText->text.get(), "");
}

}  // namespace
