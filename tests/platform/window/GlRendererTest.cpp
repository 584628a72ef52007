// The OpenGL renderer on hand-built draw commands: colours read back at chosen points of the
// game surface, batching counted as the headless renderer counts, textures following their
// bitmaps, filtering, letterboxing and screenshots.
#include "platform/backend/sdl/GlRenderer.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <epoxy/gl.h>

#include <filesystem>

#include "platform/backend/RenderSource.h"
#include "platform/backend/ShaderTexts.h"
#include "platform/backend/headless/NullRenderer.h"
#include "platform/lime/system/Clipboard.h"
#include "platform/lime/ui/Window.h"
#include "platform/openfl/display/BitmapData.h"
#include "runtime/fs/FileSystem.h"
#include "tests/platform/window/WindowFixture.h"

using namespace backend;
using windowtest::colorNear;

namespace {

// 4×4 bitmap with 2×2 quadrants: red top left, green top right, blue bottom left, white bottom right.
std::shared_ptr<openfl::BitmapData> quadrants() {
    auto b = std::make_shared<openfl::BitmapData>(4, 4, true, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            b->setPixel32(x, y, y < 2 ? (x < 2 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 2 ? 0xFF0000FFu : 0xFFFFFFFFu));
    return b;
}

Quad solid(double x, double y, double w, double h, double r, double g, double b, double a = 1) {
    Quad q;
    q.source = {0, 0, w, h};
    q.transform.tx = x;
    q.transform.ty = y;
    q.color = {r, g, b, a};
    return q;
}

Quad textured(TextureHandle tex, Transform2D t, double w, double h, bool smoothing = false) {
    Quad q;
    q.texture = tex;
    q.source = {0, 0, w, h};
    q.transform = t;
    q.smoothing = smoothing;
    return q;
}

CameraCommands camera(double x, double y, double w, double h, std::uint32_t bg) {
    CameraCommands c;
    c.viewport = {x, y, w, h};
    c.transform.tx = x;
    c.transform.ty = y;
    c.bgColor = bg;
    return c;
}

struct Probe {
    int x, y;
    std::uint32_t color;
    const char* what;
};

// Runtime shaders of its own (handle n draws with programs[n - 1]); textures are left to the
// source installed before it, reinstalled when it goes.
class ShaderSource : public RenderSource {
public:
    ShaderSource() : textures_(renderSource()) { setRenderSource(this); }
    ~ShaderSource() override { setRenderSource(textures_); }
    std::vector<ProgramId> programs;

    bool texturePixels(TextureHandle t, TexturePixels& out, bool withPixels) override {
        return textures_ && textures_->texturePixels(t, out, withPixels);
    }
    void textureUploaded(TextureHandle t, std::uint64_t version) override {
        if (textures_) textures_->textureUploaded(t, version);
    }
    bool hasTexture(TextureHandle t) override { return textures_ && textures_->hasTexture(t); }
    bool shaderBinding(ShaderHandle shader, ShaderBinding& out) override {
        out = {};
        if (shader == 0 || shader > programs.size()) return false;
        out.program = programs[shader - 1];
        return true;
    }

private:
    RenderSource* textures_;
};

}  // namespace

TEST(GlRenderer, DrawsCamerasQuadsBlendsAndOverlaysAtTheRightPixels) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    auto tex = quadrants();
    TextureHandle h = tex->textureHandle();

    FrameCommands f;
    f.surfaceWidth = 640;
    f.surfaceHeight = 480;
    // Camera 0: plain view with solid, textured, rotated, additive, translucent and offset quads.
    CameraCommands c0 = camera(0, 0, 320, 240, 0xFF202020u);
    c0.quads.push_back(solid(10, 10, 40, 40, 1, 0, 0));
    c0.quads.push_back(textured(h, {10, 0, 0, 10, 100, 10}, 4, 4));
    c0.quads.push_back(textured(h, {0, 10, -10, 0, 240, 10}, 4, 4));  // 90° clockwise, ×10
    Quad add = solid(20, 20, 20, 20, 0, 0.5, 0);
    add.blend = BlendMode::Add;
    c0.quads.push_back(add);
    c0.quads.push_back(solid(10, 100, 40, 40, 0, 0, 1, 0.5));
    Quad offset = textured(h, {10, 0, 0, 10, 100, 100}, 4, 4);
    offset.color.redOffset = 255;
    c0.quads.push_back(offset);
    // Camera 1: zoom 2 about its centre.
    CameraCommands c1 = camera(320, 0, 320, 240, 0xFF0000FFu);
    c1.transform = {2, 0, 0, 2, 160 - 320 + 320, 120 - 240};
    c1.quads.push_back(solid(150, 110, 20, 20, 1, 1, 1));
    // Camera 2: half transparent white; camera 3: a half-strength red overlay on black.
    CameraCommands c2 = camera(0, 240, 320, 240, 0xFFFFFFFFu);
    c2.alpha = 0.5;
    CameraCommands c3 = camera(320, 240, 320, 240, 0xFF000000u);
    c3.overlays.push_back({0x80FF0000u});
    f.cameras = {c0, c1, c2, c3};

