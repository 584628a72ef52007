// Hit splashes on the headless game: placement, skins loaded once per change, colours, the
// random variant and speed, and recycling once the animation has played.
#include <set>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/NoteSplash.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PlayfieldFixture.h"

using NoteSplashTest = testsupport::PlayfieldFixture;

TEST_F(NoteSplashTest, SetupPlacesColoursAndPlaysARandomVariant) {
    NoteSplash splash;
    std::set<int> variants;
    std::set<double> rates;
    for (int i = 0; i < 60; ++i) {
        const std::int32_t lane = i % 4;
        splash.setupNoteSplash(500, 300, lane, rt::Value(), 0.25, -0.5, 0.1);
        EXPECT_DOUBLE_EQ(splash.x, 393.6);
        EXPECT_DOUBLE_EQ(splash.y, 188);
        EXPECT_DOUBLE_EQ(splash.alpha, 0.6);
        EXPECT_DOUBLE_EQ(splash.offset->x, 10);
        EXPECT_DOUBLE_EQ(splash.offset->y, 10);
        const std::string name = splash.animation->name();
        ASSERT_EQ(name.substr(0, 6), "note" + std::to_string(lane) + "-");
        variants.insert(std::stoi(name.substr(6)));
        rates.insert(splash.animation->curAnim()->frameRate());
        EXPECT_EQ(splash.animation->curAnim()->curFrame(), 0);
    }
    EXPECT_EQ(variants, (std::set<int>{1, 2}));
    EXPECT_EQ(*rates.begin(), 22);
    EXPECT_EQ(*rates.rbegin(), 26);
    EXPECT_DOUBLE_EQ(splash.colorSwap->hue, 0.25);
    EXPECT_DOUBLE_EQ(splash.colorSwap->saturation, -0.5);
    EXPECT_DOUBLE_EQ(splash.colorSwap->brightness, 0.1);
    EXPECT_EQ(splash.shader, splash.colorSwap->shader());
    EXPECT_TRUE(splash.antialiasing);
}

TEST_F(NoteSplashTest, SkinsLoadOncePerChange) {
    NoteSplash splash(0, 0, 1);
    EXPECT_EQ(splash.textureLoaded, rt::Value("noteSplashes"));
    auto loaded = splash.animation->getByName("note1-1");
    ASSERT_TRUE(loaded);
    splash.setupNoteSplash(0, 0, 2, "noteSplashes");
    EXPECT_EQ(splash.animation->getByName("note1-1"), loaded);  // not loaded again
    splash.setupNoteSplash(0, 0, 2, "HURTnoteSplashes");
    EXPECT_NE(splash.graphic->key.find("HURTnoteSplashes"), std::string::npos);
    splash.setupNoteSplash(0, 0, 2);
    EXPECT_EQ(splash.textureLoaded, rt::Value("noteSplashes"));
    EXPECT_NE(splash.graphic->key.find("images/noteSplashes"), std::string::npos);
    for (const char* anim : {"note0-1", "note1-1", "note2-1", "note3-1", "note0-2", "note1-2", "note2-2", "note3-2"})
        EXPECT_TRUE(splash.animation->exists(anim)) << anim;
    EXPECT_FALSE(splash.animation->getByName("note0-1")->looped);

    // A skin that climbs out of the image folders loads the default one.
    {
        testsupport::LogCapture log;
        splash.setupNoteSplash(0, 0, 2, "../../../elsewhere");
        EXPECT_NE(splash.graphic->key.find("images/noteSplashes"), std::string::npos);
        EXPECT_GE(log.count("elsewhere"), 1);
    }

    // The chart's splash skin stands in for a null skin.
    loadChart(skinChart(rt::Value(), "chartSplash"));
    NoteSplash charted(0, 0, 0);
    EXPECT_EQ(charted.textureLoaded, rt::Value("chartSplash"));
    EXPECT_NE(charted.graphic->key.find("chartSplash"), std::string::npos);
}

TEST_F(NoteSplashTest, FinishedSplashesAreRecycled) {
    // The gameplay screen keeps one splash ready and recycles dead ones.
    auto group = std::make_shared<flixel::FlxTypedGroup<NoteSplash>>();
    auto first = std::make_shared<NoteSplash>(100, 100, 0);
    group->add(first);
    step();
    ASSERT_TRUE(flixel::FlxG::state());
    flixel::FlxG::state()->add(group);

    // The one made in advance plays its own animation once and then waits in the pool.
    EXPECT_LE(framesUntil([&] { return !first->alive; }, 60), 13);
    auto splash = group->recycle();
    ASSERT_EQ(splash, first);
    splash->setupNoteSplash(200, 200, 3);
    EXPECT_TRUE(splash->alive);
    // Four frames at 22 to 26 frames per second end within 10 to 12 game frames.
    const int frames = framesUntil([&] { return !splash->alive; }, 60);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    EXPECT_FALSE(splash->exists);
    auto again = group->recycle();
    EXPECT_EQ(again, first);
    EXPECT_EQ(group->length(), 1);
    auto second = group->recycle();  // the first one is busy again: a new one joins
    EXPECT_NE(second, first);
    EXPECT_EQ(group->length(), 2);
}

TEST_F(NoteSplashTest, ConstructedByNameWithDefaults) {
    rt::CallResult made = rt::createInstance("NoteSplash", std::vector<rt::Value>{});
    ASSERT_TRUE(made.ok());
    EXPECT_DOUBLE_EQ(rt::toNumber(rt::getField(made.value, "x")), -106.4);
    ASSERT_TRUE(rt::callMethod(made.value, "setupNoteSplash", {10.0, 20.0, 1}).ok());
    EXPECT_EQ(rt::toText(rt::getField(made.value, "textureLoaded")), "noteSplashes");
    EXPECT_TRUE(rt::getField(made.value, "idleAnim").isNull());
}
