#include "source/widgets/MenuItem.h"

#include <gtest/gtest.h>

#include "tests/source/support/MenuFixture.h"

namespace {

class MenuItemTest : public testsupport::MenuFixture {};

TEST_F(MenuItemTest, GlidesToItsSlot) {
    MenuItem item(0, 0, "week1");
    EXPECT_TRUE(item.graphic);
    item.update(1.0 / 60);
    EXPECT_NEAR(item.y, 81.6, 1e-9);
    item.targetY = -1;
    item.update(0.2);  // a long frame lands on the slot
    EXPECT_DOUBLE_EQ(item.y, 360);
    EXPECT_DOUBLE_EQ(item.x, 0);
}

// One cycle of six frames at 60 frames per second; the first white phase lasts two frames.
TEST_F(MenuItemTest, FlashesWhiteAndCyan) {
    MenuItem item(0, 0, "week1");
    ASSERT_EQ(item.fakeFramerate, 6);
    item.update(1.0 / 60);
    EXPECT_EQ(item.color.get(), static_cast<std::int32_t>(0xFFFFFFFF));
    item.startFlashing();
    const bool tinted[] = {false, false, true, true, true, false, false, false, true};
    for (bool t : tinted) {
        item.update(1.0 / 60);
        EXPECT_EQ(item.color.get() == MenuItem::kFlashColor, t) << item.flashingInt;
    }
}

TEST_F(MenuItemTest, CycleLengthFromTheFrameTimeAtConstruction) {
    struct Case {
        double elapsed;
        int frames;
    } cases[] = {{1.0 / 60, 6}, {1.0 / 120, 12}, {1.0 / 240, 24}, {0.1, 1}, {0.5, 1}};
    const double saved = flixel::FlxG::elapsed;
    for (const Case& c : cases) {
        flixel::FlxG::elapsed = c.elapsed;
        MenuItem item(0, 0, "week1");
        EXPECT_EQ(item.fakeFramerate, c.frames) << c.elapsed;
        if (c.frames == 1) {  // tinted on every frame, flashing or not
            item.update(c.elapsed);
            EXPECT_EQ(item.color.get(), MenuItem::kFlashColor);
        }
    }
    flixel::FlxG::elapsed = saved;
}

}  // namespace
