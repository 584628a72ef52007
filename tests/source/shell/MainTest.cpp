#include "source/shell/Main.h"
#include "source/shell/ClientPrefs.h"

#include <gtest/gtest.h>

#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/Event.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/DocumentClass.h"
#include "tests/source/support/StartUpFixture.h"

class MainTest : public testsupport::StartUpFixture {
protected:
    // A Main with an empty first screen, added to the root container of a [w] × [h] window.
    std::shared_ptr<Main> startMain(int w, int h) {
        openWindow(w, h);
        auto m = Main::create();
        m->initialState = flixel::FlxState::staticClass();
        openfl::Lib::current()->addChild(m);
        return m;
    }
};

TEST_F(MainTest, SurfaceAndZoomFromTheWindow) {
    struct Case {
        int windowW, windowH;
        double zoom;
        int gameW, gameH;
    };
    const Case cases[] = {
        {1280, 720, 1.0, 1280, 720},
        {1920, 1080, 1.5, 1280, 720},
        {1000, 1000, 0.78125, 1280, 1280},   // the side that does not limit the zoom grows
        {1366, 768, 768.0 / 720, 1281, 720},  // 1280.625 rounds up
    };
    for (const Case& c : cases) {
        auto m = startMain(c.windowW, c.windowH);
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
        EXPECT_DOUBLE_EQ(m->zoom, c.zoom);
        EXPECT_EQ(m->gameWidth, c.gameW);
        EXPECT_EQ(m->gameHeight, c.gameH);
        auto game = gameOf(*m);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->gameWidth(), c.gameW);
        EXPECT_EQ(game->gameHeight(), c.gameH);
        openfl::Lib::current()->removeChild(m);
    }
}

TEST_F(MainTest, GivenZoomKeepsTheSurface) {
    openWindow(1920, 1080);
    auto m = Main::create();
    m->initialState = flixel::FlxState::staticClass();
    m->zoom = 2;
    openfl::Lib::current()->addChild(m);
    EXPECT_EQ(m->zoom, 2);
    EXPECT_EQ(m->gameWidth, 1280);
    EXPECT_EQ(m->gameHeight, 720);
}

TEST_F(MainTest, SetupGameBuildsGameThenCounterAndSetsTheStage) {
    auto m = startMain(1280, 720);
    ASSERT_EQ(m->numChildren(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<flixel::FlxGame>(m->getChildAt(0)));
    ASSERT_TRUE(Main::fpsVar);
    EXPECT_EQ(m->getChildAt(1), std::static_pointer_cast<openfl::DisplayObject>(Main::fpsVar));
    EXPECT_EQ(Main::fpsVar->x, 10);
    EXPECT_EQ(Main::fpsVar->y, 3);
    EXPECT_EQ(Main::fpsVar->textColor, 0xFFFFFF);
    EXPECT_TRUE(Main::fpsVar->visible);
    auto stage = m->stage();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->align, "tl");
    EXPECT_EQ(stage->scaleMode, "noScale");
    EXPECT_EQ(stage->frameRate, 60);  // the game object's draw rate, no longer the window's 24
    // The built-in bindings were copied before any saved binding could load.
    EXPECT_NE(ClientPrefs::defaultKeys, nullptr);
    EXPECT_FALSE(m->hasEventListener(openfl::Event::ADDED_TO_STAGE));
}

TEST_F(MainTest, HiddenCounterWhicheverComesFirst) {
    // Settings loaded first: setupGame takes the setting when it makes the counter.
    ClientPrefs::showFPS = false;
    auto m = startMain(1280, 720);
    ASSERT_TRUE(Main::fpsVar);
    EXPECT_FALSE(Main::fpsVar->visible);
    openfl::Lib::current()->removeChild(m);

    // Counter first: loading the saved settings hides it, and it stays on the display list.
    ClientPrefs::reset();
    Main::fpsVar.reset();
    m = startMain(1280, 720);
    ASSERT_TRUE(Main::fpsVar->visible);
    ASSERT_TRUE(flixel::FlxG::save->bind("tuneko"));
    flixel::FlxG::save->data->set("showFPS", rt::Value(false));
    ClientPrefs::loadPrefs();
    EXPECT_FALSE(Main::fpsVar->visible);
    EXPECT_TRUE(m->contains(Main::fpsVar));
}

TEST_F(MainTest, DocumentClassJoinsItsContainerAndStartsOnce) {
    openWindow(1280, 720);
    // A container on the stage: Main's construction finds the stage and runs init at once.
    auto onStage = DocumentClass::create(openfl::Lib::current());
    EXPECT_EQ(onStage->parent(), std::static_pointer_cast<openfl::DisplayObjectContainer>(openfl::Lib::current()));
    EXPECT_EQ(onStage->numChildren(), 2);
    openfl::Lib::current()->removeChild(onStage);

    // A container off the stage: the dispatched "addedToStage" runs init (still no stage, so
    // no window size: the surface keeps its size).
    auto loose = std::make_shared<openfl::Sprite>();
    auto off = DocumentClass::create(loose);
    EXPECT_EQ(off->parent(), std::static_pointer_cast<openfl::DisplayObjectContainer>(loose));
    EXPECT_EQ(off->numChildren(), 2);
    EXPECT_EQ(off->gameWidth, 1280);
    EXPECT_EQ(off->gameHeight, 720);
}

TEST_F(MainTest, FieldsAndStaticsByName) {
    auto made = rt::createInstance("Main", {});
    ASSERT_TRUE(made.ok());
    rt::Value m = made.value;
    struct Case {
        const char* field;
        rt::Value value;
    };
    const Case cases[] = {
        {"gameWidth", rt::Value(1280)}, {"gameHeight", rt::Value(720)},  {"zoom", rt::Value(-1.0)},
        {"framerate", rt::Value(60)},   {"skipSplash", rt::Value(true)}, {"startFullscreen", rt::Value(false)},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::getField(m, c.field), c.value) << c.field;
    EXPECT_EQ(rt::getField(m, "initialState"), rt::Value(rt::resolveClass("TitleState")));
    EXPECT_TRUE(rt::setField(m, "zoom", rt::Value(2.0)));
    EXPECT_EQ(m.asObjectOf<Main>()->zoom, 2.0);
    EXPECT_TRUE(rt::getStatic(rt::resolveClass("Main"), "fpsVar").isNull());
    EXPECT_TRUE(rt::isOfType(rt::createInstance("DocumentClass", std::vector<rt::Value>{rt::Value()}).value,
                             rt::resolveClass("Main")));
}
