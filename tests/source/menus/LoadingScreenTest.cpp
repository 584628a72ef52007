/*
 * Checks the loading screen in two ways: shown as a real screen built by name, and as a bare
 * object whose loading checks are called directly. In both, `callbacks` tracks the pending work,
 * and the screen moves on to its target once nothing is left unfired.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ContentError.h"
#include "source/menus/LoadingState.h"
#include "source/shell/MultiCallback.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/LogCapture.h"

namespace {

class LoadingScreenTest : public testsupport::GameplayFixture {};

TEST_F(LoadingScreenTest, MadeByNameItWaitsForTheIntroThenOpensItsTarget) {
    // Null, empty and "shared" must act alike: none adds a library to wait for.
    for (const rt::Value& dir : {rt::Value(), rt::Value(""), rt::Value("shared")}) {
        auto target = std::make_shared<flixel::FlxState>();
        const rt::Value args[] = {rt::Value(std::static_pointer_cast<rt::Object>(target)), rt::Value(false), dir};
        auto made = rt::createInstance("LoadingState", args);
        ASSERT_TRUE(made.ok());
        auto screen = made.value.asObjectOf<LoadingState>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->target, target);
        showAtOnce(screen);
        ASSERT_TRUE(screen->callbacks) << "the songs library is there already";
        EXPECT_EQ(screen->callbacks->getUnfired(), (std::vector<std::string>{"0:introComplete"})) << "no second library";
        step(10);
        EXPECT_LT(screen->loadBar->scale->x, 0.01) << "the bar shrinks while only the intro is pending";
        // Counting starts after the ten frames above, so 1.5 s is a lower bound on the remaining
        // wait. The 3 s limit ends the loop if the switch never comes.
        double t = 0;
        while (flixel::FlxG::state() == screen && t < 3) {
            step();
            t += flixel::FlxG::elapsed;
        }
        EXPECT_EQ(flixel::FlxG::state(), target);
        EXPECT_GE(t, 1.5);
    }
}

TEST_F(LoadingScreenTest, AnUnregisteredLibraryIsAnErrorAndSoundsAreLoadedOnce) {
    Paths::setCurrentLevel("shared");
    LoadingState screen(nullptr);
    // This screen is never shown, so the callback set that the checks register with is supplied by
    // hand.
    screen.callbacks = std::make_shared<MultiCallback>([] {});
    EXPECT_THROW(screen.checkLibrary("nowhere"), ContentError);
    const std::string sound = Paths::getPath("music/tea-time.ogg", lime::AssetType::SOUND);
    screen.checkLoadSong(sound);
    EXPECT_TRUE(screen.callbacks->getUnfired().empty()) << "the load completed at once";
    EXPECT_EQ(screen.callbacks->getFired().size(), 1u);
    screen.checkLoadSong(sound);
    // The length counts fired entries too, so 1 means that neither the repeat nor the failed
    // library added one.
    EXPECT_EQ(screen.callbacks->length, 1) << "a cached sound adds nothing";
}

}  // namespace