    GlRenderer& r = device->glRenderer();
    r.render(f);
    auto s = windowtest::readBack(r);
    ASSERT_EQ(s.width, 640);
    ASSERT_EQ(s.height, 480);

    const Probe probes[] = {
        {5, 5, 0xFF202020u, "camera 0 background"},
        {45, 45, 0xFFFF0000u, "solid red"},
        {30, 30, 0xFFFF8000u, "green added onto red"},
        {105, 15, 0xFFFF0000u, "texture top left"},
        {135, 15, 0xFF00FF00u, "texture top right"},
        {105, 45, 0xFF0000FFu, "texture bottom left"},
        {135, 45, 0xFFFFFFFFu, "texture bottom right"},
        // Rotated 90° clockwise: the top-left quadrant goes to the top right.
        {235, 15, 0xFFFF0000u, "rotated top left"},
        {235, 45, 0xFF00FF00u, "rotated top right"},
        {205, 15, 0xFF0000FFu, "rotated bottom left"},
        {205, 45, 0xFFFFFFFFu, "rotated bottom right"},
        {30, 120, 0xFF101090u, "half blue over grey"},
        {135, 105, 0xFFFFFF00u, "red offset on green"},
        {105, 135, 0xFFFF00FFu, "red offset on blue"},
        {465, 105, 0xFFFFFFFFu, "zoomed quad inside"},
        {455, 105, 0xFF0000FFu, "zoomed camera background left of the quad"},
        {505, 135, 0xFF0000FFu, "zoomed camera background right of the quad"},
        {100, 300, 0xFF808080u, "half transparent camera over black"},
        {400, 300, 0xFF800000u, "overlay"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(colorNear(s.at(p.x, p.y), p.color)) << p.what;

    // Counted exactly as the headless renderer counts.
    NullRenderer null;
    null.render(f);
    EXPECT_EQ(r.stats().drawCalls, null.stats().drawCalls);
    EXPECT_EQ(r.stats().quads, null.stats().quads);
    EXPECT_EQ(r.stats().cameras, 4);
    // Camera 0: fill + solid, texture (2 quads), add, solid, texture = 6; cameras 1-3: 2 + 1 + 2.
    EXPECT_EQ(r.stats().drawCalls, 6 + 2 + 1 + 2);
}

TEST(GlRenderer, FollowsBitmapChangesAndFreesDisposedTextures) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    auto bmp = std::make_shared<openfl::BitmapData>(8, 8, true, 0xFFFF0000u);
    FrameCommands f;
    f.surfaceWidth = f.surfaceHeight = 32;
    CameraCommands c = camera(0, 0, 32, 32, 0xFF000000u);
    c.quads.push_back(textured(bmp->textureHandle(), {}, 8, 8));
    f.cameras = {c};
    GlRenderer& r = device->glRenderer();

    r.render(f);
    EXPECT_TRUE(colorNear(windowtest::readBack(r).at(4, 4), 0xFFFF0000u));
    EXPECT_EQ(r.textureCount(), 1u);
    bmp->fillRect(bmp->rect(), 0xFF00FF00u);
    r.render(f);
    EXPECT_TRUE(colorNear(windowtest::readBack(r).at(4, 4), 0xFF00FF00u));
    bmp->dispose();
    r.render(f);
    EXPECT_EQ(r.textureCount(), 0u);
    EXPECT_TRUE(colorNear(windowtest::readBack(r).at(4, 4), 0xFF000000u)) << "a disposed bitmap draws nothing";

    // A bitmap disposed, or no longer held: its texture goes as soon as a big picture's texture
    // is made for the next screen, before its first frame.
    const std::string png = openfl::BitmapData(1024, 512, true, 0x80402010u).encodePng();
    static_assert(std::size_t{1024} * 512 * 4 >= openfl::BitmapData::kBandedUploadBytes);
    for (bool dispose : {true, false}) {
        auto old = std::make_shared<openfl::BitmapData>(8, 8, true, 0xFF0000FFu);
        f.cameras[0].quads = {textured(old->textureHandle(), {}, 8, 8)};
        r.render(f);
        ASSERT_EQ(r.textureCount(), 1u);
        if (dispose) old->dispose();
        else old.reset();
        auto big = openfl::BitmapData::decodeInBackground(png, "big.png");
        ASSERT_TRUE(big);
        EXPECT_EQ(r.textureCount(), 1u) << "only the big picture's texture, disposed " << dispose;
    }
}

namespace {

// Serves two pictures by handle: kOld, a small one uploaded whole, until [oldGone]; kNew, a big
// one still decoding in bands. Notes how many textures the renderer held when first asked for
// the new picture, and how often it asked whether a picture is still there.
class TwoPictureSource : public RenderSource {
public:
    static constexpr TextureHandle kOld = 1, kNew = 2;
    explicit TwoPictureSource(const GlRenderer& r) : renderer_(r) {}

