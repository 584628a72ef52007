/*
 * Samples single pixels of generated gradients and compares them with colours worked out by hand.
 * The first test drives the bitmap builder through a table of sizes, colour lists, band heights,
 * rotations and blending modes. The second checks that the sprite builder yields a sprite of the
 * requested size with the same kind of content, both called directly and by name through
 * reflection.
 */
#include "platform/flixel/util/FlxGradient.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/Reflect.h"

using flixel::FlxGradient;

namespace {
constexpr std::int32_t kClear = 0x00000000;
// Colours travel as signed 32-bit ints, and 0xFF000000 exceeds that range, so the cast is needed
// to put it in a braced list without a narrowing error.
constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);
}  // namespace

TEST(FlxGradient, SpreadsColoursAlongTheDirection) {
    struct Case {
        int width, height;
        std::vector<std::int32_t> colors;
        int chunk, rotation;
        bool interpolate;
        int x, y;
        std::uint32_t expected;
    } cases[] = {
        // Top to bottom: first row is the first colour, last row the last, alpha mixed between.
        {4, 5, {kClear, kBlack}, 1, 90, true, 0, 0, 0x00000000},
        {4, 5, {kClear, kBlack}, 1, 90, true, 3, 4, 0xFF000000},
        {4, 5, {kClear, kBlack}, 1, 90, true, 2, 2, 0x7F000000},
        {4, 5, {kBlack, kClear}, 1, 90, true, 1, 1, 0xBF000000},
        // Left to right, and the reverse turn.
        {5, 2, {kClear, kBlack}, 1, 0, true, 4, 0, 0xFF000000},
        {5, 2, {kClear, kBlack}, 1, 180, true, 4, 1, 0x00000000},
        // Three colours: the middle one at the middle row.
        {1, 5, {kBlack, static_cast<std::int32_t>(0xFFFFFFFF), kBlack}, 1, 90, true, 0, 2, 0xFFFFFFFF},
        // Bands of 2 rows share a colour.
        {1, 5, {kClear, kBlack}, 2, 90, true, 0, 1, 0x00000000},
        {1, 5, {kClear, kBlack}, 2, 90, true, 0, 3, 0x7F000000},
        // Hard steps: each colour an equal share.
        {1, 4, {kClear, kBlack}, 1, 90, false, 0, 1, 0x00000000},
        {1, 4, {kClear, kBlack}, 1, 90, false, 0, 2, 0xFF000000},
        // One colour fills; none leaves it clear.
        {3, 3, {kBlack}, 1, 90, true, 2, 2, 0xFF000000},
        {3, 3, {}, 1, 90, true, 1, 1, 0x00000000},
    };
    for (const Case& c : cases) {
        auto bitmap = FlxGradient::createGradientBitmapData(c.width, c.height, c.colors, c.chunk, c.rotation,
                                                            c.interpolate);
        ASSERT_EQ(bitmap->width(), c.width);
        ASSERT_EQ(bitmap->height(), c.height);
        // Row 1 of 5 from black to clear is a quarter of the way: alpha 255 * 0.75 = 191.25, cut
        // to 0xBF. With bands of 2, five rows make three bands, so row 3 lies in the middle one
        // and gets 127.5, cut to 0x7F.
        EXPECT_EQ(bitmap->getPixel32(c.x, c.y), c.expected)
            << c.width << "x" << c.height << " rot " << c.rotation << " at " << c.x << "," << c.y;
    }
}

TEST(FlxGradient, SpriteShowsTheGradientAtItsSizeAndByName) {
    platform::registerClasses();
    auto sprite = FlxGradient::createGradientFlxSprite(8, 6, {kBlack, kClear});
    EXPECT_EQ(sprite->frameWidth, 8);
    EXPECT_EQ(sprite->frameHeight, 6);
    EXPECT_DOUBLE_EQ(sprite->width, 8);
    EXPECT_DOUBLE_EQ(sprite->height, 6);
    // With the rotation left to its default, the first colour is at the top left and the last at
    // the bottom right.
    EXPECT_EQ(sprite->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(sprite->getPixel32(7, 5), 0x00000000u);

    auto colors = std::make_shared<rt::Array>(rt::Array{rt::Value(kClear), rt::Value(kBlack)});
    auto made = rt::callStatic(rt::resolveClass("flixel.util.FlxGradient"), "createGradientFlxSprite",
                               std::vector<rt::Value>{rt::Value(2), rt::Value(3), rt::Value(colors)});
    ASSERT_TRUE(made.ok());
    auto byName = made.value.asObjectOf<flixel::FlxSprite>();
    ASSERT_TRUE(byName);
    // Row 2 is the last of 3, so it must show the second colour exactly.
    EXPECT_EQ(byName->getPixel32(1, 2), 0xFF000000u);
}
