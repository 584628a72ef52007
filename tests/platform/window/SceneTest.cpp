// A small engine scene drawn in a real window on the stepped clock: solid sprites, a rotated and
// scaled sprite, an additive sprite, a second camera with zoom and its own background, and a
// half-transparent camera. Colours are checked at chosen points of the game surface; the same
// scene run headless builds the same draw commands. Events a host queues arrive as headless.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/system/GameHost.h"
#include "runtime/fs/FileSystem.h"
#include "tests/platform/window/WindowFixture.h"

using namespace flixel;
using windowtest::colorNear;

namespace {

std::shared_ptr<FlxSprite> box(FlxState& state, double x, double y, int w, int h, std::uint32_t argb) {
    auto s = std::make_shared<FlxSprite>(x, y);
    s->makeGraphic(w, h, static_cast<std::int32_t>(argb));
    state.add(s);
    return s;
}

// Builds the scene in create(), after the game has reset the cameras for it.
class SceneState : public FlxState {
public:
    void create() override {
        box(*this, 50, 50, 100, 100, 0xFFFF0000u);
        // 100×20 turned a quarter and doubled about its centre (350, 110): 40 wide, 200 tall.
        auto turned = box(*this, 300, 100, 100, 20, 0xFF00FF00u);
        turned->angle = 90;
        turned->scale->set(2, 2);
        auto added = box(*this, 75, 75, 50, 50, 0xFF0000FFu);
        added->blend = backend::BlendMode::Add;
        // Zoom 2 about the centre of a 640×360 camera at (640, 0), cyan background.
        auto zoomed = std::make_shared<FlxCamera>(640, 0, 640, 360, 2);
        zoomed->bgColor = static_cast<std::int32_t>(0xFF00FFFFu);
        FlxG::cameras->add(zoomed, false);
        auto inZoom = box(*this, 310, 170, 20, 20, 0xFFFFFFFFu);
        inZoom->setCameras({zoomed});
        // A white camera at half alpha over the first camera's black.
        auto faded = std::make_shared<FlxCamera>(0, 400, 200, 200, 1);
        faded->bgColor = static_cast<std::int32_t>(0xFFFFFFFFu);
        faded->alpha = 0.5;
        FlxG::cameras->add(faded, false);
        // An atlas sprite: two 20×20 frames (yellow, magenta) read from sprite-sheet XML, its
        // animation started on the second frame and doubled about its centre (520, 520).
        auto sheet = std::make_shared<openfl::BitmapData>(40, 20, true, 0xFFFFFF00u);
        sheet->fillRect(std::make_shared<openfl::Rectangle>(20, 0, 20, 20), 0xFFFF00FFu);
        auto atlas = FlxAtlasFrames::fromSparrow(rt::Value(sheet),
                                                 "<TextureAtlas><SubTexture name=\"walk0\" x=\"0\" y=\"0\" width=\"20\" "
                                                 "height=\"20\"/><SubTexture name=\"walk1\" x=\"20\" y=\"0\" "
                                                 "width=\"20\" height=\"20\"/></TextureAtlas>");
        auto walker = std::make_shared<FlxSprite>(510, 510);
        walker->frames = atlas;
        walker->animation->addByPrefix("walk", "walk", 10, true);
        walker->animation->play("walk", true, false, 1);
        walker->scale->set(2, 2);
        add(walker);
    }
};

FlxGame::StateFactory scene() {
    return []() -> FlxStateRef { return std::make_shared<SceneState>(); };
}

lime::EngineOptions windowOptions() {
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    return o;
}

struct Probe {
    int x, y;
    std::uint32_t color;
    const char* what;
};

constexpr Probe kProbes[] = {
    {60, 60, 0xFFFF0000u, "red sprite"},
    {100, 100, 0xFFFF00FFu, "blue added onto red"},
    {20, 20, 0xFF000000u, "first camera background"},
    {350, 30, 0xFF00FF00u, "turned sprite, above its unturned place"},
    {350, 200, 0xFF00FF00u, "turned sprite, below"},
    {260, 110, 0xFF000000u, "left of the turned sprite"},
    {960, 180, 0xFFFFFFFFu, "sprite in the zoomed camera"},
    {930, 180, 0xFF00FFFFu, "zoomed camera background"},
    {985, 180, 0xFF00FFFFu, "zoomed camera background right of the doubled sprite"},
    {100, 500, 0xFF808080u, "half-transparent camera"},
    {700, 500, 0xFF000000u, "outside the extra cameras"},
    {505, 505, 0xFFFF00FFu, "atlas sprite on its second frame"},
    {535, 535, 0xFFFF00FFu, "atlas sprite, doubled"},
    {495, 520, 0xFF000000u, "left of the atlas sprite"},
};

}  // namespace

TEST(WindowScene, DrawsTheSceneAndCountsAsHeadless) {
    WINDOW_TEST_NEEDS_DISPLAY();
    backend::RenderStats windowStats;
    {
        GameHost host(windowOptions(), scene());
        auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
        ASSERT_TRUE(device);
        host.run(3);
        auto s = windowtest::readBack(device->glRenderer());
        ASSERT_EQ(s.width, 1280);
        ASSERT_EQ(s.height, 720);
        for (const Probe& p : kProbes) EXPECT_TRUE(colorNear(s.at(p.x, p.y), p.color)) << p.what;
        windowStats = host.stats();
    }
    GameHost headless(lime::EngineOptions::headless(60), scene());
    headless.run(3);
    EXPECT_EQ(windowStats.cameras, 3);
    EXPECT_EQ(headless.stats().cameras, windowStats.cameras);
    EXPECT_EQ(headless.stats().quads, windowStats.quads);
    EXPECT_EQ(headless.stats().drawCalls, windowStats.drawCalls);
}

// Keys and mouse events that an in-process host queues reach the game with a window as they
// do without one: on the next frame.
TEST(WindowScene, EventsQueuedByTheHostArriveOnTheNextFrame) {
    WINDOW_TEST_NEEDS_DISPLAY();
    GameHost host(windowOptions(), scene());
    host.step();
    const int enter = FlxKey::fromString("ENTER");
    host.keyDown(enter);
    host.step();
    ASSERT_TRUE(FlxG::keys);
    EXPECT_TRUE(FlxG::keys->anyJustPressed({enter}));
    host.keyUp(enter);
    host.step();
    EXPECT_TRUE(FlxG::keys->anyJustReleased({enter}));
    EXPECT_FALSE(FlxG::keys->anyPressed({enter}));
}

TEST(WindowScene, ScreenshotOptionWritesTheRequestedFrame) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto dir = std::filesystem::temp_directory_path() / "veldor-window-scene";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "frame2.png").string();
    std::filesystem::remove(file);
    lime::EngineOptions o = windowOptions();
    o.screenshots.push_back({2, file});
    {
        GameHost host(o, scene());
        host.step();
        EXPECT_FALSE(std::filesystem::exists(file)) << "written before its frame";
        host.run(2);
    }
    auto bytes = rt::fs::readBytes(file);
    ASSERT_TRUE(bytes.ok());
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load_from_memory(bytes.value().data(), static_cast<int>(bytes.value().size()), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    const unsigned char* p = px + (100 * w + 100) * 4;
    EXPECT_TRUE(colorNear((0xFFu << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2], 0xFFFF00FFu));
    stbi_image_free(px);
    std::filesystem::remove_all(dir);
}