    bool texturePixels(TextureHandle t, TexturePixels& out, bool) override {
        if (t == kOld && !oldGone) {
            out.argb = &oldPixel_;
            out.width = out.height = 1;
            out.version = 1;
            return true;
        }
        if (t != kNew) return false;
        if (texturesAtFirstNewAsk < 0) texturesAtFirstNewAsk = static_cast<int>(renderer_.textureCount());
        out.inBands = true;  // no row decoded yet
        out.width = out.height = 64;
        out.version = 1;
        return true;
    }
    void textureUploaded(TextureHandle, std::uint64_t) override {}
    bool hasTexture(TextureHandle t) override {
        ++presenceAsks;
        return t == kNew || (t == kOld && !oldGone);
    }
    std::uint64_t picturesGone() override { return oldGone ? 1 : 0; }
    bool shaderBinding(ShaderHandle, ShaderBinding& out) override {
        out = {};
        return false;
    }

    bool oldGone = false;
    int texturesAtFirstNewAsk = -1;
    int presenceAsks = 0;

private:
    const GlRenderer& renderer_;
    std::uint32_t oldPixel_ = 0xFFFF0000u;
};

}  // namespace

TEST(GlRenderer, FreesTheTexturesOfGonePicturesBeforeMakingTheNextPicturesTexture) {
    WINDOW_TEST_NEEDS_DISPLAY();
    RenderSource* installed = renderSource();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    TwoPictureSource source(r);
    setRenderSource(&source);
    FrameCommands f;
    f.surfaceWidth = f.surfaceHeight = 8;
    CameraCommands c = camera(0, 0, 8, 8, 0xFF000000u);
    c.quads.push_back(textured(TwoPictureSource::kOld, {}, 1, 1));
    f.cameras = {c};
    r.render(f);
    ASSERT_EQ(r.textureCount(), 1u);
    // The old screen's picture goes, then the next screen asks for its big picture before any
    // frame: the old texture is freed first, so the two are never held at once.
    source.oldGone = true;
    source.presenceAsks = 0;
    r.prepareTexture(TwoPictureSource::kNew);
    EXPECT_EQ(source.texturesAtFirstNewAsk, 0);
    EXPECT_EQ(r.textureCount(), 1u) << "only the new picture's texture";
    EXPECT_GT(source.presenceAsks, 0);
    // With nothing gone since, preparing again does not look through the textures.
    source.presenceAsks = 0;
    r.prepareTexture(TwoPictureSource::kNew);
    EXPECT_EQ(source.presenceAsks, 0);
    device.reset();
    setRenderSource(installed);
}

TEST(GlRenderer, DrawsOneColourAndGivenUpPicturesAndFollowsTheirChanges) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    // One colour, stretched ×4 over a 32×32 surface, then one pixel of it changed.
    auto solidBmp = std::make_shared<openfl::BitmapData>(8, 8, true, 0xFF0000FFu);
    // A decoded picture: gives its pixels up once uploaded.
    auto decoded = openfl::BitmapData::fromBytes(quadrants()->encodePng());
    ASSERT_TRUE(decoded);
    FrameCommands f;
    f.surfaceWidth = f.surfaceHeight = 32;
    CameraCommands c = camera(0, 0, 32, 32, 0xFF000000u);
    c.quads.push_back(textured(solidBmp->textureHandle(), {2, 0, 0, 2, 0, 0}, 8, 8));
    c.quads.push_back(textured(decoded->textureHandle(), {4, 0, 0, 4, 16, 16}, 4, 4));
    f.cameras = {c};
    r.render(f);
    auto s = windowtest::readBack(r);
    EXPECT_TRUE(colorNear(s.at(1, 1), 0xFF0000FFu));
    EXPECT_TRUE(colorNear(s.at(14, 14), 0xFF0000FFu));
    EXPECT_TRUE(colorNear(s.at(18, 18), 0xFFFF0000u));
    EXPECT_TRUE(colorNear(s.at(30, 30), 0xFFFFFFFFu));
    EXPECT_EQ(solidBmp->pixelBytes(), 0u);
    EXPECT_EQ(decoded->pixelBytes(), 0u) << "uploaded: the pixels are given up";
    EXPECT_EQ(decoded->getPixel32(3, 0), 0xFF00FF00u) << "and read again on demand";
    solidBmp->setPixel32(0, 0, 0xFFFFFF00u);
    decoded->setPixel32(0, 0, 0xFF000000u);
    r.render(f);
    s = windowtest::readBack(r);
    EXPECT_TRUE(colorNear(s.at(1, 1), 0xFFFFFF00u)) << "the changed pixel";
    EXPECT_TRUE(colorNear(s.at(3, 3), 0xFF0000FFu)) << "the rest of the colour";
    EXPECT_TRUE(colorNear(s.at(14, 14), 0xFF0000FFu));
    EXPECT_TRUE(colorNear(s.at(17, 17), 0xFF000000u)) << "the decoded picture's changed pixel";
    EXPECT_TRUE(colorNear(s.at(22, 18), 0xFFFF0000u));
    EXPECT_GT(decoded->pixelBytes(), 0u) << "changed pictures keep their pixels";
}

