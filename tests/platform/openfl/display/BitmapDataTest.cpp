/*
 * Exercises openfl::BitmapData, first as a plain pixel store with colours written 0xAARRGGBB:
 * construction, pixel access, fills, copies, drawing and PNG coding. The later tests follow a
 * decoded picture through its upload: backend::renderSource() hands its pixels to a renderer, the
 * upload is reported back, the bitmap may drop its pixels, and a later read decodes the PNG again.
 * Whether a CopyingRenderer or BandRenderer is alive at that moment decides which path is taken,
 * so the place where a test creates one matters. Version numbers tie an upload to the content it
 * carried.
 */
#include "platform/openfl/display/BitmapData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/Premultiply.h"
#include "platform/backend/RenderSource.h"
#include "platform/backend/Renderer.h"
#include "runtime/log/Log.h"
#include "tests/platform/support/CopyingRenderer.h"

using openfl::BitmapData;
using openfl::Point;
using openfl::Rectangle;
using rendertest::CopyingRenderer;

namespace {

std::shared_ptr<Rectangle> rect(double x, double y, double w, double h) { return std::make_shared<Rectangle>(x, y, w, h); }
std::shared_ptr<Point> point(double x, double y) { return std::make_shared<Point>(x, y); }

}  // namespace

TEST(BitmapData, ConstructsWithFillAndKeepsOpaqueBitmapsOpaque) {
    struct Case {
        int w, h;
        bool transparent;
        std::uint32_t fill, expectWidth, expectPixel;
    };
    // 0x00123456 on an opaque bitmap reads back as 0xFF123456. A negative side and one pixel more
    // than kMaxSide both give an empty bitmap of width 0 instead of an error.
    const Case cases[] = {
        {3, 2, true, 0x80FF0000u, 3, 0x80FF0000u},
        {3, 2, false, 0x00123456u, 3, 0xFF123456u},  // an opaque bitmap forces alpha
        {-4, 2, true, 0xFFFFFFFFu, 0, 0},            // negative size: empty
        {BitmapData::kMaxSide + 1, 1, true, 0xFFFFFFFFu, 0, 0},
    };
    for (const auto& c : cases) {
        BitmapData b(c.w, c.h, c.transparent, c.fill);
        EXPECT_EQ(static_cast<std::uint32_t>(b.width()), c.expectWidth) << c.w;
        EXPECT_EQ(b.getPixel32(0, 0), c.expectPixel) << c.w;
        // The rectangle has to agree with the width for the empty bitmaps too.
        EXPECT_EQ(b.rect()->width, b.width());
    }
}

// Writes outside the bitmap are ignored and reads there give 0, so callers need no bounds check of
// their own. getPixel leaves out the alpha: 0x11223344 reads as 0x223344.
TEST(BitmapData, PixelAccessOutsideIsHarmless) {
    BitmapData b(2, 2, true, 0);
    b.setPixel32(1, 1, 0x11223344u);
    b.setPixel32(2, 0, 0xFFFFFFFFu);
    b.setPixel32(-1, 0, 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(1, 1), 0x11223344u);
    EXPECT_EQ(b.getPixel(1, 1), 0x223344u);
    EXPECT_EQ(b.getPixel32(2, 0), 0u);
    EXPECT_EQ(b.getPixel32(0, -1), 0u);
}

TEST(BitmapData, FillRectReplacesAndClipsToTheBitmap) {
    BitmapData b(4, 4, true, 0xFF0000FFu);
    // A renderer can tell changed content by the version, so a fill that touches pixels has to
    // raise it.
    std::uint64_t before = b.version();
    // Columns -2 to 1 and rows 1 to 2 are asked for, of which columns 0 and 1 remain. The probes
    // at (2, 1) and (0, 3) lie just outside and keep the blue.
    b.fillRect(rect(-2, 1, 4, 2), 0x00000000u);  // transparent: clears, no blending
    EXPECT_GT(b.version(), before);
    EXPECT_EQ(b.getPixel32(0, 1), 0u);
    EXPECT_EQ(b.getPixel32(1, 2), 0u);
    EXPECT_EQ(b.getPixel32(2, 1), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(0, 3), 0xFF0000FFu);
    // Clipped down to the single pixel (3, 3). The result is the fill colour itself, alpha 0x80
    // included, and not a mix with the blue below.
    b.fillRect(rect(3, 3, 100, 100), 0x80FFFFFFu);
    EXPECT_EQ(b.getPixel32(3, 3), 0x80FFFFFFu);
    // A null rectangle fills nothing, and neither does the next one. Its coordinates do not fit an
    // int, so clipping has to happen before they become pixel positions.
    b.fillRect(nullptr, 0);
    b.fillRect(rect(1e300, -1e300, 1e300, 5), 0);  // far away: nothing, no overflow
    EXPECT_EQ(b.getPixel32(3, 3), 0x80FFFFFFu);
}

