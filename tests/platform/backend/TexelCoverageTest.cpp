#include "platform/backend/TexelCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace backend;

namespace {

// A 130 × 6 picture (rows span three 64-bit words), clear but for the texels listed.
struct Picture {
    int width = 130, height = 6;
    std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(130 * 6, 0x00FFFFFFu);  // clear, white
    void show(int x, int y, std::uint32_t c = 0xFF102030u) { argb[static_cast<std::size_t>(y) * 130 + x] = c; }
};

}  // namespace

TEST(TexelCoverage, BoundsTheTexelsThatShowInsideAndBesideARegion) {
    Picture p;
    p.show(3, 1);
    p.show(5, 3, 0x01000000u);  // barely there still shows
    p.show(63, 2);
    p.show(64, 4);
    p.show(129, 5);
    TexelCoverage c = TexelCoverage::fromArgb(p.argb.data(), p.width, p.height);
    ASSERT_TRUE(c.isKnown());
    struct Case {
        const char* what;
        RectF region;
        int spread;
        bool visible;
        RectF bounds;
    };
    const Case cases[] = {
        {"whole picture", {0, 0, 130, 6}, 0, true, {3, 1, 127, 5}},
        {"left part", {0, 0, 8, 6}, 0, true, {3, 1, 3, 3}},
        {"across a word boundary", {60, 0, 10, 6}, 0, true, {63, 2, 2, 3}},
        {"last texel of the last word", {100, 0, 30, 6}, 0, true, {129, 5, 1, 1}},
        {"all clear", {6, 0, 50, 6}, 0, false, {}},
        {"clear when sampled nearest", {6, 0, 57, 6}, 0, false, {}},
        {"clear, but neighbours blend in when filtered", {6, 0, 57, 6}, 1, true, {5, 2, 59, 2}},
        {"fractional region reads the texels it overlaps", {2.5, 0.5, 1, 1}, 0, true, {3, 1, 1, 1}},
    };
    for (const Case& k : cases) {
        RectF out{-1, -1, -1, -1};
        // Asked twice: the second answer comes from the memo and must match the first.
        for (int round = 0; round < 2; ++round) {
            bool visible = c.visibleTexels(k.region, k.spread, out);
            EXPECT_EQ(visible, k.visible) << k.what << " round " << round;
            if (!k.visible || !visible) continue;
            EXPECT_DOUBLE_EQ(out.x, k.bounds.x) << k.what;
            EXPECT_DOUBLE_EQ(out.y, k.bounds.y) << k.what;
            EXPECT_DOUBLE_EQ(out.width, k.bounds.width) << k.what;
            EXPECT_DOUBLE_EQ(out.height, k.bounds.height) << k.what;
        }
    }
}

TEST(TexelCoverage, KeepsRegionsWholeWhenItCannotTell) {
    Picture p;  // all clear
    TexelCoverage c = TexelCoverage::fromArgb(p.argb.data(), p.width, p.height);
    const RectF outside[] = {{-1, 0, 4, 4}, {128, 0, 4, 4}, {0, 4, 4, 4}, {0, 0, 0, 4}};
    for (const RectF& r : outside) {
        RectF out;
        EXPECT_TRUE(c.visibleTexels(r, 0, out)) << "edge texels repeat outside the picture";
        EXPECT_DOUBLE_EQ(out.x, r.x);
        EXPECT_DOUBLE_EQ(out.width, r.width);
    }
    RectF out;
    EXPECT_TRUE(TexelCoverage().visibleTexels({0, 0, 4, 4}, 0, out)) << "no picture known";
    EXPECT_FALSE(TexelCoverage::fromArgb(nullptr, 4, 4).isKnown());
}

TEST(TexelCoverage, ReadsPremultipliedBytesAsShownUnlessAllZero) {
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 0);
    rgba[(1 * 4 + 2) * 4 + 0] = 7;  // colour without alpha (added light) still changes a pixel
    rgba[(3 * 4 + 0) * 4 + 3] = 255;
    TexelCoverage c = TexelCoverage::fromRgba(rgba.data(), 4, 4);
    RectF out;
    ASSERT_TRUE(c.visibleTexels({0, 0, 4, 4}, 0, out));
    EXPECT_DOUBLE_EQ(out.x, 0);
    EXPECT_DOUBLE_EQ(out.y, 1);
    EXPECT_DOUBLE_EQ(out.width, 3);
    EXPECT_DOUBLE_EQ(out.height, 3);
    EXPECT_FALSE(c.visibleTexels({0, 0, 4, 1}, 0, out));
}