TEST(GlRenderer, DrawsBackgroundDecodesAsTheSamePictureDecodedAtOnce) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    // Translucent colours over grey: premultiplied on the decode thread or at upload, the same.
    auto source = std::make_shared<openfl::BitmapData>(4, 4, true, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source->setPixel32(x, y, (static_cast<std::uint32_t>(40 + x * 60) << 24) | (0x30u * y << 16) | 0x00C040u);
    const std::string png = source->encodePng();
    auto now = openfl::BitmapData::fromBytes(png);
    auto later = openfl::BitmapData::decodeInBackground(png, "translucent.png");
    ASSERT_TRUE(now && later);
    FrameCommands f;
    f.surfaceWidth = 32;
    f.surfaceHeight = 16;
    CameraCommands c = camera(0, 0, 32, 16, 0xFF808080u);
    c.quads.push_back(textured(now->textureHandle(), {4, 0, 0, 4, 0, 0}, 4, 4));
    c.quads.push_back(textured(later->textureHandle(), {4, 0, 0, 4, 16, 0}, 4, 4));
    f.cameras = {c};
    r.render(f);
    auto s = windowtest::readBack(r);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(s.at(x * 4 + 1, y * 4 + 1), s.at(16 + x * 4 + 1, y * 4 + 1)) << x << "," << y;
    EXPECT_FALSE(later->hasPixels()) << "uploaded: nothing of the picture is held";
    EXPECT_EQ(later->getPixel32(3, 2), source->getPixel32(3, 2)) << "and read again on demand";
}

TEST(GlRenderer, DrawsBigPicturesFilledInBandsAsTheSamePictureDecodedAtOnce) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    // Big enough to go up in bands while it decodes; its last rows differ from its first.
    const int w = 1024, h = 512;
    static_assert(std::size_t{1024} * 512 * 4 >= openfl::BitmapData::kBandedUploadBytes);
    auto source = std::make_shared<openfl::BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            source->setPixel32(x, y, (static_cast<std::uint32_t>(30 + (x + y) % 200) << 24) |
                                         (static_cast<std::uint32_t>(y / 2) << 16) | (static_cast<std::uint32_t>(x % 256) << 8) | 0x40u);
    const std::string png = source->encodePng();
    auto now = openfl::BitmapData::fromBytes(png);
    auto later = openfl::BitmapData::decodeInBackground(png, "big.png");
    ASSERT_TRUE(now && later);
    FrameCommands f;
    f.surfaceWidth = 64;
    f.surfaceHeight = 32;
    CameraCommands c = camera(0, 0, 64, 32, 0xFF808080u);
    for (int i = 0; i < 2; ++i) {
        // The same 16 × 16 texels of each, from the top and from the bottom rows.
        for (double sy : {0.0, static_cast<double>(h - 16)}) {
            Quad q = textured(i == 0 ? now->textureHandle() : later->textureHandle(),
                              {1, 0, 0, 1, i * 32.0, sy > 0 ? 16.0 : 0.0}, 16, 16);
            q.source = {static_cast<double>(w - 16), sy, 16, 16};
            c.quads.push_back(q);
        }
    }
    f.cameras = {c};
    r.render(f);
    auto s = windowtest::readBack(r);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(s.at(x, y), s.at(32 + x, y)) << x << "," << y;
    EXPECT_FALSE(later->hasPixels()) << "filled: nothing of the picture is held";
    EXPECT_EQ(later->getPixel32(w - 3, h - 2), source->getPixel32(w - 3, h - 2)) << "and read again on demand";
    r.render(f);
    EXPECT_EQ(windowtest::readBack(r).pixels, s.pixels) << "a second frame draws the same";
}

TEST(GlRenderer, ALongFrameHandedOverInPartsDrawsEveryQuad) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow(128, 128);
    ASSERT_TRUE(device);
    // 10,000 one-pixel quads, each its own colour, in two long batches around one textured quad.
    auto red = std::make_shared<openfl::BitmapData>(1, 1, true, 0xFFFF0000u);
    FrameCommands f;
    f.surfaceWidth = f.surfaceHeight = 128;
    CameraCommands c = camera(0, 0, 128, 128, 0xFF000000u);
    auto expected = [](int i) {
        if (i == 5000) return 0xFFFF0000u;
        return 0xFF000000u | static_cast<std::uint32_t>((i % 100) * 2) << 8 | static_cast<std::uint32_t>((i / 100) * 2);
    };
    for (int i = 0; i < 10000; ++i) {
        if (i == 5000) {
            c.quads.push_back(textured(red->textureHandle(), {1, 0, 0, 1, 0, 50}, 1, 1));
            continue;
        }
        c.quads.push_back(solid(i % 100, i / 100, 1, 1, 0, (i % 100) * 2 / 255.0, (i / 100) * 2 / 255.0));
    }
    f.cameras = {c};
    GlRenderer& r = device->glRenderer();
    for (int frame = 0; frame < 2; ++frame) {
        r.render(f);
        auto s = windowtest::readBack(r);
        int wrong = 0;
        for (int i = 0; i < 10000; ++i)
            if (!colorNear(s.at(i % 100, i / 100), expected(i), 1)) ++wrong;
        EXPECT_EQ(wrong, 0) << "frame " << frame;
    }
}

