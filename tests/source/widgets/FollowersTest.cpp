/*
 * Drives widgets that copy their state from another sprite, and checks what each takes over on
 * update and what it leaves alone. Most tests make a leader with tracker(), assign it to
 * sprTracker, call update and compare the result with the leader's values combined with the
 * follower's own offsets. The leader is changed first and update called afterwards, since the
 * copying is expected from that call. The checkbox tests also walk through its animations, and the
 * last test reaches the widgets by class name through the reflection layer.
 */
#include "runtime/reflect/Reflect.h"
#include "source/widgets/AttachedSprite.h"
#include "source/widgets/AttachedText.h"
#include "source/widgets/CheckboxThingie.h"
#include "tests/source/support/MenuTextFixture.h"

using FollowersTest = testsupport::MenuTextFixture;

namespace {
// Angle, alpha and scroll factors all differ from a fresh sprite's defaults, and the two scroll
// factors differ from each other, so a follower that skips a copy or swaps the axes fails.
std::shared_ptr<flixel::FlxSprite> tracker(double x, double y) {
    auto t = std::make_shared<flixel::FlxSprite>(x, y);
    t->angle = 30;
    t->alpha = 0.8;
    t->scrollFactor->set(0.5, 0.25);
    return t;
}
// Updates [box] in 0.1 s steps until its animation changes from [from] (at most 20 steps).
void runUntilChanged(CheckboxThingie& box, const std::string& from) {
    // The cap, 2 s of animation time, keeps a stuck animation from hanging the run; the caller's
    // next check on the name fails instead. If the name is not [from] at the start, no step runs.
    for (int i = 0; i < 20 && box.animation->name() == from; ++i) box.update(0.1);
}
}  // namespace

TEST_F(FollowersTest, AttachedSpriteFollowsPositionAngleAlpha) {
    AttachedSprite s;
    EXPECT_EQ(s.scrollFactor->x, 0);
    auto t = tracker(100, 50);
    t->visible = false;
    s.sprTracker = t;
    s.xAdd = -4;
    s.yAdd = -4;
    s.angleAdd = 5;
    s.alphaMult = 0.5;
    // Position and angle are sums, 100 - 4 = 96 and 30 + 5 = 35, while alpha is a product, 0.8 *
    // 0.5 = 0.4. The leader is hidden but copyVisible still has its default, so the follower stays
    // visible.
    s.update(0.016);
    EXPECT_DOUBLE_EQ(s.x, 96);
    EXPECT_DOUBLE_EQ(s.y, 46);
    EXPECT_DOUBLE_EQ(s.angle, 35);
    EXPECT_DOUBLE_EQ(s.alpha, 0.4);
    EXPECT_TRUE(s.visible);
    EXPECT_DOUBLE_EQ(s.scrollFactor->x, 0.5);
    EXPECT_DOUBLE_EQ(s.scrollFactor->y, 0.25);
    s.copyVisible = true;
    // With the angle copy off, the follower keeps the 35 from the first update although the leader
    // turns to 90.
    s.copyAngle = s.copyAlpha = false;
    t->angle = 90;
    s.update(0.016);
    EXPECT_FALSE(s.visible);
    EXPECT_DOUBLE_EQ(s.angle, 35);
}

TEST_F(FollowersTest, AttachedSpriteGraphics) {
    // The atlas entry is only 40 wide, so the frame width of 128 below shows that an image name
    // alone does not select it.
    testsupport::writeAtlas("plate", {{"plate", 40, 10}});
    AttachedSprite image("plate");
    EXPECT_EQ(image.frameWidth, 128);  // the whole image, no animation
    EXPECT_FALSE(image.animation->curAnim());
    // Passing an animation prefix must register it as "idle" and start it. Both loop values run
    // because the flag has to reach the animation unchanged.
    for (bool loop : {false, true}) {
        AttachedSprite animated("checkboxanim", "checkbox anim", "", loop);
        ASSERT_TRUE(animated.animation->curAnim());
        EXPECT_EQ(animated.animation->name(), "idle");
        EXPECT_EQ(animated.animation->curAnim()->looped, loop);
        EXPECT_EQ(animated.frameWidth, 100);
    }
    AttachedSprite none;
    EXPECT_FALSE(none.hasFrame());
}

TEST_F(FollowersTest, AttachedTextFollowsVisibilityNotAlpha) {
    AttachedText text("ab", 10, -5);
    auto t = tracker(200, 100);
    text.sprTracker = t;
    t->visible = false;
    t->alpha = 0.3;
    text.update(0.016);
    EXPECT_DOUBLE_EQ(text.x, 210);
    EXPECT_DOUBLE_EQ(text.y, 95);
    // The second glyph sits one advance of 32 to the right of the text's own x: 210 + 32 = 242.
    EXPECT_DOUBLE_EQ(text.letters[1]->x, 242);
    EXPECT_FALSE(text.visible);
    EXPECT_DOUBLE_EQ(text.alpha, 1);
    // Alpha is opt-in here, unlike visibility: the first update left it at 1 with the leader at
    // 0.3.
    text.copyAlpha = true;
    text.update(0.016);
    EXPECT_DOUBLE_EQ(text.alpha, 0.3);
}

