/*
 * Feeds pointer moves to a headless host and checks the mouse's whole-pixel world position, its
 * justMoved flag and its overlap test on sprites and nested groups. Moves are queued and the
 * camera scroll is set before host.step(), and the mouse is read after it.
 */
#include "platform/flixel/input/mouse/FlxMouse.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/system/GameHost.h"

using namespace flixel;

TEST(FlxMouse, WholePixelPositionJustMovedAndOverlapsOfGroups) {
    GameHost host;
    auto& mouse = *FlxG::mouse;
    auto move = [&](double x, double y) {
        backend::InputEvent e;
        e.kind = backend::InputEventKind::MouseMove;
        e.x = x;
        e.y = y;
        host.window()->queue(e);
    };
    struct Frame {
        bool moves;
        double toX, toY, scrollX;
        int x, y;
        bool justMoved;
    };
    // The world position is pointer plus scroll, then floored: 100.7 + 10.5 = 111.2 gives 111.
    // Where moves is false, toX and toY are unused and the pointer stays put.
    const Frame frames[] = {
        {true, 100.7, 50.2, 0, 100, 50, true},
        {false, 0, 0, 0, 100, 50, false},
        {false, 0, 0, 10.5, 111, 50, false},  // scrolling moves the world position, not the pointer
        {true, 100.7, 50.2, 0, 100, 50, false},  // moved to where it already was
        {true, -0.5, 3, 0, -1, 3, true},         // floored, not truncated
    };
    for (const auto& f : frames) {
        if (f.moves) move(f.toX, f.toY);
        FlxG::camera()->scroll->set(f.scrollX, 0);
        host.step();
        EXPECT_EQ(mouse.x, f.x) << f.toX;
        EXPECT_EQ(mouse.y, f.y) << f.toY;
        EXPECT_EQ(mouse.justMoved, f.justMoved) << f.toX;
    }
    // The last frame left the scroll at 0, so the pointer is at world (105, 55), inside under,
    // which spans 100 to 110 by 40 to 60.
    move(105, 55);
    host.step();
    auto under = std::make_shared<FlxSprite>(100, 40);
    under->makeGraphic(10, 20);
    auto away = std::make_shared<FlxSprite>(300, 300);
    away->makeGraphic(10, 10);
    auto inner = std::make_shared<FlxTypedGroup<FlxSprite>>();
    inner->add(under);
    auto outer = std::make_shared<FlxGroup>();
    outer->add(away);
    outer->add(inner);
    auto lonely = std::make_shared<FlxGroup>();
    lonely->add(away);
    EXPECT_TRUE(mouse.overlaps(under));
    EXPECT_FALSE(mouse.overlaps(away));
    // The hit comes from under, one group further down, as away is out of reach.
    EXPECT_TRUE(mouse.overlaps(outer));
    EXPECT_FALSE(mouse.overlaps(lonely));
    // A member that does not exist is skipped, even when the pointer is over it.
    under->exists = false;
    EXPECT_FALSE(mouse.overlaps(outer));
}