TEST(GlRenderer, SmoothingPicksLinearOrNearestFiltering) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    // Black | white, stretched ×20: nearest keeps a hard edge at x = 20, linear grades across it.
    auto bmp = std::make_shared<openfl::BitmapData>(2, 1, true, 0xFF000000u);
    bmp->setPixel32(1, 0, 0xFFFFFFFFu);
    GlRenderer& r = device->glRenderer();
    struct Case {
        bool smoothing;
        int x;
        std::uint32_t color;
    };
    const Case cases[] = {
        {false, 18, 0xFF000000u}, {false, 21, 0xFFFFFFFFu}, {true, 20, 0xFF808080u}, {true, 2, 0xFF000000u}};
    for (const Case& k : cases) {
        FrameCommands f;
        f.surfaceWidth = 40;
        f.surfaceHeight = 20;
        CameraCommands c = camera(0, 0, 40, 20, 0xFF000000u);
        c.quads.push_back(textured(bmp->textureHandle(), {20, 0, 0, 20, 0, 0}, 2, 1, k.smoothing));
        f.cameras = {c};
        r.render(f);
        EXPECT_TRUE(colorNear(windowtest::readBack(r).at(k.x, 10), k.color, 16))
            << "smoothing " << k.smoothing << " at x " << k.x;
    }
}

// Quads are drawn only around the texels that show, and those of pictures with only opaque and
// clear texels without blending: the same pixels, including the edge that filtering blends,
// texels shown later, and the darken blend that clear texels still lower.
TEST(GlRenderer, DrawsTheSamePixelsAroundClearTexels) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow(64, 64);
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    // 16 × 16, clear but for a red 4 × 4 block at texels 6..9, drawn ×4 over a grey fill.
    auto bmp = std::make_shared<openfl::BitmapData>(16, 16, true, 0);
    bmp->fillRect(std::make_shared<openfl::Rectangle>(6, 6, 4, 4), 0xFFFF0000u);
    auto clear = std::make_shared<openfl::BitmapData>(16, 16, true, 0);
    auto frame = [&](bool smoothing, BlendMode blend, TextureHandle tex) {
        FrameCommands f;
        f.surfaceWidth = f.surfaceHeight = 64;
        CameraCommands c = camera(0, 0, 64, 64, 0xFF808080u);
        Quad q = textured(tex, {4, 0, 0, 4, 0, 0}, 16, 16, smoothing);
        q.blend = blend;
        c.quads.push_back(q);
        f.cameras = {c};
        r.render(f);
        return windowtest::readBack(r);
    };
    auto s = frame(false, BlendMode::Normal, bmp->textureHandle());
    EXPECT_TRUE(colorNear(s.at(25, 25), 0xFFFF0000u)) << "the block";
    EXPECT_TRUE(colorNear(s.at(24, 39), 0xFFFF0000u)) << "its corner texel";
    EXPECT_TRUE(colorNear(s.at(23, 30), 0xFF808080u)) << "clear beside it";
    // Filtered, the pixel 0.375 texel left of the block blends an eighth of it in.
    s = frame(true, BlendMode::Normal, bmp->textureHandle());
    EXPECT_TRUE(colorNear(s.at(22, 32), 0xFF907070u, 8)) << "the filtered edge";
    EXPECT_TRUE(colorNear(s.at(2, 2), 0xFF808080u));
    s = frame(false, BlendMode::Darken, bmp->textureHandle());
    EXPECT_TRUE(colorNear(s.at(4, 4), 0xFF000000u)) << "darkened by a clear texel";
    // A texel shown after the first upload is drawn in the next frame.
    bmp->setPixel32(0, 0, 0xFF0000FFu);
    s = frame(false, BlendMode::Normal, bmp->textureHandle());
    EXPECT_TRUE(colorNear(s.at(1, 1), 0xFF0000FFu)) << "the new texel";
    EXPECT_TRUE(colorNear(s.at(25, 25), 0xFFFF0000u));
    // Opaque and clear texels only: opaque quads are written without blending, tinted or not,
    // while a run with a translucent quad blends them all.
    Quad plain = textured(bmp->textureHandle(), {1, 0, 0, 1, 0, 32}, 16, 16);
    Quad tinted = textured(bmp->textureHandle(), {1, 0, 0, 1, 0, 0}, 16, 16);
    tinted.color = {0.5, 1, 1, 1};
    Quad half = textured(bmp->textureHandle(), {1, 0, 0, 1, 32, 0}, 16, 16);
    half.color.alphaMultiplier = 0.5;
    for (bool translucent : {false, true}) {
        FrameCommands f;
        f.surfaceWidth = f.surfaceHeight = 64;
        CameraCommands c = camera(0, 0, 64, 64, 0xFF808080u);
        c.quads = {plain, tinted};
        if (translucent) c.quads.push_back(half);
        f.cameras = {c};
        r.render(f);
        s = windowtest::readBack(r);
        SCOPED_TRACE(translucent ? "with a translucent quad" : "opaque quads");
        EXPECT_TRUE(colorNear(s.at(7, 39), 0xFFFF0000u)) << "untinted";
        EXPECT_TRUE(colorNear(s.at(2, 36), 0xFF808080u)) << "clear texel, untinted";
        EXPECT_TRUE(colorNear(s.at(0, 32), 0xFF0000FFu)) << "the opaque corner texel";
        EXPECT_TRUE(colorNear(s.at(7, 7), 0xFF800000u)) << "tinted";
        EXPECT_TRUE(colorNear(s.at(2, 2), 0xFF808080u)) << "clear texel, tinted";
        EXPECT_TRUE(colorNear(s.at(39, 7), translucent ? 0xFFC04040u : 0xFF808080u)) << "half over grey";
        EXPECT_TRUE(colorNear(s.at(34, 2), 0xFF808080u)) << "clear texel, half";
        EXPECT_EQ(r.stats().drawCalls, 2) << "one run";
    }
    // A wholly clear quad changes no pixel but still counts.
    s = frame(false, BlendMode::Normal, clear->textureHandle());
    EXPECT_TRUE(colorNear(s.at(32, 32), 0xFF808080u));
    EXPECT_EQ(r.stats().quads, 1);
    EXPECT_EQ(r.stats().drawCalls, 2);
}

