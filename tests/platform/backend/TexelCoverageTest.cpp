/*
 * Builds coverage maps from small pictures and checks which texels they report as showing. A map
 * comes from a whole picture at once, as straight ARGB or premultiplied bytes, or from bands of
 * rows added from the top down. A query takes a region and a spread, and returns whether anything
 * shows there along with the tight bounds of what does. When the map cannot tell, it answers true
 * and gives the region back whole, so nothing visible is trimmed. Answers are remembered, so
 * repeated queries and an overflowing memo are tested too.
 */
#include "platform/backend/TexelCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace backend;

namespace {

// A 130 × 6 picture (rows span three 64-bit words), clear but for the texels listed.
struct Picture {
    // The width is repeated in the array size and in the row stride of show(), so all of them must
    // change together. At 130 the third word of a row holds just two texels.
    int width = 130, height = 6;
    std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(130 * 6, 0x00FFFFFFu);  // clear, white
    void show(int x, int y, std::uint32_t c = 0xFF102030u) { argb[static_cast<std::size_t>(y) * 130 + x] = c; }
};

}  // namespace

TEST(TexelCoverage, BoundsTheTexelsThatShowInsideAndBesideARegion) {
    Picture p;
    p.show(3, 1);
    p.show(5, 3, 0x01000000u);  // barely there still shows
    // Columns 63 and 64 lie on either side of the first word boundary.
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
    // Bounds run from the first showing texel to one past the last: columns 3 to 129 give a width
    // of 127. In the filtered case the region covers columns 6 to 62, and a spread of 1 widens
    // that to 5 to 63. This brings in (5, 3) and (63, 2), hence x 5, width 59, y 2 and height 2.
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
        // Starts from values no case expects, so a query that leaves the rectangle untouched is
        // noticed.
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
    // In order, these reach past the left, right and bottom edges, and the last has no width. The
    // picture is all clear, so an answer of true can only mean that the map declined to judge.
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
    // The index is (y * 4 + x) * 4 + channel, so this is the red of texel (2, 1) and the next line
    // the alpha of (0, 3). Together they span columns 0 to 2 and rows 1 to 3, the 3 × 3 bounds
    // expected below.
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
        // Index 5 is 1 * 4 + 1, texel (1, 1).
        argb[5] = k.texel;
        EXPECT_EQ(TexelCoverage::fromArgb(argb.data(), 4, 4).isOpaqueOrClear(), k.opaqueOrClear) << k.what;
    }
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 0);
    rgba[3] = 255;
    EXPECT_TRUE(TexelCoverage::fromRgba(rgba.data(), 4, 4).isOpaqueOrClear());
    // Byte 8 is the red of texel (2, 0), whose alpha stays 0. In straight ARGB such a colour
    // vanishes once multiplied by its alpha, but premultiplied bytes are added as they are.
    rgba[8] = 7;  // colour without alpha: adds light, so it is not clear
    EXPECT_FALSE(TexelCoverage::fromRgba(rgba.data(), 4, 4).isOpaqueOrClear());
    // An unknown picture must not claim the property, since a caller could not rely on it.
    EXPECT_FALSE(TexelCoverage().isOpaqueOrClear());
}

TEST(TexelCoverage, BuiltABandOfRowsAtATimeAnswersAsFromTheWholePicture) {
    // 130 × 6 premultiplied texels: a few opaque ones, and one translucent in the last row.
    const int w = 130, h = 6;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    auto set = [&](int x, int y, std::uint8_t a) {
        std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
        // Four equal channels are valid premultiplied white at alpha a.
        p[0] = p[1] = p[2] = p[3] = a;
    };
    set(3, 0, 255), set(70, 2, 255), set(129, 3, 255), set(64, 5, 128);
    const TexelCoverage whole = TexelCoverage::fromRgba(rgba.data(), w, h);
    const RectF regions[] = {{0, 0, 130, 6}, {60, 1, 20, 3}, {0, 4, 60, 2}, {100, 0, 30, 3}, {10, 0, 40, 6}};
    // Six rows split into single rows, into 4 and then 2, and into one band holding everything.
    for (int band : {1, 4, 6}) {
        TexelCoverage built = TexelCoverage::forRows(w, h);
        for (int y = 0; y < h; y += band) {
            // Asked before each band goes in, so it also covers a map that has no rows yet.
            EXPECT_TRUE(built.isOpaqueOrClear()) << "the translucent texel is in the last row: " << band << " " << y;
            const int rows = std::min(band, h - y);
            // The pointer is to the first row of the band, not of the picture, while y says where
            // that row belongs.
            built.addRgbaRows(rgba.data() + static_cast<std::size_t>(y) * w * 4, y, rows);
        }
        EXPECT_FALSE(built.isOpaqueOrClear()) << band;
        for (const RectF& region : regions)
            for (int spread : {0, 1}) {
                RectF a, b;
                const bool va = whole.visibleTexels(region, spread, a), vb = built.visibleTexels(region, spread, b);
                EXPECT_EQ(va, vb) << band << " " << region.x << "," << region.y;
                // The bounds are compared only where both maps found something.
                if (va && vb) {
                    EXPECT_DOUBLE_EQ(a.x, b.x);
                    EXPECT_DOUBLE_EQ(a.y, b.y);
                    EXPECT_DOUBLE_EQ(a.width, b.width);
                    EXPECT_DOUBLE_EQ(a.height, b.height);
                }
            }
    }
}

