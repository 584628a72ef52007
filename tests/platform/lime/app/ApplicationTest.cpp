#include "platform/lime/app/Application.h"

#include <gtest/gtest.h>

#include "platform/lime/system/System.h"
#include "platform/lime/utils/Preloader.h"

using namespace lime;

TEST(Application, FrameLimitExitsThroughCancellableExit) {
    auto opts = EngineOptions::headless();
    opts.frameLimit = 3;
    Application app(opts);
    ASSERT_TRUE(app.createWindow(WindowAttributes{}));
    int asked = 0;
    app.onExit.push_back([&](ExitEvent& e) {
        if (++asked == 1) e.cancel();  // keep running once
    });
    EXPECT_EQ(app.exec(), 0);
    EXPECT_EQ(app.frameCount(), 4);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(System::exit(5));  // already exiting: listeners run again, nothing cancels
}

TEST(Application, WindowOverridesAndPreloaderOrder) {
    auto opts = EngineOptions::headless();
    opts.windowOverrides = {{"width", "800"}, {"fullscreen", "true"}};
    Application app(opts);
    WindowAttributes attrs;
    attrs.width = 1280;
    System::__parseArguments(attrs);
    EXPECT_EQ(attrs.width, 800);
    EXPECT_TRUE(attrs.fullscreen);
    EXPECT_FALSE(attrs.set("nonsense", rt::Value(1)));
    EXPECT_TRUE(attrs.set("vsync", rt::Value(true)));
    EXPECT_TRUE(attrs.context.vsync);
    ASSERT_TRUE(app.createWindow(attrs));
    EXPECT_TRUE(app.window()->getFullscreen());

    std::vector<std::string> loaded;
    Preloader::libraryLoader = [&](const std::string& name) {
        loaded.push_back(name);
        return true;
    };
    std::vector<std::pair<int, int>> progress;
    bool started = false;
    app.preloader->onProgress.push_back([&](int l, int t) { progress.emplace_back(l, t); });
    app.preloader->onComplete.push_back([&] { started = true; });
    app.preloader->addLibraryName("shared");
    app.preloader->addLibraryName("songs");
    app.preloader->load();
    EXPECT_FALSE(started);  // completes inside the loop
    app.step();
    EXPECT_TRUE(started);
    EXPECT_EQ(loaded, (std::vector<std::string>{"shared", "songs"}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    Preloader::libraryLoader = nullptr;
}

TEST(Application, ABadInputReplayStopsTheRun) {
    auto opts = EngineOptions::headless();
    opts.inputReplay = VELDOR_FIXTURES "/engine/bad-replay.txt";
    Application app(opts);
    EXPECT_FALSE(app.createWindow(WindowAttributes{}));
    EXPECT_TRUE(app.isExiting());
    EXPECT_EQ(app.exitCode(), 1);
}
