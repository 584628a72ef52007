// Ink: where a text picture has visible pixels, for the text tests' pixel checks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/openfl/display/BitmapData.h"

namespace texttest {

struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int count = 0;
    bool empty() const { return count == 0; }
};

// Bounds and count of the pixels of [bmp] that [match] accepts (default: alpha above 0).
inline Ink inkOf(const openfl::BitmapData& bmp,
                 const std::function<bool(std::uint32_t)>& match = [](std::uint32_t p) { return (p >> 24) > 0; }) {
    Ink ink;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            if (match(bmp.getPixel32(x, y))) {
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                ++ink.count;
            }
    return ink;
}

// Opaque pixels of exactly colour [rgb].
inline std::function<bool(std::uint32_t)> opaqueColor(std::uint32_t rgb) {
    return [rgb](std::uint32_t p) { return (p >> 24) == 0xFF && (p & 0xFFFFFF) == rgb; };
}

}  // namespace texttest
