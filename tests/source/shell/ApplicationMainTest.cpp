/*
 * Checks the program's entry point in parts and then as a whole. The metadata and window
 * attributes are built by static functions that can be called alone, the latter from an optional
 * config map. The start-up test sets the engine options and the warning flag first, runs main() to
 * its end, and then inspects what it left behind: the window, the loaded libraries, the display
 * tree and the log.
 */
#include "source/shell/ApplicationMain.h"

#include <gtest/gtest.h>

#include "platform/lime/system/System.h"
#include "platform/lime/ui/Window.h"
#include "platform/openfl/display/Stage.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ManifestResources.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/StartUpFixture.h"

class ApplicationMainTest : public testsupport::StartUpFixture {};

TEST_F(ApplicationMainTest, MetadataInItsOrder) {
    openfl::Application app;
    ApplicationMain::writeMetadata(app);
    EXPECT_EQ(app.meta.keys(), (std::vector<std::string>{"build", "company", "file", "name", "packageName", "version"}));
    EXPECT_EQ(app.meta.get("build"), rt::Value("810"));
    EXPECT_EQ(app.meta.get("file"), rt::Value("Veldor Engine"));
    EXPECT_EQ(app.meta.get("name"), rt::Value("Tunekonight : Veldor Engine"));
    EXPECT_EQ(app.meta.get("version"), rt::Value("0.2.8"));
    // These two are checked for being texts with content, not for their exact wording.
    for (const char* key : {"company", "packageName"}) {
        ASSERT_TRUE(app.meta.get(key).isString()) << key;
        EXPECT_FALSE(app.meta.get(key).asString().empty()) << key;
    }
}

TEST_F(ApplicationMainTest, WindowAttributesAndConfigOverrides) {
    // A null config gives the built-in attributes unchanged.
    lime::WindowAttributes a = ApplicationMain::windowAttributes(rt::Value());
    EXPECT_FALSE(a.allowHighDPI || a.alwaysOnTop || a.borderless || a.fullscreen || a.hidden || a.maximized ||
                 a.minimized);
    EXPECT_TRUE(a.resizable);
    EXPECT_EQ(a.frameRate, 24);
    EXPECT_EQ(a.width, 1280);
    EXPECT_EQ(a.height, 720);
    EXPECT_EQ(a.title, "Tunekonight : Veldor Engine");
    EXPECT_FALSE(a.x.has_value() || a.y.has_value());
    // The parameters are an empty map and not null, so they can be read without a null check.
    EXPECT_TRUE(a.parameters.isMap() && a.parameters.asMap()->size() == 0);
    EXPECT_EQ(a.context.antialiasing, 0);
    EXPECT_EQ(a.context.background, 0);
    EXPECT_EQ(a.context.colorDepth, 32);
    EXPECT_TRUE(a.context.depth && a.context.hardware && a.context.stencil);
    EXPECT_FALSE(a.context.vsync);
    EXPECT_FALSE(a.context.type.has_value());

    // Window fields first, then context fields; other names are ignored.
    auto config = rt::Value::map();
    // width and title belong to the window, vsync and background to its context, yet all sit in
    // one flat map. rootPath and nothing match neither and must do no harm.
    config.asMap()->set("width", rt::Value(640));
    config.asMap()->set("title", rt::Value("Other"));
    config.asMap()->set("vsync", rt::Value(true));
    config.asMap()->set("background", rt::Value(0x102030));
    config.asMap()->set("rootPath", rt::Value("data/"));
    config.asMap()->set("nothing", rt::Value(1));
    a = ApplicationMain::windowAttributes(config);
    EXPECT_EQ(a.width, 640);
    // The config did not name a height, so the built-in value stays: overrides work field by
    // field.
    EXPECT_EQ(a.height, 720);
    EXPECT_EQ(a.title, "Other");
    EXPECT_TRUE(a.context.vsync);
    EXPECT_EQ(a.context.background, 0x102030);
}

TEST_F(ApplicationMainTest, StartUpRunsToTheFirstScreen) {
    auto o = options();
    // The limit ends the run after a few frames, so that main() returns and the checks below can
    // be made.
    o.frameLimit = 3;
    // The overrides are texts, as on a command line, and have to arrive as numbers in the window
    // attributes.
    o.windowOverrides = {{"width", "1366"}, {"height", "768"}};
    ApplicationMain::engineOptions = o;
    // Must be set before main(), because the title screen is expected as the first screen and not
    // the warning.
    FlashingState::leftState = true;  // the warning was answered earlier in this run
    // Captured from before the start, so that lines logged during start-up are counted too.
    testsupport::LogCapture log;
    ApplicationMain::main();
    EXPECT_EQ(ApplicationMain::exitCode, 0);
    EXPECT_EQ(lime::System::entryPointName(), "Veldor Engine");

    auto& app = *ApplicationMain::app;
    EXPECT_EQ(app.meta.get("file"), rt::Value("Veldor Engine"));
    ASSERT_TRUE(app.window());
    EXPECT_EQ(app.window()->attributes().width, 1366);  // the engine's "--window-" options win
    // No override named the frame rate, so the built-in 24 remains next to the overridden width.
    EXPECT_EQ(app.window()->attributes().frameRate, 24);

    // Every library was queued by name and loaded by the preloader from ./manifest/.
    EXPECT_EQ(ManifestResources::preloadLibraryNames->size(), 9u);
    for (std::string_view name : ManifestResources::libraryNames())
        EXPECT_TRUE(lime::Assets::hasLibrary(name)) << name;

    // Main under the root container, the game object with the title screen, then the counter.
    auto root = openfl::Lib::current();
    ASSERT_EQ(root->numChildren(), 1);
    auto main = std::dynamic_pointer_cast<Main>(root->getChildAt(0));
    ASSERT_TRUE(main);
    // One more than the window's built-in width of 1280, and not affected by the window override
    // of 1366.
    EXPECT_EQ(main->gameWidth, 1281);
    auto game = gameOf(*main);
    ASSERT_TRUE(game);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(game->state()));
    // The counter comes after the game object at index 0, so it is drawn on top of it. The cast
    // gives both pointers the same type for the comparison.
    EXPECT_EQ(main->getChildAt(1), std::static_pointer_cast<openfl::DisplayObject>(Main::fpsVar));

    // The title screen started rich presence once; with no application id it is off, one line.
    EXPECT_TRUE(DiscordClient::isInitialized);
    EXPECT_EQ(log.count("Discord Client initialized"), 1);
    EXPECT_EQ(log.count("no application id"), 1);
}

TEST_F(ApplicationMainTest, StaticsByName) {
    const rt::ClassInfo* cls = rt::resolveClass("ApplicationMain");
    ASSERT_TRUE(cls);
    for (const char* name : {"main", "create", "start"}) EXPECT_TRUE(rt::hasField(rt::Value(cls), name)) << name;
}