TEST(TexelCoverage, AnswersAsTexelByTexelForPicturesOfBlocksClearFullAndMixed) {
    // 203 × 37 (its last blocks and words partly outside the picture): clear, with opaque
    // rectangles (whole blocks showing), a translucent one and scattered single texels.
    const int w = 203, h = 37;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    auto set = [&](int x, int y, std::uint8_t a) {
        std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
        p[0] = p[1] = p[2] = p[3] = a;
    };
    // x1 and y1 are exclusive.
    auto fill = [&](int x0, int y0, int x1, int y1, std::uint8_t a) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, a);
    };
    fill(16, 8, 40, 24, 255), fill(45, 3, 130, 30, 255), fill(150, 20, 203, 37, 128);
    // The seed is fixed, so a failure repeats from run to run. The two draws inside one set() call
    // may be made in either order, so another compiler can build a different picture.
    std::mt19937 rng(37);
    for (int i = 0; i < 60; ++i) set(static_cast<int>(rng() % w), static_cast<int>(rng() % h), 255);
    // Comes after the scattered texels so that none of them can fill the diagonal again.
    for (int y = 5; y < 30; ++y) set(60 + y, y, 0);  // a clear diagonal through the big rectangle
    // Alpha alone is enough here because set() writes the same value to all four channels.
    auto shows = [&](int x, int y) { return rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0; };
    // The bounds of the texels that show within reach of [region], worked out texel by texel.
    auto expected = [&](const RectF& region, int spread, RectF& out) {
        const int x0 = std::max(0, static_cast<int>(std::floor(region.x)) - spread);
        const int y0 = std::max(0, static_cast<int>(std::floor(region.y)) - spread);
        const int x1 = std::min(w, static_cast<int>(std::ceil(region.x + region.width)) + spread);
        const int y1 = std::min(h, static_cast<int>(std::ceil(region.y + region.height)) + spread);
        // maxX stays at -1 when nothing shows, and the return value rests on that. The rectangle
        // is then meaningless, with a negative or zero width, so callers must check the result
        // first.
        int minX = x1, minY = y1, maxX = -1, maxY = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (shows(x, y)) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = y;
        out = {static_cast<double>(minX), static_cast<double>(minY), static_cast<double>(maxX + 1 - minX),
               static_cast<double>(maxY + 1 - minY)};
        return maxX >= 0;
    };
    std::vector<TexelCoverage> built;
    // Entry 0 is the map built in one go, and 1 to 4 are the bands of 1, 3, 8 and 13 rows; failure
    // messages print this index.
    built.push_back(TexelCoverage::fromRgba(rgba.data(), w, h));
    // In bands that end inside a block row, on its edge, and past several.
    for (int band : {1, 3, 8, 13}) {
        TexelCoverage c = TexelCoverage::forRows(w, h);
        for (int y = 0; y < h; y += band)
            c.addRgbaRows(rgba.data() + static_cast<std::size_t>(y) * w * 4, y, std::min(band, h - y));
        built.push_back(std::move(c));
    }
    std::uniform_real_distribution<double> at(0, 1);
    for (int i = 0; i < 2000; ++i) {
        const double rw = 1 + std::floor(at(rng) * (i % 3 == 0 ? w - 1 : 30)), rh = 1 + std::floor(at(rng) * (h - 1));
        // The origin is drawn from what the size leaves free, so the region stays inside the
        // picture. Outside it the map gives regions back whole and would not match the texel
        // count.
        RectF region{std::floor(at(rng) * (w - rw + 1)), std::floor(at(rng) * (h - rh + 1)), rw, rh};
        // The same texels are still overlapped: 10 to 12 becomes 10.5 to 11.75, which touches
        // columns 10 and 11 as before. Even a width of 1 stays positive, at 0.25.
        if (i % 2) region.x += 0.5, region.width -= 0.75;  // fractional: the texels it overlaps
        // Going by i % 4 gives whole and fractional regions both spreads.
        const int spread = i % 4 < 2 ? 0 : 1;
        RectF want;
        const bool visible = expected(region, spread, want);
        for (std::size_t k = 0; k < built.size(); ++k) {
            RectF out;
            ASSERT_EQ(built[k].visibleTexels(region, spread, out), visible)
                << k << ": " << region.x << "," << region.y << " " << region.width << "x" << region.height;
            if (!visible) continue;
            ASSERT_DOUBLE_EQ(out.x, want.x) << k << ": " << region.x << "," << region.y;
            ASSERT_DOUBLE_EQ(out.y, want.y) << k << ": " << region.x << "," << region.y;
            ASSERT_DOUBLE_EQ(out.width, want.width) << k << ": " << region.x << "," << region.y;
            ASSERT_DOUBLE_EQ(out.height, want.height) << k << ": " << region.x << "," << region.y;
        }
    }
    for (const TexelCoverage& c : built) EXPECT_FALSE(c.isOpaqueOrClear());
}

