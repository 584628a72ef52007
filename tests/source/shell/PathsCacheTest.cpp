/*
 * Exercises the image and sound caches behind Paths with real files in a scratch folder. A request
 * resolves a name to a mod file or, failing that, an asset file, keeps the result under that
 * file's path in a tracked map and notes the path in localTrackedAssets. clearStoredMemory empties
 * that list and drops sounds that were not on it; clearUnusedMemory then destroys tracked graphics
 * not requested since. File lookups are remembered too, so a test that adds or removes a file
 * after asking for it must call forgetFoundFiles.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/display/BitmapData.h"
#include "source/shell/Paths.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/ScratchRunDir.h"

using testsupport::ScratchRunDir;

namespace {

// One valid sound serves for all the copies, since the tests tell sounds apart by key and by
// pointer, not by content.
const std::string kTone = std::string(VELDOR_FIXTURES) + "/audio/tone.ogg";

// Each picture is a single colour, so reading one pixel reveals which file was loaded.
std::string png(std::uint32_t argb) { return openfl::BitmapData(2, 2, true, argb).encodePng(); }

std::vector<std::string> tracked(const rt::MapRef& map) { return map->keys(); }

// Keeps order and duplicates, because the list holds one entry per request.
std::vector<std::string> local() {
    std::vector<std::string> out;
    for (const rt::Value& v : *Paths::localTrackedAssets) out.push_back(v.asString());
    return out;
}

// A scratch run folder with a few images and sounds; the default library is read from assets/.
class PathsCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::reset();
        flixel::FlxG::bitmap->reset();
        ScratchRunDir::write("assets/images/menuBG.png", png(0xFFFF0000u));
        ScratchRunDir::write("assets/images/logo.png", png(0xFF00FF00u));
        // This asset is a valid picture despite its name; the damaged versions are the mod files
        // that a test later puts on top of it.
        ScratchRunDir::write("assets/images/broken.png", png(0xFF0000FFu));
        ScratchRunDir::write("assets/images/garbage.png", "not a png");
        ScratchRunDir::write("assets/images/sheet.xml",
                             R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="idle0000" x="0" y="0" width="1" height="1"/><SubTexture name="idle0001" x="1" y="0" width="1" height="1"/></TextureAtlas>)");
        ScratchRunDir::write("assets/images/sheet.png", png(0xFFFFFFFFu));
        ScratchRunDir::write("assets/sounds/bad.ogg", "not vorbis");
        for (const char* s : {"assets/sounds/scrollMenu.ogg", "assets/sounds/missnote1.ogg",
                              "assets/sounds/missnote2.ogg", "assets/sounds/missnote3.ogg",
                              "assets/music/freakyMenu.ogg", "assets/songs/blue-sky/Inst.ogg",
                              "assets/songs/blue-sky/Voices.ogg", "assets/week3/sounds/hit.ogg",
                              "c:assets/ab:c/sounds/hit.ogg"})
            ScratchRunDir::copy(kTone, s);
        testsupport::LogCapture quiet;
        lime::Assets::reset();
        for (const char* lib : {"default", "week3"}) {
            // The path has to be set first, as loadLibrary is given just the library's name.
            lime::Assets::libraryPaths()->set(lib, std::string("manifest/") + lib + ".json");
            lime::Assets::loadLibrary(lib);
        }
    }
    void TearDown() override {
        Paths::reset();
        flixel::FlxG::bitmap->reset();
        lime::Assets::reset();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the relative paths
    // used in both refer to the scratch folder.
    ScratchRunDir dir_{"paths-cache"};
};

}  // namespace

TEST_F(PathsCacheTest, AGraphicIsLoadedOnceAndRecordedPerRequest) {
    auto first = Paths::image("menuBG");
    auto second = Paths::image("menuBG");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->persist);
    EXPECT_EQ(flixel::FlxG::bitmap->get("assets/images/menuBG.png"), first);
    // The second request was answered from the cache and is still noted.
    EXPECT_EQ(local(), (std::vector<std::string>{"assets/images/menuBG.png", "assets/images/menuBG.png"}));

    // A graphic destroyed behind the cache's back is read again rather than handed out dead.
    first->destroy();
    auto fresh = Paths::image("menuBG");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isDestroyed());
    EXPECT_EQ(flixel::FlxG::bitmap->get("assets/images/menuBG.png"), fresh);
}

TEST_F(PathsCacheTest, AModImageTakesTheKeyOfItsPath) {
    ScratchRunDir::write("mods/images/menuBG.png", png(0xFF123456u));
    auto mod = Paths::image("menuBG");
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->key, "mods/images/menuBG.png");
    EXPECT_EQ(mod->bitmap->getPixel32(0, 0), 0xFF123456u);
    EXPECT_EQ(Paths::image("menuBG"), mod);

    std::filesystem::remove("mods/images/menuBG.png");
    Paths::forgetFoundFiles();  // a file removed behind the game's back is seen from the next screen on
    auto asset = Paths::image("menuBG");
    ASSERT_NE(asset, nullptr);
    EXPECT_NE(asset, mod);
    // The key is the path that was found, not the name that was asked for, so the earlier mod
    // graphic stays tracked beside the asset.
    EXPECT_EQ(tracked(Paths::currentTrackedAssets),
              (std::vector<std::string>{"mods/images/menuBG.png", "assets/images/menuBG.png"}));
}

TEST_F(PathsCacheTest, MissingAndUndecodableImagesAreNotCached) {
    testsupport::LogCapture log;
    // A broken mod image counts as missing, so the asset beneath it is used: one that is no image
    // at all, and one whose header reads but whose picture is cut off.
    for (const std::string& bytes : {std::string("not a png"), png(0xFFFF00FFu).substr(0, 40)}) {
        // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes together.
        // Cutting at 40 therefore leaves the header whole but ends inside the start of the next
        // chunk.
        ScratchRunDir::write("mods/images/broken.png", bytes);
        Paths::forgetFoundFiles();
        auto broken = Paths::image("broken");
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->key, "assets/images/broken.png") << bytes.size();
        EXPECT_EQ(broken->bitmap->getPixel32(1, 1), 0xFF0000FFu) << bytes.size();
    }

    // One file exists but cannot be decoded and the other does not exist; both give null and log
    // the message once each.
    EXPECT_EQ(Paths::image("garbage"), nullptr);
    EXPECT_EQ(Paths::image("nowhere"), nullptr);
    EXPECT_EQ(log.count("oh no its returning null NOOOO"), 2);
    EXPECT_EQ(tracked(Paths::currentTrackedAssets), std::vector<std::string>{"assets/images/broken.png"});
    // The two entries come from the two passes of the loop; the failed requests add none.
    EXPECT_EQ(local(), (std::vector<std::string>{"assets/images/broken.png", "assets/images/broken.png"}));
}

TEST_F(PathsCacheTest, MenusRebuildEveryGraphicAfterBothClears) {
    auto bg = Paths::image("menuBG");
    auto logo = Paths::image("logo");
    // Added straight to the bitmap cache, so Paths does not track it and the first clear destroys
    // it.
    auto loose = flixel::FlxG::bitmap->add(rt::Value(std::make_shared<openfl::BitmapData>(1, 1)), false, "loose");
    ASSERT_NE(loose, nullptr);

    Paths::clearStoredMemory();
    EXPECT_TRUE(loose->isDestroyed()) << "graphics cached by other ways go at clearStoredMemory";
    EXPECT_EQ(flixel::FlxG::bitmap->get("loose"), nullptr);
    EXPECT_FALSE(bg->isDestroyed());
    EXPECT_TRUE(local().empty());

    // Nothing was requested between the two clears, so the list is empty and no tracked graphic is
    // spared.
    Paths::clearUnusedMemory();
    EXPECT_TRUE(Paths::currentTrackedAssets->empty());
    EXPECT_TRUE(bg->isDestroyed());
    EXPECT_TRUE(logo->isDestroyed());
    EXPECT_TRUE(flixel::FlxG::bitmap->keys().empty());

    auto again = Paths::image("menuBG");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, bg);
}

TEST_F(PathsCacheTest, TheSongScreenKeepsWhatItsCreateAskedFor) {
    auto bg = Paths::image("menuBG");
    auto logo = Paths::image("logo");
    Paths::clearStoredMemory();
    // This request falls between the clears and puts menuBG back on the list; logo is not asked
    // for again and goes at the next step.
    EXPECT_EQ(Paths::image("menuBG"), bg) << "a graphic both screens use is not read again";
    Paths::clearUnusedMemory();
    EXPECT_FALSE(bg->isDestroyed());
    EXPECT_TRUE(logo->isDestroyed());
    EXPECT_EQ(tracked(Paths::currentTrackedAssets), std::vector<std::string>{"assets/images/menuBG.png"});
    EXPECT_EQ(flixel::FlxG::bitmap->keys(), std::vector<std::string>{"assets/images/menuBG.png"});
}

TEST_F(PathsCacheTest, ASoundLastsUntilTheSecondClearWithoutARequest) {
    ScratchRunDir::copy(kTone, "mods/Cur/sounds/modded.ogg");
    Paths::currentModDirectory = "Cur";
    // Screen A asks; screen B does not; screen C's clear drops both.
    auto asset = Paths::sound("scrollMenu");
    auto mod = Paths::sound("modded");
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Paths::sound("scrollMenu"), asset);
    // Both sounds were requested since the last clear, so they survive this one, but it also
    // empties the list. With no new request, the next clear finds neither on it and drops them.
    Paths::clearStoredMemory();
    EXPECT_EQ(tracked(Paths::currentTrackedSounds),
              (std::vector<std::string>{"assets/sounds/scrollMenu.ogg", "mods/Cur/sounds/modded.ogg"}));
    Paths::clearStoredMemory();
    EXPECT_TRUE(Paths::currentTrackedSounds->empty());
    auto reread = Paths::sound("scrollMenu");
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread, asset);
}

TEST_F(PathsCacheTest, ExcludedMenuMusicStaysCached) {
    auto menu = Paths::music("freakyMenu");
    ASSERT_NE(menu, nullptr);
    // Two clears would drop an ordinary sound, so three without a request show that this one is
    // exempt.
    for (int i = 0; i < 3; ++i) Paths::clearStoredMemory();
    EXPECT_EQ(tracked(Paths::currentTrackedSounds), std::vector<std::string>{"assets/music/freakyMenu.ogg"});
    EXPECT_EQ(Paths::music("freakyMenu"), menu);

    Paths::excludeAsset("assets/sounds/scrollMenu.ogg");
    Paths::excludeAsset("assets/sounds/scrollMenu.ogg");
    EXPECT_EQ(Paths::dumpExclusions->size(), 4u);
}

TEST_F(PathsCacheTest, MissingAndUndecodableSoundsAreNotCached) {
    EXPECT_EQ(Paths::sound("nowhere"), nullptr);
    EXPECT_EQ(Paths::sound("bad"), nullptr);
    // Failed sounds leave no trace in either place, so a later request is not answered with a
    // stored failure.
    EXPECT_TRUE(Paths::currentTrackedSounds->empty());
    EXPECT_TRUE(local().empty());
    // A broken mod sound falls through to the asset beneath it.
    ScratchRunDir::write("mods/sounds/scrollMenu.ogg", "not vorbis");
    EXPECT_NE(Paths::sound("scrollMenu"), nullptr);
    EXPECT_EQ(tracked(Paths::currentTrackedSounds), std::vector<std::string>{"assets/sounds/scrollMenu.ogg"});
}

TEST_F(PathsCacheTest, SoundKeysDropTheLibraryPrefixUpToTheFirstColon) {
    // The library name and a colon precede the path, and the cut is made at the first colon. For
    // "ab:c" the full form "ab:c:assets/ab:c/sounds/hit.ogg" loses just "ab:", which leaves a key
    // starting with "c:". SetUp puts a file at that odd path so the sound can load.
    const std::pair<const char*, const char*> cases[] = {
        {"week3", "assets/week3/sounds/hit.ogg"},
        {"ab:c", "c:assets/ab:c/sounds/hit.ogg"},
    };
    for (const auto& [library, key] : cases) {
        EXPECT_NE(Paths::sound("hit", std::string(library)), nullptr) << library;
        EXPECT_TRUE(Paths::currentTrackedSounds->has(key)) << key;
    }
    EXPECT_NE(Paths::inst("Blue Sky"), nullptr);
    EXPECT_NE(Paths::voices("Blue Sky"), nullptr);
    EXPECT_TRUE(Paths::currentTrackedSounds->has("assets/songs/blue-sky/Inst.ogg"));
    EXPECT_TRUE(Paths::currentTrackedSounds->has("assets/songs/blue-sky/Voices.ogg"));
}

TEST_F(PathsCacheTest, SoundRandomDrawsEachNumberInItsRange) {
    // A fixed seed makes the draws repeatable. Sixty draws over 1 to 3 must reach both ends of the
    // range.
    flixel::FlxG::random->setInitialSeed(7);
    for (int i = 0; i < 60; ++i) EXPECT_NE(Paths::soundRandom("missnote", 1, 3), nullptr);
    const std::vector<std::string> keys = tracked(Paths::currentTrackedSounds);
    // Compared as sets because the order of the keys depends on which number was drawn first.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"assets/sounds/missnote1.ogg", "assets/sounds/missnote2.ogg",
                                     "assets/sounds/missnote3.ogg"}));
}

TEST_F(PathsCacheTest, AtlasesReadModDescriptionsFirst) {
    auto frames = Paths::getSparrowAtlas("sheet");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->numFrames(), 2);

    // Just the description is overridden here, with one frame in place of two, so the frame count
    // tells which file was read.
    ScratchRunDir::write("mods/images/sheet.xml",
                         R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="one0000" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    Paths::forgetFoundFiles();  // a file added behind the game's back is seen from the next screen on
    frames = Paths::getSparrowAtlas("sheet");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->numFrames(), 1);

    // Each line describes one frame as a name followed by x, y, width and height, so three lines
    // give three frames.
    ScratchRunDir::write("mods/images/sheet.txt", "a = 0 0 1 1\nb = 1 0 1 1\nc = 0 1 1 1\n");
    auto packed = Paths::getPackerAtlas("sheet");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->numFrames(), 3);
}
