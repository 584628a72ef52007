/*
 * Checks two things: how the global bitmap cache hands out, keeps and destroys graphics by key,
 * and how a bitmap that gave up its pixels after an upload gets them back when read. The cache is
 * shared by the whole process, so each test resets it before relying on its keys. The file tests
 * go further and build a temporary working directory with its own asset library, then use upload()
 * to make a bitmap drop its pixels before they tamper with the file behind it.
 */
#include "platform/flixel/graphics/FlxGraphic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "platform/PlatformClasses.h"
#include "platform/backend/RenderSource.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "tests/platform/support/CopyingRenderer.h"

using namespace flixel;

TEST(FlxGraphic, SameKeyGivesTheSameGraphicUnlessUnique) {
    auto& cache = *FlxG::bitmap;
    cache.reset();
    auto bmp = std::make_shared<openfl::BitmapData>(2, 2, true, 0xFFFFFFFFu);
    auto a = FlxGraphic::fromBitmapData(bmp, false, "k");
    // The key "k" is taken, so this 1 × 1 bitmap is ignored and the graphic made from the first
    // bitmap comes back.
    auto b = FlxGraphic::fromBitmapData(std::make_shared<openfl::BitmapData>(1, 1), false, "k");
    auto u = FlxGraphic::fromBitmapData(bmp, true, "k");
    auto noKey = FlxGraphic::fromBitmapData(bmp);
    auto again = FlxGraphic::fromBitmapData(bmp);
    // The last argument keeps the graphic out of the cache: the caller gets a usable graphic, but
    // its key is not found afterwards.
    auto uncached = FlxGraphic::fromBitmapData(bmp, false, "loose", false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.get("k"), a);
    EXPECT_NE(u, a);
    // A unique graphic can't share the taken key, so a number is appended: "k" becomes "k1".
    EXPECT_EQ(u->key, "k1");
    EXPECT_NE(u->bitmap, bmp);  // unique copies the bitmap
    EXPECT_EQ(noKey, again);
    EXPECT_FALSE(cache.checkCache("loose"));
    EXPECT_TRUE(uncached);
    EXPECT_EQ(cache.add(rt::Value(a)), a);
    EXPECT_FALSE(FlxGraphic::fromBitmapData(nullptr));
    EXPECT_FALSE(cache.add(rt::Value(3)));
    EXPECT_FALSE(cache.add(rt::Value("assets/images/no-such-image.png")));
}

TEST(FlxGraphic, SolidRectanglesAreCachedByTheirSizeAndColour) {
    FlxG::bitmap->reset();
    auto a = FlxGraphic::fromRectangle(3, 2, 0xFFFF0000u);
    // The colour enters the key as a signed 32-bit number: 0xFFFF0000 is 4294901760, and less
    // 4294967296 that gives -65536.
    EXPECT_EQ(a->key, "3x2:-65536");
    EXPECT_EQ(a->bitmap->getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(FlxGraphic::fromRectangle(3, 2, 0xFFFF0000u), a);
    EXPECT_NE(FlxGraphic::fromRectangle(3, 2, 0xFFFF0000u, true), a);
    EXPECT_NE(FlxGraphic::fromRectangle(3, 2, 0xFF00FF00u), a);
}

TEST(FlxGraphic, ClearCacheKeepsPersistentGraphics) {
    auto& cache = *FlxG::bitmap;
    cache.reset();
    auto keep = FlxGraphic::fromRectangle(1, 1, 1, false, "keep");
    keep->persist = true;
    auto drop = FlxGraphic::fromRectangle(1, 1, 2, false, "drop");
    auto gone = FlxGraphic::fromRectangle(1, 1, 3, false, "gone");
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"keep", "drop", "gone"}));
    cache.removeByKey("gone");
    // Removal destroys the graphic even though the test still holds a pointer to it. A holder must
    // therefore expect its bitmap to be gone.
    EXPECT_TRUE(gone->isDestroyed());
    EXPECT_FALSE(gone->bitmap);
    cache.clearCache();
    EXPECT_EQ(cache.keys(), std::vector<std::string>{"keep"});
    EXPECT_TRUE(drop->isDestroyed());
    EXPECT_FALSE(keep->isDestroyed());
    // The persist flag protects only against clearCache; an explicit remove takes the graphic out
    // all the same.
    cache.remove(keep);
    EXPECT_TRUE(cache.keys().empty());
}