TEST(TexelCoverage, CostsFarLessThanABitPerTexelAndForgetsAPictureWhoseRowsSkip) {
    // 1024 × 1024: a clear half and an opaque half split by a ragged edge.
    const int w = 1024, h = 1024;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 500 + (y * 7) % 23; ++x) argb[static_cast<std::size_t>(y) * w + x] = 0xFF204060u;
    const TexelCoverage c = TexelCoverage::fromArgb(argb.data(), w, h);
    // The limit comes to 131072 bits, or 16384 bytes, for about a million texels.
    EXPECT_LT(c.byteSize() * 8, static_cast<std::size_t>(w) * h / 8) << "an eighth of a bit per texel; bytes "
                                                                     << c.byteSize();
    RectF out;
    ASSERT_TRUE(c.visibleTexels({400, 0, 200, 8}, 0, out));
    // Rows 0 to 7 add 0, 7, 14, 21, 5, 12, 19 and 3 to 500, so the farthest edge is 521, in row 3.
    EXPECT_DOUBLE_EQ(out.x + out.width, 500 + 3 * 7 % 23) << "the ragged edge (farthest in row 3), to the texel";
    // A band that does not start where the last ended: the rows between never came, so no
    // region is trimmed by them.
    std::vector<std::uint8_t> rgba(16 * 16 * 4, 0);
    TexelCoverage skipped = TexelCoverage::forRows(16, 16);
    skipped.addRgbaRows(rgba.data(), 0, 4);
    ASSERT_TRUE(skipped.isKnown());
    // Row 4 was due next. After the gap the whole map becomes unknown, not just the missing rows.
    skipped.addRgbaRows(rgba.data(), 8, 4);
    EXPECT_FALSE(skipped.isKnown());
    EXPECT_TRUE(skipped.visibleTexels({0, 0, 16, 16}, 0, out));
    EXPECT_DOUBLE_EQ(out.width, 16);
}

TEST(TexelCoverage, ScansEachRegionOnceAndStaysRightPastItsMemo) {
    // A sheet of 16 frames of 64 × 64 in a row, each asked in turn, three times over.
    std::vector<std::uint32_t> argb(1024 * 64, 0);
    // Column 70 is six texels into frame 1, so a spread of 1 from frame 0 or 2 does not reach it
    // and both spreads expect the same answer.
    argb[5 * 1024 + 70] = 0xFF000000u;  // one texel in frame 1
    TexelCoverage c = TexelCoverage::fromArgb(argb.data(), 1024, 64);
    RectF out;
    for (int round = 0; round < 3; ++round)
        for (int f = 0; f < 16; ++f)
            for (int spread : {0, 1}) EXPECT_EQ(c.visibleTexels({f * 64.0, 0, 64, 64}, spread, out), f == 1);
    // 16 frames times 2 spreads: the spread is part of what a remembered answer is filed under.
    EXPECT_EQ(c.scanCount(), 32u) << "every answer after the first round comes from the memo";
    // Thousands of regions (a clip that moves every frame) overflow the memo, which starts over.
    for (int i = 0; i < 6000; ++i) c.visibleTexels({i * 0.01, 0, 64, 64}, 0, out);
    // Asks again for regions first answered before the overflow; both the hit and the miss must
    // come out unchanged.
    ASSERT_TRUE(c.visibleTexels({64, 0, 64, 64}, 0, out));
    EXPECT_DOUBLE_EQ(out.x, 70);
    EXPECT_DOUBLE_EQ(out.y, 5);
    EXPECT_FALSE(c.visibleTexels({0, 0, 64, 64}, 0, out));
}
