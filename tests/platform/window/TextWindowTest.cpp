// Text in a real window: an outlined FlxText over a grey box. Points are chosen from the text's
// own picture (a pixel fully inside a glyph, one fully inside the outline) and checked on the
// read-back game surface.
#include <gtest/gtest.h>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/text/FlxText.h"
#include "tests/platform/window/WindowFixture.h"

using namespace flixel;
using windowtest::colorNear;

namespace {

class TextState : public FlxState {
public:
    std::shared_ptr<FlxText> label;
    void create() override {
        auto back = std::make_shared<FlxSprite>(100, 100);
        back->makeGraphic(400, 120, static_cast<std::int32_t>(0xFF808080u));
        add(back);
        label = std::make_shared<FlxText>(120, 120, 0, "HELLO", 48);
        label->setFormat("", 48, 0xFFFF00, "left", FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000u));
        label->borderSize = 3;
        add(label);
    }
};

// The first pixel of [bmp] whose 3×3 neighbourhood is all opaque [rgb]; false when none.
bool solidPixel(const openfl::BitmapData& bmp, std::uint32_t rgb, int& outX, int& outY) {
    for (int y = 1; y + 1 < bmp.height(); ++y)
        for (int x = 1; x + 1 < bmp.width(); ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx) all = bmp.getPixel32(x + dx, y + dy) == (0xFF000000u | rgb);
            if (all) {
                outX = x, outY = y;
                return true;
            }
        }
    return false;
}

}  // namespace

TEST(WindowText, DrawsOutlinedTextWhereItsPictureHasIt) {
    WINDOW_TEST_NEEDS_DISPLAY();
    lime::EngineOptions o = lime::EngineOptions::headless(60);
    o.video = lime::VideoBackend::Window;
    std::shared_ptr<TextState> state;
    GameHost host(o, [&]() -> FlxStateRef { return state = std::make_shared<TextState>(); });
    auto* device = dynamic_cast<backend::SdlWindowDevice*>(&host.app().window()->device());
    ASSERT_TRUE(device);
    host.run(2);
    ASSERT_TRUE(state);
    const auto& bmp = *state->label->textBitmap();
    int gx = 0, gy = 0, ox = 0, oy = 0;
    ASSERT_TRUE(solidPixel(bmp, 0xFFFF00, gx, gy));
    ASSERT_TRUE(solidPixel(bmp, 0x000000, ox, oy));
    auto s = windowtest::readBack(device->glRenderer());
    EXPECT_TRUE(colorNear(s.at(120 + gx, 120 + gy), 0xFFFFFF00u)) << "inside a glyph";
    EXPECT_TRUE(colorNear(s.at(120 + ox, 120 + oy), 0xFF000000u)) << "inside the outline";
    EXPECT_TRUE(colorNear(s.at(110, 110), 0xFF808080u)) << "the box around the text";
    EXPECT_TRUE(colorNear(s.at(50, 50), 0xFF000000u)) << "camera background";
}