// Cameras that need no buffer of their own draw straight onto the surface, and a surface of the
// window's size is the window itself: neither shortcut may change a pixel. Each frame is drawn
// both into a window of its size (both shortcuts open) and into a smaller one (the surface
// buffer, scaled on present), and read back the same.
TEST(GlRenderer, MakesTheCutSpriteProgramsOnlyWhenARunNeedsThem) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow(32, 32);
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    auto bmp = std::make_shared<openfl::BitmapData>(4, 4, true, 0);
    bmp->fillRect(std::make_shared<openfl::Rectangle>(0, 0, 2, 2), 0xFFFF0000u);
    auto frame = [&](bool smoothing, double red) {
        FrameCommands f;
        f.surfaceWidth = f.surfaceHeight = 32;
        CameraCommands c = camera(0, 0, 32, 32, 0xFF808080u);
        Quad q = textured(bmp->textureHandle(), {4, 0, 0, 4, 0, 0}, 4, 4, smoothing);
        q.color.redMultiplier = red;
        c.quads.push_back(q);
        f.cameras = {c};
        r.render(f);
        return windowtest::readBack(r);
    };
    frame(true, 1);
    frame(true, 0.5);
    EXPECT_EQ(r.spriteProgramCount(), 2u) << "smoothed runs, tinted or not: the plain programs";
    auto s = frame(false, 1);
    EXPECT_EQ(r.spriteProgramCount(), 3u) << "an opaque-or-clear picture drawn nearest";
    EXPECT_TRUE(colorNear(s.at(4, 4), 0xFFFF0000u));
    EXPECT_TRUE(colorNear(s.at(12, 12), 0xFF808080u));
    s = frame(false, 0.5);
    EXPECT_EQ(r.spriteProgramCount(), 4u) << "and tinted";
    EXPECT_TRUE(colorNear(s.at(4, 4), 0xFF800000u));
}

