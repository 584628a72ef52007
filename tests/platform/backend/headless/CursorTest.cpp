// The pointer is the window's system cursor, shown or hidden each drawn frame from
// FlxG.mouse.visible.
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/GameHost.h"

using namespace flixel;

TEST(Cursor, FollowsMouseVisibleEachFrame) {
    GameHost host(lime::EngineOptions::headless(), [] { return std::make_shared<FlxState>(); });
    host.step();
    EXPECT_TRUE(host.window()->isCursorVisible());
    for (bool visible : {false, true, false}) {
        FlxG::mouse->visible = visible;
        host.step();
        EXPECT_EQ(host.window()->isCursorVisible(), visible);
    }
    FlxG::mouse->visible = true;
}
