// Shared set-up of the window tests: a hidden SDL window with its GL context (skipping the test
// when there is no display), and colour probes on the read-back game surface.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/WindowBackend.h"
#include "platform/backend/sdl/SdlWindowDevice.h"
#include "platform/lime/ui/WindowAttributes.h"

namespace windowtest {

inline std::unique_ptr<backend::SdlWindowDevice> openHiddenWindow(int w = 64, int h = 64) {
    lime::WindowAttributes a;
    a.width = w;
    a.height = h;
    a.hidden = true;
    a.title = "window test";
    std::string error;
    auto d = backend::SdlWindowDevice::open(a, {}, {}, error);
    EXPECT_TRUE(d) << error;
    return d;
}

// The surface read back after a frame, with ARGB lookups.
struct Surface {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline Surface readBack(backend::GlRenderer& r) {
    Surface s;
    s.pixels = r.readSurface(s.width, s.height);
    return s;
}

// True when every channel of [got] is within [tolerance] of [want] (both 0xAARRGGBB).
inline ::testing::AssertionResult colorNear(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        int g = static_cast<int>((got >> shift) & 0xFF), w = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(g - w) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace windowtest

#define WINDOW_TEST_NEEDS_DISPLAY() \
    if (!backend::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)"