TEST(GlRenderer, DrawsTheSamePictureStraightIntoTheWindowAsThroughBuffers) {
    WINDOW_TEST_NEEDS_DISPLAY();
    struct Case {
        const char* what;
        std::vector<CameraCommands> cameras;
        std::vector<Probe> probes;
        // Offscreen buffers held after the frame drawn into the window.
        std::size_t buffers;
    };
    // Red ground over the whole surface, drawn straight in, under each case's second camera.
    CameraCommands red = camera(0, 0, 64, 64, 0xFFFF0000u);
    CameraCommands half = camera(32, 0, 32, 32, 0xFF0000FFu);
    half.alpha = 0.5;
    CameraCommands clearAdd = camera(0, 32, 32, 32, 0);
    Quad added = solid(0, 0, 32, 32, 0, 0.5, 0);
    added.blend = BlendMode::Add;
    clearAdd.quads.push_back(added);
    CameraCommands translucent = camera(32, 32, 32, 32, 0x80FFFFFFu);
    translucent.quads.push_back(solid(0, 0, 8, 8, 0, 0, 1, 0.5));
    CameraCommands opaqueAdd = camera(0, 0, 32, 32, 0xFF000080u);
    Quad addedRed = solid(0, 0, 16, 16, 1, 0, 0);
    addedRed.blend = BlendMode::Add;
    opaqueAdd.quads.push_back(addedRed);
    opaqueAdd.overlays.push_back({0x40000000u});
    CameraCommands offGrid = camera(10.5, 10, 20, 20, 0xFF00FF00u);
    // Runtime shaders (see the texts below): 1 gives a quad's colour without its red, 2 yellow on
    // the camera's top 8 rows and blue below, as the fragment's position reads in its buffer.
    Quad cyan = solid(0, 0, 16, 16, 1, 1, 1);
    cyan.shader = 1;
    Quad byRow = solid(0, 0, 32, 32, 1, 1, 1);
    byRow.shader = 2;
    CameraCommands opaqueShaded = camera(0, 32, 32, 32, 0xFF000080u);
    opaqueShaded.quads.push_back(cyan);
    CameraCommands translucentShaded = camera(0, 32, 32, 32, 0x80FFFFFFu);
    translucentShaded.quads.push_back(cyan);
    CameraCommands rowShaded = camera(32, 32, 32, 32, 0xFF000000u);
    rowShaded.quads.push_back(byRow);
    const Case cases[] = {
        {"camera at half alpha: composited from its buffer",
         {red, half},
         {{48, 16, 0xFF800080u, "half blue over red"}, {48, 48, 0xFFFF0000u, "red below it"}},
         1},
        {"clear camera with an added quad: the quad lands on clear, not on the red below",
         {red, clearAdd},
         {{16, 48, 0xFF008000u, "green, not yellow"}, {16, 16, 0xFFFF0000u, "red above it"}},
         1},
        {"translucent fill with a normal quad: drawn straight over the red",
         {red, translucent},
         {{50, 50, 0xFFFF8080u, "half white over red"}, {34, 34, 0xFF7F40BFu, "half blue over that"}},
         0},
        {"opaque fill, added quad and a dark overlay: drawn straight, the viewport clipped",
         {red, opaqueAdd},
         {{4, 4, 0xFFBF0060u, "red added to navy, darkened"},
          {24, 24, 0xFF000060u, "navy, darkened"},
          {40, 4, 0xFFFF0000u, "red right of the camera"},
          {4, 40, 0xFFFF0000u, "red below the camera"}},
         0},
        {"viewport off the pixel grid: composited from its buffer",
         {red, offGrid},
         {{20, 20, 0xFF00FF00u, "green inside"}, {5, 5, 0xFFFF0000u, "red outside"}},
         1},
        {"opaque fill under a shader that ignores where it draws: drawn straight",
         {red, opaqueShaded},
         {{8, 40, 0xFF00FFFFu, "cyan"}, {24, 56, 0xFF000080u, "navy beside it"}, {40, 40, 0xFFFF0000u, "red"}},
         0},
        {"translucent fill under that shader: composited from its buffer",
         {red, translucentShaded},
         {{8, 40, 0xFF00FFFFu, "cyan"}, {24, 56, 0xFFFF8080u, "half white over red beside it"}},
         1},
        {"a shader that reads the fragment's position: composited from its buffer",
         {red, rowShaded},
         {{40, 36, 0xFFFFFF00u, "yellow on the top rows"}, {40, 56, 0xFF0000FFu, "blue below"}},
         1},
    };
    ShaderSource shaders;
    const std::string vertex = buildShaderText(defaultShaderSource(ShaderStage::Vertex), ShaderStage::Vertex);
    const std::string withoutRed = buildShaderText(
        "#pragma header\nvoid main() {\n\tgl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv) * "
        "vec4(0.0, 1.0, 1.0, 1.0);\n}\n",
        ShaderStage::Fragment);
    const std::string rows = buildShaderText(
        "#pragma header\nvoid main() {\n\tgl_FragColor = gl_FragCoord.y < 8.0 ? vec4(1.0, 1.0, 0.0, 1.0) : "
        "vec4(0.0, 0.0, 1.0, 1.0);\n}\n",
        ShaderStage::Fragment);
    for (int windowSize : {64, 32}) {
        auto device = windowtest::openHiddenWindow(windowSize, windowSize);
        ASSERT_TRUE(device);
        GlRenderer& r = device->glRenderer();
        std::string error;
        shaders.programs = {r.createProgram(vertex, withoutRed, error), r.createProgram(vertex, rows, error)};
        ASSERT_NE(shaders.programs[0], 0u) << error;
        ASSERT_NE(shaders.programs[1], 0u) << error;
        for (const Case& c : cases) {
            FrameCommands f;
            f.surfaceWidth = f.surfaceHeight = 64;
            f.cameras = c.cameras;
            r.render(f);
            auto s = windowtest::readBack(r);
            ASSERT_EQ(s.width, 64) << c.what;
            ASSERT_EQ(s.height, 64) << c.what;
            for (const Probe& p : c.probes)
                EXPECT_TRUE(colorNear(s.at(p.x, p.y), p.color)) << c.what << ": " << p.what << ", window " << windowSize;
            // Into the window, a camera buffer only where needed, and no surface buffer.
            if (windowSize == 64) {
                EXPECT_EQ(r.bufferCount(), c.buffers) << c.what;
            }
        }
    }
}

