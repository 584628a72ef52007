/*
 * Runs a bar through whole frames while a field of its parent changes, and compares the
 * percentage, the filled rectangle and the quads in the frame's commands.
 */
#include "platform/flixel/ui/FlxBar.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/reflect/ClassBuilder.h"

using namespace flixel;

struct BarHud : FlxSprite {
    RT_CLASS(BarHud, "tests.BarHud")
    double health = 1;
};

// The bar finds health by name, so the field must be reflected here and the class registered
// before the bar is used.
void BarHud::reflect(rt::ClassBuilder<BarHud>& c) { c.base<FlxSprite>().field("health", &BarHud::health); }

TEST(FlxBar, ReadsItsParentsFieldByNameEachUpdate) {
    platform::registerClasses();
    rt::registerClass<BarHud>();
    GameHost host;
    auto hud = std::make_shared<BarHud>();
    auto bar = std::make_shared<FlxBar>(10, 20, FlxBarFillDirection::RIGHT_TO_LEFT, 200, 10, rt::Value(hud), "health", 0, 2);
    bar->createFilledBar(static_cast<std::int32_t>(0xFFFF0000), static_cast<std::int32_t>(0xFF66FF33));
    host.game().state()->add(bar);
    struct Case {
        double health, percent, fillX, fillWidth;
    };
    // The range is 0 to 2 and the fill grows from the right edge: health 0.5 is 25 %, 50 of 200
    // wide, starting at 150. The values 3 and -1 lie outside the range and are held at its ends.
    for (auto c : {Case{1, 50, 100, 100}, Case{3, 100, 0, 200}, Case{-1, 0, 200, 0}, Case{0.5, 25, 150, 50}}) {
        hud->health = c.health;
        host.step();
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.percent) << c.health;
        auto r = bar->filledRect();
        EXPECT_DOUBLE_EQ(r.x, c.fillX) << c.health;
        EXPECT_DOUBLE_EQ(r.width, c.fillWidth) << c.health;
        const auto& quads = host.app().frameCommands().cameras[0].quads;
        // An empty fill adds no quad, so quads[1] exists only when the width is above 0.
        ASSERT_EQ(quads.size(), c.fillWidth > 0 ? 2u : 1u);
        // The empty colour over the whole bar, the fill colour over its filled part.
        EXPECT_DOUBLE_EQ(quads[0].color.redMultiplier, 1);
        EXPECT_DOUBLE_EQ(quads[0].color.greenMultiplier, 0);
        EXPECT_DOUBLE_EQ(quads[0].color.blueMultiplier, 0);
        if (c.fillWidth > 0) {
            EXPECT_DOUBLE_EQ(quads[1].transform.applyX(0, 0), 10 + c.fillX);
            EXPECT_DOUBLE_EQ(quads[1].color.redMultiplier, 0x66 / 255.0);
            EXPECT_DOUBLE_EQ(quads[1].color.greenMultiplier, 1);
            EXPECT_DOUBLE_EQ(quads[1].color.blueMultiplier, 0x33 / 255.0);
        }
    }
    bar->numDivisions = 4;
    // 45 % of 4 steps is 1.8, which is rounded down to one step of 200 / 4 = 50.
    hud->health = 0.9;  // 45 %: 1 of 4 steps
    host.step();
    EXPECT_DOUBLE_EQ(bar->filledRect().width, 50);
}