TEST_F(FollowersTest, AttachedTextScale) {
    AttachedText text("ab", 0, 0, false, 0.6);
    EXPECT_FALSE(text.bold);
    EXPECT_DOUBLE_EQ(text.letters[0]->width, 18);
    // The scale has to shrink the advance along with the glyph, giving 19.2; otherwise small
    // letters would keep full-size gaps.
    EXPECT_DOUBLE_EQ(text.letters[1]->x, 0.6 * 32);
}

TEST_F(FollowersTest, CheckboxStartsAtRest) {
    // Each row holds the initial tick, the expected animation and its x and y offset. A box built
    // ticked goes straight to "checked" without playing "checking".
    const std::tuple<bool, const char*, double, double> cases[] = {{true, "checked", 3, 12}, {false, "unchecked", 0, 2}};
    for (const auto& [ticked, anim, ox, oy] : cases) {
        CheckboxThingie box(0, 0, ticked);
        EXPECT_EQ(box.animation->name(), anim);
        EXPECT_DOUBLE_EQ(box.offset->x, ox);
        EXPECT_DOUBLE_EQ(box.offset->y, oy);
        EXPECT_EQ(box.daValue.get(), ticked);
        EXPECT_DOUBLE_EQ(box.width, 90);
        EXPECT_DOUBLE_EQ(box.height, 72);
    }
}

TEST_F(FollowersTest, CheckboxTransitions) {
    CheckboxThingie box;
    box.daValue = true;
    EXPECT_EQ(box.animation->name(), "checking");
    EXPECT_DOUBLE_EQ(box.offset->x, 34);
    // Moves off frame 0 first, so that a restart by the repeated assignment would show as a drop
    // from 1 to 0.
    box.update(0.05);
    ASSERT_EQ(box.animation->curAnim()->curFrame(), 1);
    // Asking again does not restart the transition.
    box.daValue = true;
    EXPECT_EQ(box.animation->curAnim()->curFrame(), 1);
    // Turning back mid-way starts "unchecking" from its first frame and ends unchecked.
    box.daValue = false;
    EXPECT_EQ(box.animation->name(), "unchecking");
    EXPECT_EQ(box.animation->curAnim()->curFrame(), 0);
    EXPECT_DOUBLE_EQ(box.offset->y, 28);
    runUntilChanged(box, "unchecking");
    EXPECT_EQ(box.animation->name(), "unchecked");
    EXPECT_DOUBLE_EQ(box.offset->y, 2);
    box.daValue = true;
    runUntilChanged(box, "checking");
    EXPECT_EQ(box.animation->name(), "checked");
    EXPECT_DOUBLE_EQ(box.offset->x, 3);
}

TEST_F(FollowersTest, CheckboxFollowsItsRow) {
    CheckboxThingie box;
    box.sprTracker = tracker(200, 100);
    box.update(0.016);
    // The box brings its own offsets, as the test sets none: 200 - 130 = 70 and 100 + 30 = 130.
    EXPECT_DOUBLE_EQ(box.x, 70);
    EXPECT_DOUBLE_EQ(box.y, 130);
    EXPECT_DOUBLE_EQ(box.alpha, 0.8);
}

TEST_F(FollowersTest, ReachableByName) {
    auto made = rt::createInstance("CheckboxThingie", std::vector<rt::Value>{rt::Value(1.0), rt::Value(2.0)});
    ASSERT_TRUE(made.ok());
    ASSERT_TRUE(rt::setField(made.value, "daValue", rt::Value(true)));
    EXPECT_TRUE(rt::getField(made.value, "daValue").asBool());
    // The name shows that setField triggers the same transition as a direct assignment and does
    // not merely store the flag.
    EXPECT_EQ(made.value.asObjectOf<CheckboxThingie>()->animation->name(), "checking");
    auto row = std::make_shared<flixel::FlxSprite>(300, 0);
    // The row is passed as an rt::Object pointer, hence the upcast. Reading the field back must
    // give the same object, not a copy.
    ASSERT_TRUE(rt::setField(made.value, "sprTracker", rt::Value(std::static_pointer_cast<rt::Object>(row))));
    EXPECT_EQ(rt::getField(made.value, "sprTracker").asObject(), row);
    for (const char* cls : {"AttachedSprite", "AttachedText", "TypedAlphabet"})
        EXPECT_TRUE(rt::createInstance(cls, std::vector<rt::Value>{}).ok()) << cls;
}
