// Generated art that must fit the screens that show it: every week title clears the story
// menu's week arrows, and the health bar's frame is light enough for a tint to show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/openfl/display/BitmapData.h"
#include "source/menus/StoryMenuState.h"
#include "tests/source/support/MenuFixture.h"

namespace {

class BuiltInTitleAndBarArtTest : public testsupport::MenuFixture {};

TEST_F(BuiltInTitleAndBarArtTest, EveryWeekTitleFitsBetweenTheWeekArrows) {
    auto menu = open<StoryMenuState>();
    const double left = menu->leftArrow2->x + menu->leftArrow2->width;
    const double right = menu->rightArrow2->x;
    ASSERT_GT(right, left);
    // The titles on screen (the fixture's tutorial and first week) ...
    ASSERT_FALSE(menu->grpWeekText->members.empty());
    for (const auto& title : menu->grpWeekText->members) {
        EXPECT_GE(title->x, left);
        EXPECT_LE(title->x + title->width, right);
    }
    // ... and every generated title image, centred as the menu centres it.
    int images = 0;
    for (const auto& entry : std::filesystem::directory_iterator("assets/images/storymenu")) {
        auto bitmap = openfl::BitmapData::fromFile(entry.path().string());
        ASSERT_TRUE(bitmap) << entry.path();
        SCOPED_TRACE(entry.path().filename().string());
        const double x = (flixel::FlxG::width - bitmap->width()) / 2.0;
        EXPECT_GE(x, left);
        EXPECT_LE(x + bitmap->width(), right);
        ++images;
    }
    EXPECT_GE(images, 9);  // the tutorial, seven weeks and the test week
}

// A tint multiplies: a frame that is near black stays near black in any colour.
TEST_F(BuiltInTitleAndBarArtTest, HealthBarFrameIsLightForATint) {
    auto bitmap = openfl::BitmapData::fromFile("assets/shared/images/healthBar.png");
    ASSERT_TRUE(bitmap);
    double sum = 0;
    int covered = 0;
    for (int y = 0; y < bitmap->height(); ++y)
        for (int x = 0; x < bitmap->width(); ++x) {
            const std::uint32_t p = bitmap->getPixel32(x, y);
            if ((p >> 24) < 0x80) continue;
            sum += (0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF)) / 255.0;
            ++covered;
        }
    ASSERT_GT(covered, bitmap->width() * bitmap->height() / 2);
    EXPECT_GT(sum / covered, 0.75) << "mean lightness of the frame";
}

}  // namespace