TEST(BitmapData, CopyPixelsCopiesTheClippedRectangle) {
    auto src = std::make_shared<BitmapData>(3, 3, true, 0);
    // Each pixel carries its own position, x in the green byte and y in the blue one, so
    // 0xFF000201 can just be the source pixel (2, 1).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) src->setPixel32(x, y, 0xFF000000u | (x << 8) | y);
    struct Case {
        double rx, ry, rw, rh, dx, dy;
        int probeX, probeY;
        std::uint32_t expect;
    };
    // With the rectangle at (-1, -1), cutting off the missing row and column must shift the
    // destination by the same amount: source (0, 0) lands at (1, 1) and (0, 0) stays clear. With
    // the destination at (-2, -2), the first pixel that shows is source (2, 2).
    const Case cases[] = {
        {0, 0, 3, 3, 1, 1, 1, 1, 0xFF000000u},  // source (0, 0) lands at (1, 1)
        {0, 0, 3, 3, 1, 1, 3, 3, 0xFF000202u},
        {1, 1, 2, 2, 0, 0, 1, 0, 0xFF000201u},
        {-1, -1, 3, 3, 0, 0, 1, 1, 0xFF000000u},  // the part before the source's corner is skipped
        {-1, -1, 3, 3, 0, 0, 0, 0, 0x00000000u},
        {0, 0, 3, 3, -2, -2, 0, 0, 0xFF000202u},  // destination clipped on the left/top
        {0, 0, 3, 3, 3, 3, 3, 3, 0xFF000000u},    // and on the right/bottom
    };
    for (const auto& c : cases) {
        // A new target for each case, so a probe cannot hit what an earlier copy left.
        BitmapData dst(4, 4, true, 0);
        dst.copyPixels(src, rect(c.rx, c.ry, c.rw, c.rh), point(c.dx, c.dy));
        EXPECT_EQ(dst.getPixel32(c.probeX, c.probeY), c.expect) << c.rx << "," << c.ry << " -> " << c.dx << "," << c.dy;
    }
}

