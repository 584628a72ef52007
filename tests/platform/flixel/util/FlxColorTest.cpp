/*
 * Checks that a colour built from channels, hue values or text holds the expected packed 32-bit
 * value, with alpha in the top byte, then red, green and blue. Table-driven cases cover the
 * building functions, and single assertions cover setters, constants and blending. The last test
 * goes through the reflection layer instead, where the same bits appear as a signed integer, so it
 * registers the classes before resolving one by name.
 */
#include "platform/flixel/util/FlxColor.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "runtime/reflect/Reflect.h"

using flixel::FlxColor;

TEST(FlxColor, BuildsAndReadsChannels) {
    struct Case {
        FlxColor color;
        int a, r, g, b;
    } cases[] = {
        {FlxColor::fromRGB(1, 2, 3), 255, 1, 2, 3},
        {FlxColor::fromRGB(300, -5, 128, 64), 64, 255, 0, 128},  // clamped
        {FlxColor::fromRGBFloat(1, 0.5, 0, 0.2), 51, 255, 128, 0},
        {FlxColor::fromRGBFloat(2, -1, 0, 1), 255, 255, 0, 0},
        {FlxColor(0x80FF0000), 128, 255, 0, 0},
        {FlxColor::fromInt(-1), 255, 255, 255, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.getAlpha(), c.a) << std::hex << c.color.argb();
        EXPECT_EQ(c.color.getRed(), c.r) << std::hex << c.color.argb();
        EXPECT_EQ(c.color.getGreen(), c.g) << std::hex << c.color.argb();
        EXPECT_EQ(c.color.getBlue(), c.b) << std::hex << c.color.argb();
    }
    // Setters follow the same limits as the builders: 400 becomes 255, -3 becomes 0, and 0.5 gives
    // 127.5, rounded up to 0x80. Alpha 0 leaves the other three channels as they were, hence
    // 0x00FF0080.
    FlxColor c = FlxColor::BLACK;
    c.setRed(400);
    c.setGreen(-3);
    c.setBlueFloat(0.5);
    c.setAlpha(0);
    EXPECT_EQ(c.argb(), 0x00FF0080u);
    // The bits are kept and only the sign reading changes: 0xFFFF0000 is 4294901760, less 2^32 is
    // -65536.
    EXPECT_EQ(FlxColor::RED.toInt(), -65536);
    EXPECT_EQ(FlxColor::WHITE.toInt(), -1);
}

TEST(FlxColor, ConvertsHueSaturationBrightness) {
    struct Case {
        double h, s, b;
        std::uint32_t argb;
    } cases[] = {
        {0, 1, 1, 0xFFFF0000},   {120, 1, 1, 0xFF00FF00}, {240, 1, 1, 0xFF0000FF}, {60, 1, 1, 0xFFFFFF00},
        {300, 1, 0.5, 0xFF800080}, {0, 0, 0.5, 0xFF808080}, {480, 1, 1, 0xFF00FF00},  // wraps
        {-60, 1, 1, 0xFFFF00FF},
    };
    for (const Case& c : cases) {
        FlxColor color = FlxColor::fromHSB(c.h, c.s, c.b);
        EXPECT_EQ(color.argb(), c.argb) << c.h;
        FlxColor back = FlxColor::fromHSB(color.getHue(), color.getSaturation(), color.getBrightness());
        EXPECT_EQ(back.argb(), c.argb) << c.h;  // round trip
    }
    EXPECT_DOUBLE_EQ(FlxColor::GRAY.getHue(), 0);
    EXPECT_DOUBLE_EQ(FlxColor::GRAY.getSaturation(), 0);
    EXPECT_DOUBLE_EQ(FlxColor(0xFF00FFFF).getHue(), 180);

    FlxColor c = FlxColor(0x80FF0000);
    c.setHue(120);
    EXPECT_EQ(c.argb(), 0x8000FF00u);  // alpha kept
    c.setBrightness(0);
    EXPECT_EQ(c.argb(), 0x80000000u);
    c = FlxColor::RED;
    c.setSaturation(0);
    // Saturation goes to 0 while brightness stays at 1, so red turns white, not grey.
    EXPECT_EQ(c.argb(), 0xFFFFFFFFu);
}

TEST(FlxColor, InterpolatesAndParses) {
    // Halfway is 127.5, which gives 0x7F here, whereas fromRGBFloat turns the same 127.5 into 128.
    EXPECT_EQ(FlxColor::interpolate(FlxColor::BLACK, FlxColor::WHITE, 0.5).argb(), 0xFF7F7F7Fu);  // truncated
    EXPECT_EQ(FlxColor::interpolate(FlxColor(0x00000000), FlxColor(0xFF33FF99), 1).argb(), 0xFF33FF99u);
    EXPECT_EQ(FlxColor::interpolate(FlxColor::RED, FlxColor::BLUE, 0).argb(), 0xFFFF0000u);
    EXPECT_EQ(FlxColor::interpolate(FlxColor::RED, FlxColor::BLUE, 7).argb(), 0xFF0000FFu);  // clamped

    struct Case {
        const char* text;
        std::optional<std::uint32_t> argb;
    } cases[] = {
        {"#33FF99", 0xFF33FF99}, {"0x8033ff99", 0x8033FF99}, {"0X33FF99", 0xFF33FF99}, {"red", 0xFFFF0000},
        {"Transparent", 0x00000000}, {"#33FF9", std::nullopt}, {"0xGG0000", std::nullopt},
        {"teal", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto parsed = FlxColor::fromString(c.text);
        // This must be an ASSERT: if only one side held a value, the dereference of c.argb below
        // could hit an empty optional.
        ASSERT_EQ(parsed.has_value(), c.argb.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->argb(), *c.argb) << c.text;
        }
    }
}

TEST(FlxColor, ScriptsSeeSignedInts) {
    platform::registerClasses();
    const rt::ClassInfo* cls = rt::resolveClass("flixel.util.FlxColor");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(rt::getStatic(cls, "RED"), rt::Value(-65536));
    auto rgb = rt::callStatic(cls, "fromRGB", std::vector<rt::Value>{255, 0, 0});
    ASSERT_TRUE(rgb.ok());
    EXPECT_EQ(rgb.value, rt::Value(-65536));
    // Script colours are plain ints: -16777216 is 0xFF000000, opaque black, and -1 is opaque
    // white, which ratio 1.0 must return exactly.
    auto mixed = rt::callStatic(cls, "interpolate", std::vector<rt::Value>{-16777216, -1, 1.0});
    ASSERT_TRUE(mixed.ok());
    EXPECT_EQ(mixed.value, rt::Value(-1));
    auto bad = rt::callStatic(cls, "fromString", std::vector<rt::Value>{"nope"});
    ASSERT_TRUE(bad.ok());
    EXPECT_TRUE(bad.value.isNull());
}
