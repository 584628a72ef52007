// AttachedFlxText: a label that follows its sprite's position, angle and alpha, and nothing else.
#include "source/editors/AttachedFlxText.h"

#include <gtest/gtest.h>

#include "tests/source/support/PrefsFixture.h"

namespace {

class AttachedFlxTextTest : public testsupport::PrefsFixture {};

// The tracker is optional: with none set, update must not read through it and leaves the position
// alone.
TEST_F(AttachedFlxTextTest, WithoutATrackerItStaysWhereItWasPut) {
    editors::AttachedFlxText label(30, 40, 0, "3", 24);
    label.update(1.0 / 60);
    EXPECT_DOUBLE_EQ(label.x, 30);
    EXPECT_DOUBLE_EQ(label.y, 40);
}

TEST_F(AttachedFlxTextTest, FollowsPositionAngleAndAlphaButNotVisibility) {
    auto note = std::make_shared<flixel::FlxSprite>(100, 200);
    note->makeGraphic(40, 40);
    note->alpha = 0.5;
    note->angle = 90;
    note->visible = false;
    editors::AttachedFlxText label(0, 0, 100, "3", 24);
    label.sprTracker = note;
    label.xAdd = -32;
    label.yAdd = 6;
    label.update(1.0 / 60);
    // The offsets are added to the tracker's position: 100 - 32 = 68 and 200 + 6 = 206. The hidden
    // tracker does not hide the label.
    EXPECT_DOUBLE_EQ(label.x, 68);
    EXPECT_DOUBLE_EQ(label.y, 206);
    EXPECT_DOUBLE_EQ(label.angle, 90);
    EXPECT_DOUBLE_EQ(label.alpha, 0.5);
    EXPECT_TRUE(label.visible);
    label.yAdd = 16;
    note->x = 0;
    label.update(1.0 / 60);
    // Worked out afresh from the tracker at each update, 0 - 32 and 200 + 16, so repeated updates
    // do not add up the offsets.
    EXPECT_DOUBLE_EQ(label.x, -32);
    EXPECT_DOUBLE_EQ(label.y, 216);
}

}  // namespace