TEST(BitmapData, CopyPixelsReplacesOrMergesAlpha) {
    auto src = std::make_shared<BitmapData>(1, 1, true, 0x80FF0000u);
    BitmapData replaced(1, 1, true, 0xFF0000FFu), merged(1, 1, true, 0xFF0000FFu);
    replaced.copyPixels(src, src->rect(), point(0, 0));
    // The two nulls are the separate alpha bitmap and its point, and the final true asks for
    // blending. At alpha 0x80, red gives 255 * 128 / 255 = 0x80 and the blue below keeps 255 * 127
    // / 255 = 0x7F, on a pixel that stays opaque.
    merged.copyPixels(src, src->rect(), point(0, 0), nullptr, nullptr, true);
    EXPECT_EQ(replaced.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(merged.getPixel32(0, 0), 0xFF80007Fu);  // half red over blue
}

TEST(BitmapData, DrawWithAScaleMatrixEnlargesEachPixel) {
    auto src = std::make_shared<BitmapData>(2, 2, true, 0);
    src->setPixel32(0, 0, 0xFFFF0000u);
    src->setPixel32(1, 0, 0xFF00FF00u);
    src->setPixel32(0, 1, 0xFF0000FFu);
    src->setPixel32(1, 1, 0x00000000u);
    BitmapData dst(6, 6, true, 0xFF101010u);
    auto m = std::make_shared<openfl::Matrix>();
    // Scaling comes first, so the shift stays one pixel; the other way round it would be doubled
    // to two. Source pixel (x, y) then covers columns 2x + 1 and 2x + 2 and the rows likewise,
    // which puts (1, 0) on columns 3 and 4 and rows 1 and 2.
    m->scale(2, 2);
    m->translate(1, 1);
    dst.draw(src, m);
    struct Probe {
        int x, y;
        std::uint32_t expect;
    };
    for (auto p : {Probe{0, 0, 0xFF101010u}, Probe{1, 1, 0xFFFF0000u}, Probe{2, 2, 0xFFFF0000u},
                   Probe{3, 1, 0xFF00FF00u}, Probe{4, 2, 0xFF00FF00u}, Probe{1, 3, 0xFF0000FFu},
                   Probe{4, 4, 0xFF101010u},  // a transparent source pixel leaves the backdrop
                   Probe{5, 5, 0xFF101010u}})
        EXPECT_EQ(dst.getPixel32(p.x, p.y), p.expect) << p.x << "," << p.y;
}

TEST(BitmapData, DrawAppliesColourTransformClipAndBlend) {
    auto src = std::make_shared<BitmapData>(4, 4, true, 0xFF804020u);
    // The first four numbers multiply red, green, blue and alpha, the last four are added in the
    // same order. From 0xFF804020, red 0x80 becomes 0x40, green 0x40 becomes 0x50 and blue stays
    // 0x20.
    auto ct = std::make_shared<openfl::ColorTransform>(0.5, 1, 1, 1, 0, 16, 0, 0);
    BitmapData clipped(4, 4, true, 0);
    // The clip covers columns and rows 1 and 2 of the target, so the corners stay clear although
    // the source spans the whole bitmap.
    clipped.draw(src, nullptr, ct, rt::Value(), rect(1, 1, 2, 2));
    EXPECT_EQ(clipped.getPixel32(0, 0), 0u);
    EXPECT_EQ(clipped.getPixel32(3, 3), 0u);
    EXPECT_EQ(clipped.getPixel32(1, 2), 0xFF405020u);  // red × 0.5, green + 16

    BitmapData added(1, 1, true, 0xFF202020u);
    // Channels are summed: 0x20 + 0x10 = 0x30.
    added.draw(std::make_shared<BitmapData>(1, 1, true, 0xFF101010u), nullptr, nullptr, rt::Value("add"));
    EXPECT_EQ(added.getPixel32(0, 0), 0xFF303030u);
    BitmapData multiplied(1, 1, true, 0xFF808080u);
    // The mode may also be given by number, here 9 for multiply. 0x80 times 0x80, divided by 255,
    // is 128 * 128 / 255, about 64 or 0x40.
    multiplied.draw(std::make_shared<BitmapData>(1, 1, true, 0xFF808080u), nullptr, nullptr, rt::Value(9));
    EXPECT_EQ(multiplied.getPixel32(0, 0), 0xFF404040u);
}

TEST(BitmapData, SmoothedDrawBlendsNeighbours) {
    auto src = std::make_shared<BitmapData>(2, 1, true, 0);
    src->setPixel32(0, 0, 0xFF000000u);
    src->setPixel32(1, 0, 0xFFFFFFFFu);
    // Doubles the width, so the centre of target pixel 1, at 1.5, falls on 0.75 in the source. The
    // source centres are 0.5 and 1.5, which makes that a quarter of the way: 255 / 4 is about 64,
    // or 0x40. Pixel 2 falls on 1.25, three quarters of the way, giving 0xBF. Pixel 0 falls on
    // 0.25, before the first centre, and takes the edge colour.
    auto m = std::make_shared<openfl::Matrix>(2, 0, 0, 1, 0, 0);
    BitmapData nearest(4, 1, true, 0), smooth(4, 1, true, 0);
    nearest.draw(src, m, nullptr, rt::Value(), nullptr, false);
    smooth.draw(src, m, nullptr, rt::Value(), nullptr, true);
    EXPECT_EQ(nearest.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(nearest.getPixel32(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(smooth.getPixel32(0, 0), 0xFF000000u);  // edges clamp
    EXPECT_EQ(smooth.getPixel32(1, 0), 0xFF404040u);  // a quarter of the way
    EXPECT_EQ(smooth.getPixel32(2, 0), 0xFFBFBFBFu);
}

TEST(BitmapData, PngRoundTripAndBadBytes) {
    BitmapData b(3, 2, true, 0);
    b.setPixel32(0, 0, 0xFFFF0000u);
    // A translucent pixel, to show that alpha and colour both survive the file unchanged.
    b.setPixel32(2, 1, 0x7F00FF00u);
    std::string png = b.encodePng();
    ASSERT_FALSE(png.empty());
    auto back = BitmapData::fromBytes(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(back->getPixel32(2, 1), 0x7F00FF00u);
    EXPECT_EQ(back->getPixel32(1, 0), 0u);
    // A failed decode gives a null pointer. The 20 bytes hold the PNG signature but end inside the
    // header chunk, after the width and before the height.
    for (std::string bad : {std::string(), std::string("not an image"), png.substr(0, 20)})
        EXPECT_FALSE(BitmapData::fromBytes(bad)) << bad.size();
    EXPECT_FALSE(BitmapData::fromFile("../outside.png"));
    EXPECT_FALSE(BitmapData::fromFile("/etc/passwd"));
}

TEST(BitmapData, DisposeEmptiesAndHandlesFindLiveBitmaps) {
    auto b = std::make_shared<BitmapData>(2, 2, true, 0xFFFFFFFFu);
    auto handle = b->textureHandle();
    EXPECT_NE(handle, 0u);
    // The lookup gives back the very same object and not a copy of it, whereas a clone gets a
    // handle of its own.
    EXPECT_EQ(BitmapData::fromTextureHandle(handle), b);
    EXPECT_NE(b->clone()->textureHandle(), handle);
    // The object lives on without its pixels: it has size 0, reads as 0 and ignores fills. Its
    // holders therefore need not drop it at the same moment.
    b->dispose();
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(b->width(), 0);
    EXPECT_EQ(b->getPixel32(0, 0), 0u);
    b->fillRect(std::make_shared<Rectangle>(0, 0, 2, 2), 0);  // harmless
    // This was the last owner, so the lookup below also shows that handing out a handle does not
    // keep a bitmap alive.
    b.reset();
    EXPECT_FALSE(BitmapData::fromTextureHandle(handle));
}

TEST(BitmapData, BlendNamesAndNumbers) {
    using backend::BlendMode;
    // Names are matched without regard to case. A number that stands for no mode, such as 99, and
    // a null both fall back to Normal.
    EXPECT_EQ(BitmapData::blendFromValue(rt::Value("ADD")), BlendMode::Add);
    EXPECT_EQ(BitmapData::blendFromValue(rt::Value("screen")), BlendMode::Screen);
    EXPECT_EQ(BitmapData::blendFromValue(rt::Value(9)), BlendMode::Multiply);
    EXPECT_EQ(BitmapData::blendFromValue(rt::Value(99)), BlendMode::Normal);
    EXPECT_EQ(BitmapData::blendFromValue(rt::Value()), BlendMode::Normal);
}

TEST(BitmapData, ImagesClaimingALargerSizeThanAllowedAreRefusedBeforeDecoding) {
    // Starts from a valid 1 × 1 picture, so that the stated size is what gets it refused.
    std::string png = BitmapData(1, 1, true, 0xFF00FF00u).encodePng();
    // The loop below writes up to byte 23, so the file must be longer than that. The bytes 0x23
    // and 0x28 give 35 * 256 + 40 = 9000.
    ASSERT_GT(png.size(), 24u);
    // The header says 9000 × 9000 (width and height are big-endian at bytes 16 and 20).
    for (int at : {16, 20}) png[at] = 0, png[at + 1] = 0, png[at + 2] = 0x23, png[at + 3] = 0x28;
    std::vector<std::string> lines;
    // The sink receives a bare pointer to lines, so it has to be taken out again before the vector
    // goes out of scope.
    rt::log::setSink([](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
                     &lines);
    auto bmp = BitmapData::fromBytes(png, "huge.png");
    rt::log::setSink(nullptr, nullptr);
    EXPECT_FALSE(bmp);
    ASSERT_EQ(lines.size(), 1u);
    // The patched header no longer fits its check value, yet the message speaks of the size, so
    // the size is judged before the rest is decoded.
    EXPECT_NE(lines[0].find("9000 x 9000 is larger than 8192"), std::string::npos) << lines[0];
}

TEST(BitmapData, OneColourBitmapsStoreNoPixelsUntilAPartChanges) {
    BitmapData b(300, 200, true, 0x80FF0000u);
    // While all pixels have one colour, just that colour is stored; reads and clones work from it
    // without creating pixels.
    EXPECT_EQ(b.pixelBytes(), 0u);
    std::uint32_t c = 0;
    ASSERT_TRUE(b.solidColor(c));
    EXPECT_EQ(c, 0x80FF0000u);
    EXPECT_EQ(b.getPixel32(299, 199), 0x80FF0000u);
    auto copy = b.clone();
    EXPECT_EQ(copy->pixelBytes(), 0u);
    EXPECT_EQ(copy->getPixel32(5, 5), 0x80FF0000u);
    // One pixel changed: every other keeps the colour.
    std::uint64_t before = b.version();
    // The first pixel that differs forces real storage of 300 * 200 pixels, which must be filled
    // with the old colour before the new one is set.
    b.setPixel32(1, 1, 0xFF00FF00u);
    EXPECT_FALSE(b.solidColor(c));
    EXPECT_GT(b.version(), before);
    EXPECT_EQ(b.getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(b.pixelData().size(), 300u * 200u);
    EXPECT_EQ(copy->getPixel32(1, 1), 0x80FF0000u) << "the clone is apart";
    // Filled whole: one colour again (an opaque bitmap keeps it opaque).
    b.fillRect(b.rect(), 0xFF0000FFu);
    // Filling the whole bitmap gives the storage back, whatever the pixels were before.
    EXPECT_EQ(b.pixelBytes(), 0u);
    EXPECT_EQ(b.getPixel32(1, 1), 0xFF0000FFu);
    BitmapData opaque(4, 4, false, 0);
    opaque.fillRect(opaque.rect(), 0x10203040u);
    EXPECT_EQ(opaque.getPixel32(2, 2), 0xFF203040u);
    // A one-colour source draws and copies as its pixels would.
    auto red = std::make_shared<BitmapData>(2, 2, true, 0xFFFF0000u);
    BitmapData dst(4, 4, true, 0);
    // Covers columns and rows 1 and 2. The draw that follows shifts by two columns and covers
    // columns 2 and 3 of rows 0 and 1, so (2, 2) checks the copy and (3, 0) checks the draw.
    dst.copyPixels(red, red->rect(), point(1, 1));
    dst.drawBitmap(*red, {1, 0, 0, 1, 2, 0}, nullptr, backend::BlendMode::Normal, nullptr, false);
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(3, 0), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(0, 0), 0u);
}

TEST(BitmapData, DecodedPicturesGiveUpUploadedPixelsAndDecodeThemWhenRead) {
    BitmapData source(3, 2, true, 0);
    source.setPixel32(0, 0, 0xFFFF0000u);
    source.setPixel32(2, 1, 0x7F00FF00u);
    const std::string png = source.encodePng();
    struct Case {
        const char* what;
        // Whether a renderer is alive that keeps its own copy of the texture. Without one the
        // bitmap holds the sole pixels and must keep them.
        bool copyingRenderer;
        bool changed;
        // Reports an upload of the version from before the change, as happens when a picture is
        // altered while its upload is under way.
        bool staleVersion;
        // Whether releasePixels is expected to drop the pixels.
        bool freed;
    };
    const Case cases[] = {
        {"decoded and uploaded", true, false, false, true},
        {"no renderer keeps a copy (headless)", false, false, false, false},
        {"changed since it was decoded", true, true, false, false},
        {"a newer picture than the one uploaded", true, false, true, false},
    };
    for (const Case& k : cases) {
        // Made before the bitmap and kept until the end of the round, so the decode, the release
        // and the reads all see the same renderer.
        std::unique_ptr<CopyingRenderer> renderer = k.copyingRenderer ? std::make_unique<CopyingRenderer>() : nullptr;
        auto b = BitmapData::fromBytes(png);
        ASSERT_TRUE(b);
        std::uint64_t uploaded = b->version();
        if (k.changed || k.staleVersion) b->setPixel32(1, 0, 0xFF0000FFu);
        // Now the version matches the current content, and the pixels still have to stay: decoding
        // the PNG again would bring back the picture without the change.
        if (k.changed) uploaded = b->version();
        b->releasePixels(uploaded);
        EXPECT_EQ(b->pixelBytes() == 0, k.freed) << k.what;
        EXPECT_EQ(b->hasPixels(), !k.freed) << k.what;
        // Read back the same either way.
        EXPECT_EQ(b->getPixel32(0, 0), 0xFFFF0000u) << k.what;
        EXPECT_EQ(b->getPixel32(2, 1), 0x7F00FF00u) << k.what;
        EXPECT_EQ(b->getPixel32(1, 0), k.changed || k.staleVersion ? 0xFF0000FFu : 0u) << k.what;
        // The reads above needed the pixels, so a picture that had given them up holds them again.
        EXPECT_TRUE(b->hasPixels()) << k.what;
    }
    // Given up, then changed: the change sticks and the picture is no longer given up.
    CopyingRenderer renderer;
    auto b = BitmapData::fromBytes(png);
    b->releasePixels(b->version());
    // Fills one pixel of a picture whose pixels are gone, so the picture has to be decoded first.
    // Otherwise the other pixels, such as (2, 1), would be lost.
    b->fillRect(rect(0, 0, 1, 1), 0xFF000000u);
    // The version is current, but the picture no longer equals its PNG, so this release has to be
    // refused.
    b->releasePixels(b->version());
    EXPECT_TRUE(b->hasPixels());
    EXPECT_EQ(b->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(b->getPixel32(2, 1), 0x7F00FF00u);
}

namespace {

// A 5 × 3 picture with translucent pixels of every colour, as PNG bytes.
std::string translucentPng(BitmapData& source) {
    // Alpha runs from 0 to 240 across the columns. Column 0 is fully transparent and still has a
    // colour, which premultiplied pixels cannot keep, so an exact comparison shows that a read
    // came from straight pixels.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel32(x, y,
                              (static_cast<std::uint32_t>(x * 60) << 24) |
                                  static_cast<std::uint32_t>(x * 40 + y * 7) << 8 | 0x00A00011u);
    return source.encodePng();
}

// What the render source hands a renderer for [b], with its pixels.
backend::TexturePixels forUpload(const BitmapData& b) {
    backend::TexturePixels out;
    // Has to come before the call to renderSource() in the next line, because asking for a handle
    // is what sets the source up.
    const backend::TextureHandle handle = b.textureHandle();  // installs the render source
    EXPECT_TRUE(backend::renderSource()->texturePixels(handle, out, true));
    return out;
}

}  // namespace

TEST(BitmapData, BackgroundDecodesKnowTheirSizeAtOnceAndReadAsADecodeNow) {
    BitmapData source(5, 3, true, 0);
    const std::string png = translucentPng(source);
    // Decoded on the spot, as the reference for what the background decodes must deliver.
    auto now = BitmapData::fromBytes(png);
    // Many at once, so several decode threads run side by side; with and without a renderer
    // that keeps copies (then the decodes are made ready for upload, and a read decodes again).
    for (bool copying : {false, true}) {
        std::unique_ptr<CopyingRenderer> renderer = copying ? std::make_unique<CopyingRenderer>() : nullptr;
        std::vector<std::shared_ptr<BitmapData>> decoding;
        for (int i = 0; i < 32; ++i) decoding.push_back(BitmapData::decodeInBackground(png, "picture.png"));
        for (const auto& b : decoding) {
            ASSERT_TRUE(b);
            // The size is known from the header alone, before any pixel is decoded; hasPixels() is
            // still false at this point.
            EXPECT_EQ(b->width(), 5);
            EXPECT_EQ(b->height(), 3);
            EXPECT_FALSE(b->hasPixels());
            // Asking for the pixels waits for the decode, or with a copying renderer starts
            // another one, so the caller sees finished pixels in both rounds.
            EXPECT_EQ(b->pixelData(), now->pixelData()) << copying;
            EXPECT_TRUE(b->hasPixels());
            EXPECT_EQ(b->uploadReadyPixels(), nullptr) << "read: no longer ready for upload";
        }
    }
    // Filled whole or disposed before the decode is taken: the decode's pixels never come back.
    auto filled = BitmapData::decodeInBackground(png, "picture.png");
    // Covers the whole picture, so nothing of the decode is needed any more. A result that arrives
    // late must not overwrite the fill.
    filled->fillRect(rect(0, 0, 5, 3), 0xFF00FF00u);
    EXPECT_EQ(filled->getPixel32(1, 1), 0xFF00FF00u);
    auto disposed = BitmapData::decodeInBackground(png, "picture.png");
    disposed->dispose();
    EXPECT_EQ(disposed->getPixel32(1, 1), 0u);
}

TEST(BitmapData, BackgroundDecodesForUploadArePremultipliedAndGivenUpOnceUploaded) {
    BitmapData source(5, 3, true, 0);
    const std::string png = translucentPng(source);
    CopyingRenderer renderer;
    auto b = BitmapData::decodeInBackground(png, "picture.png");
    ASSERT_TRUE(b);
    const backend::TexturePixels up = forUpload(*b);
    // Pixels are handed over in one of two forms, premultiplied or straight argb, and the pointer
    // of the other form is null. A renderer has to look at which one is set.
    ASSERT_NE(up.premultiplied, nullptr);
    EXPECT_EQ(up.argb, nullptr);
    for (int i = 0; i < 15; ++i) {
        // The source colour is straight with alpha in the top byte, whereas the upload has four
        // bytes per pixel in the order red, green, blue, alpha. The index runs row by row over 5 *
        // 3 = 15 pixels.
        const std::uint32_t c = source.pixelData()[static_cast<std::size_t>(i)], a = c >> 24;
        const std::uint8_t* p = up.premultiplied + i * 4;
        EXPECT_EQ(p[0], backend::premultiplyChannel((c >> 16) & 0xFF, a)) << i;
        EXPECT_EQ(p[1], backend::premultiplyChannel((c >> 8) & 0xFF, a)) << i;
        EXPECT_EQ(p[2], backend::premultiplyChannel(c & 0xFF, a)) << i;
        EXPECT_EQ(p[3], a) << i;
    }
    // Uploaded: nothing of the picture is held, and a read decodes it again, straight.
    backend::renderSource()->textureUploaded(b->textureHandle(), up.version);
    EXPECT_EQ(b->uploadReadyPixels(), nullptr);
    EXPECT_FALSE(b->hasPixels());
    EXPECT_EQ(b->pixelBytes(), 0u);
    // Equality holds even in the transparent column, so the pixels came from the PNG and were not
    // computed back from the premultiplied ones.
    EXPECT_EQ(b->pixelData(), source.pixelData());
    // Changed before it was uploaded: the change goes up as straight pixels.
    auto changed = BitmapData::decodeInBackground(png, "picture.png");
    // Kept to report the upload of the unchanged picture after the change has been made; that
    // release must not discard the new pixel.
    const std::uint64_t before = changed->version();
    changed->setPixel32(0, 0, 0xFF0000FFu);
    changed->releasePixels(before);
    const backend::TexturePixels later = forUpload(*changed);
    EXPECT_EQ(later.premultiplied, nullptr);
    ASSERT_NE(later.argb, nullptr);
    EXPECT_EQ(later.argb[0], 0xFF0000FFu);
    // Index 14 is the last pixel, (4, 2). The change at (0, 0) must leave it as it was decoded.
    EXPECT_EQ(later.argb[14], source.pixelData()[14]);
}

namespace {

// A window's renderer that fills big pictures' textures in bands: it notes what it is asked to
// prepare and leaves the filling to the test.
class BandRenderer : public CopyingRenderer {
public:
    bool fillsTexturesInBands() const override { return true; }
    // Records the order of the requests and fills nothing, so the test itself decides when rows
    // are taken and given back.
    void prepareTexture(backend::TextureHandle texture) override { prepared.push_back(texture); }
    std::vector<backend::TextureHandle> prepared;
};

// What the render source hands a renderer filling [b] in bands, once [want] rows are decoded
// (0: once the decode is done, which comes a moment after its last rows), or after 10 s.
backend::TexturePixels rowsOf(const BitmapData& b, int want) {
    backend::TexturePixels out;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        // Starts from an empty answer in every round, so no field of the previous one can be
        // mistaken for a new result.
        out = backend::TexturePixels();
        EXPECT_TRUE(backend::renderSource()->texturePixels(b.textureHandle(), out, false));
        // Also ends when the picture is not in bands, which covers one that was read whole or
        // failed to decode. After a timeout the last answer is returned as it is, and the checks
        // of the caller then report the failure.
        if (!out.inBands || out.bandsDone || (want > 0 && out.readyRows >= want) ||
            std::chrono::steady_clock::now() > until)
            return out;
        backend::renderSource()->awaitPictureProgress(backend::renderSource()->pictureProgress());
    }
}

}  // namespace

TEST(BitmapData, BigDecodesForUploadHandTheirRowsOnInBandsAndGiveThemBack) {
    // 1024 × 512: 2 MiB decoded, the least that goes up in bands; rows differ from each other.
    const int w = 1024, h = 512;
    BitmapData source(w, h, true, 0);
    // The row number goes in without a mask: beyond 255 it spills from green into red, so row 256
    // has red 1 and green 0 and still differs from row 0. The remainder by 251 keeps the alpha
    // within its byte.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            source.setPixel32(x, y, (static_cast<std::uint32_t>(x % 251) << 24) | (static_cast<std::uint32_t>(y) << 8) | 0x11u);
    const std::string png = source.encodePng();
    BandRenderer renderer;
    auto small = BitmapData::decodeInBackground(BitmapData(5, 3, true, 0x80FF0000u).encodePng(), "small.png");
    EXPECT_TRUE(renderer.prepared.empty()) << "a small picture goes up whole";
    auto b = BitmapData::decodeInBackground(png, "big.png");
    ASSERT_TRUE(b);
    // Exactly one request, for the big picture. It is made while decodeInBackground runs, before
    // anybody asks for pixels.
    ASSERT_EQ(renderer.prepared, std::vector<backend::TextureHandle>{b->textureHandle()});
    const backend::TexturePixels part = rowsOf(*b, 1);
    ASSERT_TRUE(part.inBands);
    ASSERT_GT(part.readyRows, 0);
    ASSERT_NE(part.premultiplied, nullptr);
    // Rows come premultiplied; the first go back once the renderer has them.
    const std::uint32_t c = source.getPixel32(300, 0), a = c >> 24;
    EXPECT_EQ(part.premultiplied[300 * 4 + 1], backend::premultiplyChannel((c >> 8) & 0xFF, a));
    EXPECT_EQ(part.premultiplied[300 * 4 + 3], a);
    // The number counts rows from the top of the picture. Rows given back belong to the bitmap's
    // decode again and must not be read through this pointer any more.
    backend::renderSource()->textureRowsUploaded(b->textureHandle(), part.readyRows);
    const backend::TexturePixels all = rowsOf(*b, 0);
    ASSERT_TRUE(all.inBands);
    EXPECT_TRUE(all.bandsDone);
    EXPECT_EQ(all.readyRows, h);
    // The bottom right pixel, with alpha 1023 % 251 = 19, lies in the last band and so shows that
    // the decode reached the end.
    const std::uint32_t last = source.getPixel32(w - 1, h - 1);
    EXPECT_EQ(all.premultiplied[(static_cast<std::size_t>(h) * w - 1) * 4 + 3], last >> 24);
    EXPECT_EQ(b->uploadReadyPixels(), nullptr) << "rows given back: not whole any more";
    backend::renderSource()->textureUploaded(b->textureHandle(), all.version);
    // With the upload complete nothing is held, and the read that follows has to start from the
    // PNG again.
    EXPECT_FALSE(b->hasPixels());
    EXPECT_EQ(b->pixelData(), source.pixelData()) << "read: decoded again, straight";
    // Read while it decodes: the picture is whole at once and no longer handed on in bands.
    auto read = BitmapData::decodeInBackground(png, "big.png");
    EXPECT_EQ(read->getPixel32(w - 2, h - 3), source.getPixel32(w - 2, h - 3));
    backend::TexturePixels after;
    ASSERT_TRUE(backend::renderSource()->texturePixels(read->textureHandle(), after, false));
    EXPECT_FALSE(after.inBands);
    // Cut off in its pixels: handed on so far, then the picture reads clear.
    std::vector<std::string> lines;
    rt::log::setSink(
        [](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
        &lines);
    // Half of the file keeps the header, so a bitmap with its size is returned and the failure
    // shows later, while the pixels are decoded.
    auto cut = BitmapData::decodeInBackground(png.substr(0, png.size() / 2), "cut.png");
    ASSERT_TRUE(cut);
    // A failed decode leaves the band mode, which is also what ends the wait in rowsOf.
    EXPECT_FALSE(rowsOf(*cut, 0).inBands);
    EXPECT_EQ(cut->getPixel32(0, 0), 0u);
    EXPECT_EQ(cut->getPixel32(w - 1, h - 1), 0u);
    rt::log::setSink(nullptr, nullptr);
    // The upload request and both reads meet the same failure, yet it is logged once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("IMAGE: [cut.png] cannot decode"), std::string::npos) << lines[0];
    EXPECT_TRUE(small);
}

TEST(BitmapData, ABandedDecodeWaitsForUploadOnceTooManyOfItsRowsWait) {
    // 1024 × 640: 2.5 MiB, decoded in bands of 256 KiB (64 rows); past the rows that may wait,
    // at least five bands are left.
    const int w = 1024, h = 640;
    // A row takes 1024 * 4 = 4096 bytes and a band of 64 rows 256 KiB, so the 640 rows make ten
    // bands.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4, bandBytes = 64 * rowBytes;
    // Guards the timing check below: if the limit grows, fewer bands are left to wait and the
    // picture here has to grow with it. At 2.5 MiB, the limit may be 1.25 MiB at most.
    ASSERT_GE(static_cast<std::size_t>(h) * rowBytes, BitmapData::kMostBytesWaitingForUpload + 5 * bandBytes);
    BitmapData source(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            source.setPixel32(
                x, y, 0xFF000000u | (static_cast<std::uint32_t>(x % 256) << 16) | static_cast<std::uint32_t>(y));
    const std::string png = source.encodePng();
    BandRenderer renderer;

    // Uploaded as they come: every row arrives whole, however the decode waited between them.
    auto uploaded = BitmapData::decodeInBackground(png, "uploaded.png");
    ASSERT_TRUE(uploaded);
    // Rows taken so far, counted from the top.
    int taken = 0;
    for (;;) {
        // Waits for at least one new row. When every row is taken but the decode has not yet
        // reported its end, the call returns on bandsDone and the row loop has nothing to do.
        const backend::TexturePixels part = rowsOf(*uploaded, taken + 1);
        ASSERT_TRUE(part.inBands);
        for (int y = taken; y < part.readyRows; ++y) {
            // Offsets count from the top of the picture, even after earlier rows have been given
            // back.
            const std::uint8_t* row = part.premultiplied + static_cast<std::size_t>(y) * rowBytes;
            // The pixels are opaque, so premultiplying changes nothing: blue is the low byte of
            // the row number and red is 1023 % 256 = 255.
            ASSERT_EQ(row[(w - 1) * 4 + 2], y & 0xFF) << "row " << y;
            ASSERT_EQ(row[(w - 1) * 4 + 0], (w - 1) % 256) << "row " << y;
        }
        taken = part.readyRows;
        backend::renderSource()->textureRowsUploaded(uploaded->textureHandle(), taken);
        // Tested after the rows are handed back, so the last ones are reported as well.
        if (part.bandsDone) break;
    }
    EXPECT_EQ(taken, h);

    // Never uploaded: past the limit, each band but the last waits its longest before the next,
    // a time the decode cannot take less than.
    const auto start = std::chrono::steady_clock::now();
    auto waiting = BitmapData::decodeInBackground(png, "waiting.png");
    // Waits for the end without reporting a single row, so the decode gets no sign that space has
    // become free.
    const backend::TexturePixels all = rowsOf(*waiting, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(all.bandsDone);
    EXPECT_EQ(all.readyRows, h);
    // At least five bands lie past the limit and the last one does not wait, which leaves four
    // full waits. The clock started before the decode, so a slow machine can just make the time
    // longer.
    EXPECT_GE(took, 4 * BitmapData::kMostWaitForUpload);
    // The last row is 639, and its low byte is 639 - 512 = 127.
    EXPECT_EQ(all.premultiplied[(static_cast<std::size_t>(h) * w - 1) * 4 + 2], (h - 1) & 0xFF);

    // Read whole while it waits: the decode goes on to its end for the reader.
    auto read = BitmapData::decodeInBackground(png, "read.png");
    // Makes sure that the decode is under way and has handed out rows before the read below comes
    // in.
    ASSERT_GT(rowsOf(*read, 1).readyRows, 0);
    EXPECT_EQ(read->getPixel32(w - 1, h - 1), source.getPixel32(w - 1, h - 1));
    EXPECT_EQ(read->pixelData(), source.pixelData());
}

TEST(BitmapData, BackgroundDecodesRefuseBadHeadersAtOnceAndReadClearWhenTheDataIsBad) {
    const std::string png = BitmapData(4, 4, true, 0xFF123456u).encodePng();
    for (bool copying : {false, true}) {
        std::unique_ptr<CopyingRenderer> renderer = copying ? std::make_unique<CopyingRenderer>() : nullptr;
        std::vector<std::string> lines;
        rt::log::setSink(
            [](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
            &lines);
        for (const std::string& bad : {std::string(), std::string("not an image"), png.substr(0, 20)})
            EXPECT_FALSE(BitmapData::decodeInBackground(bad, "bad.png")) << bad.size();
        // The header reads, the image data is cut off: the size stands and the picture reads clear,
        // whether it is first read or first uploaded.
        auto read = BitmapData::decodeInBackground(png.substr(0, 40), "cut.png");
        // Forty bytes contain the signature and the header chunk, 33 bytes together, and seven
        // bytes of what follows. Two bitmaps are made because one is read first and the other
        // uploaded first.
        auto uploaded = BitmapData::decodeInBackground(png.substr(0, 40), "cut.png");
        ASSERT_TRUE(read);
        ASSERT_TRUE(uploaded);
        EXPECT_EQ(read->width(), 4);
        EXPECT_EQ(read->getPixel32(1, 1), 0u);
        const backend::TexturePixels up = forUpload(*uploaded);
        // A picture that failed has no premultiplied pixels. It goes up as straight pixels that
        // are all clear, so the renderer still gets something of the right size.
        EXPECT_EQ(up.premultiplied, nullptr);
        ASSERT_NE(up.argb, nullptr);
        EXPECT_EQ(up.argb[5], 0u);
        backend::renderSource()->textureUploaded(uploaded->textureHandle(), up.version);
        // Reading after the upload does not report the failure a second time, as the count below
        // confirms.
        EXPECT_EQ(uploaded->getPixel32(1, 1), 0u);
        rt::log::setSink(nullptr, nullptr);
        // Three refused inputs and two cut pictures, one line each. The refusals come first, so
        // the cut pictures are at 3 and 4.
        ASSERT_EQ(lines.size(), 5u) << copying;
        EXPECT_NE(lines[3].find("IMAGE: [cut.png] cannot decode"), std::string::npos) << lines[3];
        EXPECT_NE(lines[4].find("IMAGE: [cut.png] cannot decode"), std::string::npos) << lines[4];
    }
}

namespace {

// The check value of a PNG chunk over [bytes] (its type and data).
std::uint32_t chunkCrc(std::string_view bytes) {
    // The CRC-32 that PNG prescribes, worked bit by bit: it starts with all bits set and is
    // inverted at the end.
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and 0 otherwise, so the constant is
        // mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

std::string bigEndian(std::uint32_t v) {
    // The braces build the string from four characters, so zero bytes are kept, as they would not
    // be in a string ended by NUL.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string chunk(std::string_view type, std::string_view data) {
    // The check value covers type and data but not the length field, and the length counts the
    // data alone. Every chunk is thus 12 bytes longer than its data.
    const std::string body = std::string(type) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(chunkCrc(body));
}

}  // namespace

TEST(BitmapData, APictureLibpngRefusesLateReadsTheSameWhetherOrNotItIsMadeForUpload) {
    // 512 × 256 (half a MiB): several of the PNG decoder's bands, yet below a banded upload. A
    // text chunk stands between two parts of its image data, near the end: libpng stops there
    // after most rows, the other decoder joins the parts.
    const int w = 512, h = 256;
    BitmapData source(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            source.setPixel32(x, y, 0xFF000000u | (static_cast<std::uint32_t>(x % 256) << 16) | static_cast<std::uint32_t>(y));
    const std::string png = source.encodePng();
    // The eight signature bytes are no chunk and are copied as they are.
    std::string split = png.substr(0, 8);
    // Walks the chunks one after another. Twelve bytes are the least a chunk takes, so the loop
    // stops before it would read past the end.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // Each byte is made unsigned before it is widened; where char is signed, a byte from 0x80
        // up would otherwise set all the higher bits.
        const std::size_t length = (static_cast<std::size_t>(static_cast<unsigned char>(png[at])) << 24) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
                                   static_cast<unsigned char>(png[at + 3]);
        const std::string_view data = std::string_view(png).substr(at + 8, length);
        // The lower bound on the length makes sure that both parts of a cut chunk have data in
        // them.
        if (png.compare(at + 4, 4, "IDAT") == 0 && length > 16) {
            const std::size_t cut = length * 15 / 16;
            // A length of 1600 gives parts of 1500 and 100 bytes, each with a fresh length and
            // check value. The text is passed with its size of 12 because it contains a NUL, which
            // separates the keyword from the text.
            split += chunk("IDAT", data.substr(0, cut)) + chunk("tEXt", std::string("Note\0between", 12)) +
                     chunk("IDAT", data.substr(cut));
        } else {
            split += png.substr(at, 12 + length);
        }
        at += 12 + length;
    }
    // Shows that at least one chunk was really cut: each cut adds 24 bytes for the text chunk and
    // 12 for the second frame.
    ASSERT_NE(split.size(), png.size());
    for (bool copying : {false, true}) {
        std::unique_ptr<CopyingRenderer> renderer = copying ? std::make_unique<CopyingRenderer>() : nullptr;
        auto b = BitmapData::decodeInBackground(split, "split.png");
        ASSERT_TRUE(b);
        // With a copying renderer the decode is made for upload, and the reads below follow on it;
        // without one the reads are the first use of the pixels.
        if (copying) {
            const backend::TexturePixels up = forUpload(*b);
            ASSERT_NE(up.premultiplied, nullptr) << "made for upload, and it decoded";
            // Pixel (300, 255) lies in the last row, after the cut. It is opaque, so its red stays
            // 300 % 256 = 44 and its blue 255.
            EXPECT_EQ(up.premultiplied[(static_cast<std::size_t>(h - 1) * w + 300) * 4], 300 % 256);
            EXPECT_EQ(up.premultiplied[(static_cast<std::size_t>(h - 1) * w + 300) * 4 + 2], h - 1);
        }
        EXPECT_EQ(b->getPixel32(300, h - 1), source.getPixel32(300, h - 1)) << copying;
        EXPECT_EQ(b->getPixel32(7, 3), source.getPixel32(7, 3)) << copying;
    }
}

TEST(BitmapData, HandlesStayFoundWhileManyBitmapsComeAndGo) {
    std::vector<std::shared_ptr<BitmapData>> kept;
    std::vector<backend::TextureHandle> keptHandles, goneHandles;
    for (int i = 0; i < 2000; ++i) {
        auto b = std::make_shared<BitmapData>(1, 1);
        // Every third bitmap is kept, 667 of the 2000. The others end with their round, and just
        // their handles remain.
        if (i % 3 == 0) {
            keptHandles.push_back(b->textureHandle());
            kept.push_back(b);
        } else {
            goneHandles.push_back(b->textureHandle());
        }
    }
    // Bitmaps made after the others went take over their places: an old handle still finds
    // nothing, and no handle is ever given twice.
    std::vector<std::shared_ptr<BitmapData>> later;
    std::set<backend::TextureHandle> seen(keptHandles.begin(), keptHandles.end());
    seen.insert(goneHandles.begin(), goneHandles.end());
    for (int i = 0; i < 2000; ++i) {
        later.push_back(std::make_shared<BitmapData>(1, 1));
        // insert reports false for a value already present, so a handle given out twice would show
        // here, even if its first owner is gone.
        EXPECT_TRUE(seen.insert(later.back()->textureHandle()).second);
    }
    EXPECT_EQ(seen.size(), 4000u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(BitmapData::fromTextureHandle(keptHandles[i]), kept[i]);
    // New bitmaps have taken the places of these, so a lookup that went by place alone would
    // return a stranger.
    for (auto h : goneHandles) EXPECT_FALSE(BitmapData::fromTextureHandle(h));
    for (const auto& b : later) EXPECT_EQ(BitmapData::fromTextureHandle(b->textureHandle()), b);
    EXPECT_FALSE(BitmapData::fromTextureHandle(0));
    // The two extreme values, all bits clear and all bits set, belong to no bitmap and must give
    // null.
    EXPECT_FALSE(BitmapData::fromTextureHandle(~backend::TextureHandle{0}));
}
