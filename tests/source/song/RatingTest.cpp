/*
 * Checks that a Rating derives its counter and hit window from its name, and that it raises the
 * matching counter on a screen. Settings and counters are both found by name at run time, so a
 * plain map can serve as the screen.
 */
#include "source/song/Rating.h"

#include <gtest/gtest.h>

#include "runtime/reflect/Reflect.h"
#include "tests/source/support/SongDataFixture.h"

namespace {

class RatingTest : public testsupport::SongDataFixture {};

const rt::ClassInfo* prefs() { return rt::resolveClass("ClientPrefs"); }

}  // namespace

// "good" leads to the setting "goodWindow" and the counter "goods"; a name without such a setting
// is accepted.
TEST_F(RatingTest, TakesItsWindowFromTheSettingOfItsName) {
    Rating good("good");
    EXPECT_EQ(good.image, "good");
    EXPECT_EQ(good.counter, "goods");
    EXPECT_EQ(good.hitWindow, rt::getStatic(prefs(), "goodWindow"));
    EXPECT_EQ(good.hitWindow.toString(), "90");
    EXPECT_EQ(good.ratingMod, 1);
    EXPECT_EQ(good.score, 350);
    EXPECT_TRUE(good.noteSplash);
    // No setting for this one: the window is 0.
    EXPECT_EQ(Rating("shit").hitWindow, rt::Value(0));

    // The window is read when the rating is made.
    const rt::Value before = rt::getStatic(prefs(), "sickWindow");
    ASSERT_TRUE(rt::setStatic(prefs(), "sickWindow", rt::Value(30)));
    EXPECT_EQ(Rating("sick").hitWindow.toString(), "30");
    // The setting is static and would outlast this test, so the old value is put back.
    rt::setStatic(prefs(), "sickWindow", before);
}

// The amount is added to the stored value: 2 + 1 = 3, then 3 + 3 = 6.
TEST_F(RatingTest, RaisesTheCounterFieldByName) {
    Rating sick("sick");
    auto screen = std::make_shared<rt::ValueMap>();
    screen->set("sicks", 2);
    sick.increaseOn(rt::Value(screen), 1);
    EXPECT_EQ(screen->get("sicks").toString(), "3");
    sick.increaseOn(rt::Value(screen), 3);
    EXPECT_EQ(screen->get("sicks").toString(), "6");
}

// Both calls must succeed with no screen to count on; the amount may be left out.
TEST_F(RatingTest, IncreaseWithoutAGameplayScreenDoesNothing) {
    auto made = rt::createInstance("Rating", std::vector<rt::Value>{rt::Value("bad")});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::getField(made.value, "counter").toString(), "bads");
    EXPECT_TRUE(rt::callMethod(made.value, "increase", std::vector<rt::Value>{}).ok());
    EXPECT_TRUE(rt::callMethod(made.value, "increase", std::vector<rt::Value>{rt::Value(3)}).ok());
}