TEST(FlxGraphic, ScriptsSeeTheCacheAsASnapshotMap) {
    platform::registerClasses();
    auto& cache = *FlxG::bitmap;
    cache.reset();
    auto a = FlxGraphic::fromRectangle(1, 1, 1, false, "a");
    FlxGraphic::fromRectangle(1, 1, 1, false, "b");
    rt::Value snapshot = rt::getField(rt::Value(FlxG::bitmap), "_cache");
    ASSERT_TRUE(snapshot.isMap());
    EXPECT_EQ(snapshot.asMap()->keys(), (std::vector<std::string>{"a", "b"}));
    // Removing while walking the snapshot is safe: the snapshot does not change.
    for (const auto& key : snapshot.asMap()->keys()) cache.removeByKey(key);
    EXPECT_EQ(snapshot.asMap()->size(), 2u);
    EXPECT_EQ(snapshot.asMap()->get("a").asObjectOf<FlxGraphic>(), a);
    EXPECT_TRUE(cache.keys().empty());
}

namespace {

namespace fsys = std::filesystem;

void writeFile(const fsys::path& p, const std::string& bytes) {
    fsys::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The log sink is a plain function with a user pointer, so the vector to fill travels through that
// pointer and must outlive the installed sink.
void collect(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }

// A 3 × 2 picture with a translucent pixel, as PNG bytes.
std::string picturePng() {
    // Every pixel starts fully clear. The two written ones, opaque red and green at alpha 0x7F,
    // sit in opposite corners, so a wrong size, row order or alpha handling shows up when they are
    // read back.
    openfl::BitmapData source(3, 2, true, 0);
    source.setPixel32(0, 0, 0xFFFF0000u);
    source.setPixel32(2, 1, 0x7F00FF00u);
    return source.encodePng();
}

// Hands [b] to a renderer (installs the render source) and says its pixels went up.
void upload(const openfl::BitmapData& b) {
    // The version received with the pixels is handed back, so the bitmap learns which state of it
    // was uploaded. A failed ASSERT leaves only this helper, and the calling test goes on.
    backend::TexturePixels out;
    const backend::TextureHandle handle = b.textureHandle();
    ASSERT_TRUE(backend::renderSource()->texturePixels(handle, out, true));
    backend::renderSource()->textureUploaded(handle, out.version);
}

// Each test in a fresh working directory holding assets/ (the default library, scanned) and a
// mod folder, under a renderer that keeps its own copy of what it draws, as a window's does.
class FlxGraphicFiles : public ::testing::Test {
protected:
    // The order matters: the paths are relative, so the directory changes before the files are
    // written, and the library is built from a scan, so the picture must exist by then. The random
    // suffix keeps parallel runs apart.
    void SetUp() override {
        oldCwd_ = fsys::current_path();
        dir_ = fsys::temp_directory_path() / ("veldor-graphic-" + std::to_string(std::random_device{}()));
        fsys::create_directories(dir_);
        fsys::current_path(dir_);
        writeFile("assets/images/pic.png", png_);
        writeFile("mods/m/images/pic.png", png_);
        lime::Assets::reset();
        lime::Assets::registerLibrary("default",
                                      lime::AssetLibrary::fromManifest(lime::AssetManifest::fromDirectory("default")));
        FlxG::bitmap->reset();
        rt::log::setSink(&collect, &log_);
    }
    // The sink goes first because it points into log_, which dies with the fixture. Background
    // decoding is switched back on since a test may leave it off, and the old working directory is
    // restored before the temporary one is deleted, as some platforms refuse to delete the current
    // directory.
    void TearDown() override {
        rt::log::setSink(nullptr, nullptr);
        openfl::BitmapData::setBackgroundDecoding(true);
        FlxG::bitmap->reset();
        lime::Assets::reset();
        fsys::current_path(oldCwd_);
        fsys::remove_all(dir_);
    }

    const std::string png_ = picturePng();
    rendertest::CopyingRenderer renderer_;
    std::vector<std::string> log_;
    fsys::path oldCwd_, dir_;
};

}  // namespace

TEST_F(FlxGraphicFiles, AnAssetPictureGivenUpReadsItsFileAgainOnlyWhileItIsTheSame) {
    std::string oneByteOff = png_;
    // Flipping the lowest bit of the middle byte keeps the length, so a comparison of sizes alone
    // would miss the change.
    oneByteOff[oneByteOff.size() / 2] ^= 0x01;  // same size, other checksum
    openfl::BitmapData other(4, 4, true, 0xFF0000FFu);
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        const char* logged;  // in the one IMAGE: line, or null for none
    };
    // Rewriting identical bytes must count as unchanged, so the decision rests on the content and
    // not on the file's time stamp. Each lambda runs after the pixels were given up and before the
    // next read.
    const Case cases[] = {
        {"unchanged", [] {}, nullptr},
        {"rewritten the same", [&] { writeFile("assets/images/pic.png", png_); }, nullptr},
        {"one byte changed", [&] { writeFile("assets/images/pic.png", oneByteOff); }, "changed since it was decoded"},
        {"another picture", [&] { writeFile("assets/images/pic.png", other.encodePng()); },
         "changed since it was decoded"},
        {"removed", [] { fsys::remove("assets/images/pic.png"); }, "is missing"},
        {"a folder now", [] { fsys::remove("assets/images/pic.png"), fsys::create_directory("assets/images/pic.png"); },
         "cannot read"},
    };
    for (bool background : {true, false})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (background ? ", decoded in the background" : ", decoded at once"));
            openfl::BitmapData::setBackgroundDecoding(background);
            FlxG::bitmap->reset();
            // The last case leaves a folder under the picture's name, and the file could not be
            // written over it when the second pass starts.
            if (fsys::is_directory("assets/images/pic.png")) fsys::remove("assets/images/pic.png");
            writeFile("assets/images/pic.png", png_);
            auto g = FlxGraphic::fromAssetKey("assets/images/pic.png");
            ASSERT_TRUE(g && g->bitmap);
            const std::shared_ptr<openfl::BitmapData> held = g->bitmap;
            const openfl::BitmapData& b = *held;
            upload(b);
            EXPECT_EQ(b.pixelBytes(), 0u);
            EXPECT_EQ(b.encodedBytes(), 0u) << "the file's bytes are not kept";
            k.meanwhile();
            // Cleared here so that only lines caused by the reads below are counted.
            log_.clear();
            const bool same = k.logged == nullptr;
            // This read is what goes back to the file. If the content differs or can't be read,
            // the picture turns fully clear rather than showing other pixels, while its width
            // stays 3.
            EXPECT_EQ(b.getPixel32(0, 0), same ? 0xFFFF0000u : 0u);
            EXPECT_EQ(b.getPixel32(2, 1), same ? 0x7F00FF00u : 0u);
            EXPECT_EQ(b.getPixel32(1, 0), 0u);
            EXPECT_EQ(b.width(), 3);
            if (same) {
                EXPECT_TRUE(log_.empty()) << log_.front();
                continue;
            }
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_NE(log_[0].find("IMAGE: [assets/images/pic.png]"), std::string::npos) << log_[0];
            EXPECT_NE(log_[0].find(k.logged), std::string::npos) << log_[0];
            // Told once: later reads and uploads read the same clear picture without a word.
            upload(b);
            EXPECT_EQ(b.getPixel32(0, 0), 0u);
            EXPECT_EQ(log_.size(), 1u);
        }
}

TEST_F(FlxGraphicFiles, AModPictureKeepsItsFileBytes) {
    // Mod images are read as files of the working directory, not through the asset library.
    auto b = openfl::BitmapData::fromFile("mods/m/images/pic.png");
    ASSERT_TRUE(b);
    // With the encoded bytes held in memory, the pixels can be dropped after the upload and
    // decoded again later, even once the file is deleted below.
    EXPECT_EQ(b->encodedBytes(), png_.size());
    upload(*b);
    EXPECT_EQ(b->pixelBytes(), 0u);
    fsys::remove("mods/m/images/pic.png");
    EXPECT_EQ(b->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(b->getPixel32(2, 1), 0x7F00FF00u);
    EXPECT_TRUE(log_.empty());
}
