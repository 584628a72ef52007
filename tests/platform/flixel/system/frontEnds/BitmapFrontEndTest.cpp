#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"

#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"

using namespace flixel;

namespace {

FlxGraphicRef graphicUnder(const std::string& key) {
    return std::make_shared<FlxGraphic>(key, std::make_shared<openfl::BitmapData>(1, 1));
}

}  // namespace

TEST(BitmapFrontEnd, KeepsOrderAndLookupsThroughManyRemovalsAndReplacements) {
    BitmapFrontEnd cache;
    std::vector<FlxGraphicRef> all;
    for (int i = 0; i < 200; ++i) {
        all.push_back(graphicUnder("g" + std::to_string(i)));
        cache.addGraphic(all.back());
    }
    // Three of every four go, by key and by graphic, so the removed entries outnumber the rest.
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0) continue;
        if (i % 2) cache.removeByKey("g" + std::to_string(i));
        else cache.remove(all[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(all[static_cast<std::size_t>(i)]->isDestroyed());
    }
    auto replacement = graphicUnder("g8");
    cache.addGraphic(replacement);         // takes g8's place
    cache.addGraphic(graphicUnder("g1"));  // a removed key comes back at the end
    std::vector<std::string> expected;
    for (int i = 0; i < 200; i += 4) expected.push_back("g" + std::to_string(i));
    expected.push_back("g1");
    EXPECT_EQ(cache.keys(), expected);
    EXPECT_EQ(cache.get("g8"), replacement);
    EXPECT_EQ(cache.get("g196"), all[196]);
    EXPECT_FALSE(cache.get("g3"));
    EXPECT_FALSE(cache.checkCache("g199"));
    // The graphic that lost its key is no longer cached: removing it leaves g8 alone.
    cache.remove(all[8]);
    EXPECT_EQ(cache.get("g8"), replacement);
    EXPECT_EQ(cache.getUniqueKey("g0"), "g01");
}

TEST(BitmapFrontEnd, AGraphicCachedUnderTwoKeysLeavesWithBoth) {
    BitmapFrontEnd cache;
    auto g = graphicUnder("first");
    auto other = graphicUnder("other");
    cache.addGraphic(g);
    cache.addGraphic(other);
    g->key = "second";
    cache.addGraphic(g);
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"first", "other", "second"}));
    cache.remove(g);
    EXPECT_EQ(cache.keys(), std::vector<std::string>{"other"});
    EXPECT_FALSE(cache.get("first"));
    EXPECT_FALSE(cache.get("second"));
    other->persist = true;
    cache.addGraphic(graphicUnder("loose"));
    cache.clearCache();
    EXPECT_EQ(cache.keys(), std::vector<std::string>{"other"});
    EXPECT_EQ(cache.get("other"), other);
}