TEST(GlRenderer, PresentsASmallerSurfaceLetterboxedBetweenBlackBars) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow(64, 64);
    ASSERT_TRUE(device);
    GlRenderer& r = device->glRenderer();
    // A white frame of the window's size first, drawn straight into it: the bars of the next
    // frame must not show it.
    FrameCommands whole;
    whole.surfaceWidth = whole.surfaceHeight = 64;
    whole.cameras = {camera(0, 0, 64, 64, 0xFFFFFFFFu)};
    r.render(whole);
    r.presentSurface(64, 64);
    FrameCommands f;
    f.surfaceWidth = 32;
    f.surfaceHeight = 16;
    f.cameras = {camera(0, 0, 32, 16, 0xFF00FF00u)};
    r.render(f);
    r.presentSurface(64, 64);
    std::vector<std::uint8_t> px(64 * 64 * 4);
    glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    auto at = [&](int x, int y) {  // window pixels from the top left
        const std::uint8_t* p = &px[static_cast<std::size_t>((63 - y) * 64 + x) * 4];
        return 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    };
    EXPECT_TRUE(colorNear(at(32, 32), 0xFF00FF00u)) << "the surface, scaled ×2 and centred";
    EXPECT_TRUE(colorNear(at(32, 4), 0xFF000000u)) << "bar above";
    EXPECT_TRUE(colorNear(at(32, 60), 0xFF000000u)) << "bar below";
}

TEST(GlRenderer, LetterboxScalesUniformlyAndCentres) {
    struct Case {
        int ww, wh;
        RectF want;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}},
        {1280, 1024, {0, 152, 1280, 720}},  // bars above and below
        {1000, 720, {0, 78.75, 1000, 562.5}},
        {2000, 720, {360, 0, 1280, 720}},  // bars at the sides
    };
    for (const Case& c : cases) {
        RectF r = GlRenderer::letterbox(1280, 720, c.ww, c.wh);
        EXPECT_DOUBLE_EQ(r.x, c.want.x) << c.ww << "x" << c.wh;
        EXPECT_DOUBLE_EQ(r.y, c.want.y) << c.ww << "x" << c.wh;
        EXPECT_DOUBLE_EQ(r.width, c.want.width) << c.ww << "x" << c.wh;
        EXPECT_DOUBLE_EQ(r.height, c.want.height) << c.ww << "x" << c.wh;
    }
}

TEST(SdlWindowDevice, WritesTheGameSurfaceAsPng) {
    WINDOW_TEST_NEEDS_DISPLAY();
    auto device = windowtest::openHiddenWindow();
    ASSERT_TRUE(device);
    FrameCommands f;
    f.surfaceWidth = 48;
    f.surfaceHeight = 24;
    CameraCommands c = camera(0, 0, 48, 24, 0xFF336699u);
    c.quads.push_back(solid(0, 0, 8, 8, 1, 1, 0));
    f.cameras = {c};
    device->glRenderer().render(f);
    auto dir = std::filesystem::temp_directory_path() / "veldor-window-test";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "shot.png").string();
    ASSERT_TRUE(device->writeScreenshot(file));
    auto bytes = rt::fs::readBytes(file);
    ASSERT_TRUE(bytes.ok());
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load_from_memory(bytes.value().data(), static_cast<int>(bytes.value().size()), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 24);
    auto rgba = [&](int x, int y) {
        const unsigned char* p = px + (y * w + x) * 4;
        return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    };
    EXPECT_TRUE(colorNear(rgba(2, 2), 0xFFFFFF00u));
    EXPECT_TRUE(colorNear(rgba(40, 20), 0xFF336699u));
    stbi_image_free(px);
    std::filesystem::remove_all(dir);
}

TEST(SdlWindowDevice, ServesTheSystemClipboardWhileOpen) {
    WINDOW_TEST_NEEDS_DISPLAY();
    {
        auto device = windowtest::openHiddenWindow();
        ASSERT_TRUE(device);
        backend::SdlWindowDevice* sdl = device.get();
        lime::Window window(lime::WindowAttributes{}, std::move(device));
        lime::Clipboard::setText("pasted \xC3\xA9 text");
        EXPECT_EQ(lime::Clipboard::getText(), "pasted \xC3\xA9 text");
        EXPECT_EQ(sdl->clipboardText(), "pasted \xC3\xA9 text");
    }
    // Closed: back to the in-memory clipboard.
    lime::Clipboard::setText("memory");
    EXPECT_EQ(lime::Clipboard::getText(), "memory");
}