TEST(TexelCoverage, TellsPicturesOfOnlyOpaqueAndClearTexels) {
    struct Case {
        const char* what;
        std::uint32_t texel;  // straight ARGB of texel (1, 1); the rest clear or opaque
        bool opaqueOrClear;
    };
    const Case cases[] = {
        {"opaque", 0xFF336699u, true},
        {"clear with a colour (nothing once premultiplied)", 0x00FFFFFFu, true},
        {"nearly opaque", 0xFE336699u, false},
        {"barely there", 0x01336699u, false},
    };
    for (const Case& k : cases) {
        std::vector<std::uint32_t> argb(4 * 4, 0);
        argb[0] = 0xFFFFFFFFu;
        argb[5] = k.texel;
        EXPECT_EQ(TexelCoverage::fromArgb(argb.data(), 4, 4).isOpaqueOrClear(), k.opaqueOrClear) << k.what;
    }
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 0);
    rgba[3] = 255;
    EXPECT_TRUE(TexelCoverage::fromRgba(rgba.data(), 4, 4).isOpaqueOrClear());
    rgba[8] = 7;  // colour without alpha: adds light, so it is not clear
    EXPECT_FALSE(TexelCoverage::fromRgba(rgba.data(), 4, 4).isOpaqueOrClear());
    EXPECT_FALSE(TexelCoverage().isOpaqueOrClear());
}

TEST(TexelCoverage, BuiltABandOfRowsAtATimeAnswersAsFromTheWholePicture) {
    // 130 × 6 premultiplied texels: a few opaque ones, and one translucent in the last row.
    const int w = 130, h = 6;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    auto set = [&](int x, int y, std::uint8_t a) {
        std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
        p[0] = p[1] = p[2] = p[3] = a;
    };
    set(3, 0, 255), set(70, 2, 255), set(129, 3, 255), set(64, 5, 128);
    const TexelCoverage whole = TexelCoverage::fromRgba(rgba.data(), w, h);
    const RectF regions[] = {{0, 0, 130, 6}, {60, 1, 20, 3}, {0, 4, 60, 2}, {100, 0, 30, 3}, {10, 0, 40, 6}};
    for (int band : {1, 4, 6}) {
        TexelCoverage built = TexelCoverage::forRows(w, h);
        for (int y = 0; y < h; y += band) {
            EXPECT_TRUE(built.isOpaqueOrClear()) << "the translucent texel is in the last row: " << band << " " << y;
            const int rows = std::min(band, h - y);
            built.addRgbaRows(rgba.data() + static_cast<std::size_t>(y) * w * 4, y, rows);
        }
        EXPECT_FALSE(built.isOpaqueOrClear()) << band;
        for (const RectF& region : regions)
            for (int spread : {0, 1}) {
                RectF a, b;
                const bool va = whole.visibleTexels(region, spread, a), vb = built.visibleTexels(region, spread, b);
                EXPECT_EQ(va, vb) << band << " " << region.x << "," << region.y;
                if (va && vb) {
                    EXPECT_DOUBLE_EQ(a.x, b.x);
                    EXPECT_DOUBLE_EQ(a.y, b.y);
                    EXPECT_DOUBLE_EQ(a.width, b.width);
                    EXPECT_DOUBLE_EQ(a.height, b.height);
                }
            }
    }
}

TEST(TexelCoverage, ScansEachRegionOnceAndStaysRightPastItsMemo) {
    // A sheet of 16 frames of 64 × 64 in a row, each asked in turn, three times over.
    std::vector<std::uint32_t> argb(1024 * 64, 0);
    argb[5 * 1024 + 70] = 0xFF000000u;  // one texel in frame 1
    TexelCoverage c = TexelCoverage::fromArgb(argb.data(), 1024, 64);
    RectF out;
    for (int round = 0; round < 3; ++round)
        for (int f = 0; f < 16; ++f)
            for (int spread : {0, 1}) EXPECT_EQ(c.visibleTexels({f * 64.0, 0, 64, 64}, spread, out), f == 1);
    EXPECT_EQ(c.scanCount(), 32u) << "every answer after the first round comes from the memo";
    // Thousands of regions (a clip that moves every frame) overflow the memo, which starts over.
    for (int i = 0; i < 6000; ++i) c.visibleTexels({i * 0.01, 0, 64, 64}, 0, out);
    ASSERT_TRUE(c.visibleTexels({64, 0, 64, 64}, 0, out));
    EXPECT_DOUBLE_EQ(out.x, 70);
    EXPECT_DOUBLE_EQ(out.y, 5);
    EXPECT_FALSE(c.visibleTexels({0, 0, 64, 64}, 0, out));
}
