#include "platform/flixel/graphics/FlxGraphic.h"

#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/reflect/Reflect.h"

using namespace flixel;

TEST(FlxGraphic, SameKeyGivesTheSameGraphicUnlessUnique) {
    auto& cache = *FlxG::bitmap;
    cache.reset();
    auto bmp = std::make_shared<openfl::BitmapData>(2, 2, true, 0xFFFFFFFFu);
    auto a = FlxGraphic::fromBitmapData(bmp, false, "k");
    auto b = FlxGraphic::fromBitmapData(std::make_shared<openfl::BitmapData>(1, 1), false, "k");
    auto u = FlxGraphic::fromBitmapData(bmp, true, "k");
    auto noKey = FlxGraphic::fromBitmapData(bmp);
    auto again = FlxGraphic::fromBitmapData(bmp);
    auto uncached = FlxGraphic::fromBitmapData(bmp, false, "loose", false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.get("k"), a);
    EXPECT_NE(u, a);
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
    EXPECT_TRUE(gone->isDestroyed());
    EXPECT_FALSE(gone->bitmap);
    cache.clearCache();
    EXPECT_EQ(cache.keys(), std::vector<std::string>{"keep"});
    EXPECT_TRUE(drop->isDestroyed());
    EXPECT_FALSE(keep->isDestroyed());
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
