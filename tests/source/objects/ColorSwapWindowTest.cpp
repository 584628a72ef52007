// The colour swap drawn in a real window: hue, saturation and brightness shifts of solid boxes,
// and the outline around an opaque block (3 texels away horizontally or vertically, never on the
// diagonal). Colours are checked at chosen points of the game surface; skips without a display.
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/ShaderParameter.h"
#include "source/objects/ColorSwap.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/source/support/LogCapture.h"

using windowtest::colorNear;

namespace {

struct Shift {
    double x, y;
    std::uint32_t argb;
    double hue, saturation, brightness;
};

constexpr Shift kBoxes[] = {
    {50, 50, 0xFFFF0000u, 0.5, 0, 0},     // red half way round the wheel: cyan
    {200, 50, 0xFFFF0000u, 1, 0, 0},      // a full turn: red again
    {350, 50, 0xFF804020u, 0, -1, 0},     // no saturation left: grey at the same value
    {500, 50, 0xFF804020u, 0, 0, -1},     // no brightness left: black
    {650, 50, 0xFF402010u, 0, 0, 1},      // brightness doubled
    {800, 50, 0xFF808080u, 0, 0, 0},      // no shift: unchanged
};

class SwapState : public flixel::FlxState {
public:
    void create() override {
        for (const Shift& b : kBoxes) {
            auto s = std::make_shared<flixel::FlxSprite>(b.x, b.y);
            s->makeGraphic(100, 100, static_cast<std::int32_t>(b.argb), true);
            auto swap = std::make_shared<ColorSwap>();
            swap->hue = b.hue;
            swap->saturation = b.saturation;
            swap->brightness = b.brightness;
            s->shader = swap->shader();
            add(s);
            swaps.push_back(swap);
        }
        // A 20 × 20 transparent image with an opaque blue block over columns and rows 8 to 11,
        // drawn at (50, 300) with the outline on.
        auto bitmap = std::make_shared<openfl::BitmapData>(20, 20, true, 0x00000000u);
        for (int y = 8; y < 12; ++y)
            for (int x = 8; x < 12; ++x) bitmap->setPixel32(x, y, 0xFF0000FFu);
        auto outlined = std::make_shared<flixel::FlxSprite>(50, 300);
        outlined->loadGraphic(rt::Value(bitmap));
        auto swap = std::make_shared<ColorSwap>();
        swap->shader()->data().getAs<openfl::ShaderParameter>("awesomeOutline")->value = rt::Value::array({true});
        outlined->shader = swap->shader();
        add(outlined);
        swaps.push_back(swap);
    }
    std::vector<std::shared_ptr<ColorSwap>> swaps;
};

struct Probe {
    int x, y;
    std::uint32_t color;
    const char* what;
};

constexpr Probe kProbes[] = {
    {100, 100, 0xFF00FFFFu, "hue 0.5 turns red into cyan"},
    {250, 100, 0xFFFF0000u, "hue 1 leaves red"},
    {400, 100, 0xFF808080u, "saturation -1 gives grey"},
    {550, 100, 0xFF000000u, "brightness -1 gives black"},
    {700, 100, 0xFF804020u, "brightness 1 doubles the value"},
    {850, 100, 0xFF808080u, "no shift"},
    {50 + 9, 300 + 9, 0xFF0000FFu, "the opaque block itself"},
    {50 + 14, 300 + 9, 0xFFFFFFFFu, "3 texels right of the block: outline"},
    {50 + 9, 300 + 5, 0xFFFFFFFFu, "3 texels above the block: outline"},
    {50 + 15, 300 + 9, 0xFF000000u, "4 texels away: transparent"},
    {50 + 14, 300 + 14, 0xFF000000u, "diagonal to the block: transparent"},
};

}  // namespace

TEST(ColorSwapWindow, ShiftsColoursAndDrawsTheOutline) {
    WINDOW_TEST_NEEDS_DISPLAY();
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    testsupport::LogCapture log;
    flixel::GameHost host(o, [] { return std::make_shared<SwapState>(); });
    auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
    ASSERT_TRUE(device);
    host.run(3);
    auto s = windowtest::readBack(device->glRenderer());
    ASSERT_EQ(s.width, 1280);
    for (const Probe& p : kProbes) EXPECT_TRUE(colorNear(s.at(p.x, p.y), p.color)) << p.what;
    EXPECT_EQ(log.count("SHADER:"), 0) << "the program builds";
}
