// The timer and tween managers run inside the engine's frame loop: after the state's update,
// timers before tweens, on the stepped clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/flixel/FlxGame.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/FlxTweenManager.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/flixel/util/FlxTimerManager.h"
#include "platform/lime/ui/WindowAttributes.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "tests/platform/flixel/support/TweenTarget.h"

using namespace flixel;

TEST(TimeInFrameLoop, SteppedFramesDriveTimersThenTweens) {
    timetest::registerTimeTestClasses();
    openfl::Application app(lime::EngineOptions::headless(10));  // 0.1 s per frame
    ASSERT_TRUE(app.createWindow(lime::WindowAttributes{}));
    auto target = std::make_shared<timetest::TweenTarget>();
    std::string order;
    auto game = std::make_shared<FlxGame>(0, 0, [&]() -> FlxStateRef {
        auto state = std::make_shared<FlxState>();
        std::make_shared<FlxTimer>()->start(0.5, [&](FlxTimer&) {
            // Sees the tween's value of the previous frame: timers run first.
            order += "timer@" + std::to_string(static_cast<int>(target->x + 0.5)) + " ";
        });
        FlxTween::tween(target, TweenTargets{{"x", 100}}, 1);
        return state;
    });
    openfl::Lib::current()->addChild(game);
    app.run(12);
    EXPECT_EQ(order, "timer@40 ");
    EXPECT_DOUBLE_EQ(target->x, 100);
    FlxTimer::globalManager()->clear();
    FlxTween::globalManager()->clear();
    // Later tests in this process share the root container: leave it as we found it.
    openfl::Lib::current()->removeChild(game);
}
