// Shared by the graphics and animation tests: the fixture atlas (tests/fixtures/atlas/sheet.*)
// over a 16 × 8 bitmap whose pixel (x, y) is 0xFF00XXYY, so every pixel tells where it came from.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/fs/FileSystem.h"

namespace atlas_fixture {

inline std::uint32_t colourAt(int x, int y) { return 0xFF000000u | (std::uint32_t(x) << 8) | std::uint32_t(y); }

inline openfl::BitmapDataRef sheetBitmap() {
    auto b = std::make_shared<openfl::BitmapData>(16, 8, true, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) b->setPixel32(x, y, colourAt(x, y));
    return b;
}

inline std::string fixtureText(const std::string& name) {
    auto text = rt::fs::readText(std::string(VELDOR_FIXTURES) + "/atlas/" + name);
    EXPECT_TRUE(text) << name;
    return text ? text.value() : std::string();
}

inline flixel::FlxAtlasFramesRef sparrowSheet() {
    return flixel::FlxAtlasFrames::fromSparrow(rt::Value(sheetBitmap()), fixtureText("sheet.xml"));
}

}  // namespace atlas_fixture
