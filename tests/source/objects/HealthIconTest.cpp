// Health icons: the name fallbacks down to the face icon, the two-frame split with its offsets,
// mirroring, the old-icon swap and following a menu row.
#include "runtime/reflect/Reflect.h"
#include "source/objects/HealthIcon.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PlayfieldFixture.h"

class HealthIconTest : public testsupport::PlayfieldFixture {
protected:
    void SetUp() override {
        PlayfieldFixture::SetUp();
        testsupport::writeImage("icons/icon-face", 300, 150);
        testsupport::writeImage("icons/icon-bf", 300, 150);
        testsupport::writeImage("icons/bf-old", 300, 150);  // the plain name is looked up first
        testsupport::writeImage("icons/icon-dad", 400, 120);
        testsupport::writeImage("icons/icon-senpai-pixel", 300, 150);
        testsupport::writeImage("icons/icon-senpai-pixels", 300, 150);
    }
};

TEST_F(HealthIconTest, NamesFallBackToTheFaceAndSplitIntoTwoFrames) {
    struct Row {
        const char* name;
        const char* image;
        int frameWidth, frameHeight;
        double offset;
        bool antialiasing;
    };
    const Row rows[] = {
        {"bf", "icons/icon-bf.png", 150, 150, 0, true},
        {"bf-old", "icons/bf-old.png", 150, 150, 0, true},
        // 200-pixel frames: both offsets come from the width, whatever the height.
        {"dad", "icons/icon-dad.png", 200, 120, 25, true},
        {"nobody", "icons/icon-face.png", 150, 150, 0, true},
        {"senpai-pixel", "icons/icon-senpai-pixel.png", 150, 150, 0, false},
        {"senpai-pixels", "icons/icon-senpai-pixels.png", 150, 150, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HealthIcon icon(r.name, false);
        EXPECT_EQ(icon.getCharacter(), r.name);
        ASSERT_TRUE(icon.graphic);
        EXPECT_NE(icon.graphic->key.find(r.image), std::string::npos) << icon.graphic->key;
        EXPECT_EQ(icon.frameWidth, r.frameWidth);
        EXPECT_EQ(icon.frameHeight, r.frameHeight);
        EXPECT_EQ(icon.animation->numFrames(), 2);
        EXPECT_DOUBLE_EQ(icon.offset->x, r.offset);
        EXPECT_DOUBLE_EQ(icon.offset->y, r.offset);
        EXPECT_EQ(icon.animation->name(), r.name);
        EXPECT_EQ(icon.animation->frameIndex(), 0);
        EXPECT_DOUBLE_EQ(icon.animation->curAnim()->frameRate(), 0);
        EXPECT_FALSE(icon.animation->curAnim()->flipX);
        EXPECT_EQ(icon.antialiasing, r.antialiasing);
        EXPECT_DOUBLE_EQ(icon.scrollFactor->x, 0);
    }
    // An icon name that climbs out of the image folders is refused for the face.
    testsupport::LogCapture log;
    HealthIcon outside("../../../secret", true);
    EXPECT_NE(outside.graphic->key.find("icons/icon-face.png"), std::string::npos);
    EXPECT_GE(log.count("secret"), 1);
    EXPECT_TRUE(outside.animation->curAnim()->flipX);  // the player's side is mirrored
}

TEST_F(HealthIconTest, SwapsOldIconAndFollowsItsRow) {
    HealthIcon icon("bf-old", true);
    EXPECT_TRUE(icon.isOldIcon);
    EXPECT_TRUE(icon.isPlayer);
    icon.swapOldIcon();
    EXPECT_FALSE(icon.isOldIcon);
    EXPECT_EQ(icon.getCharacter(), "bf");
    icon.swapOldIcon();
    EXPECT_EQ(icon.getCharacter(), "bf-old");

    // The same name again reloads nothing.
    auto anim = icon.animation->getByName("bf-old");
    icon.animation->curAnim()->setCurFrame(1);
    icon.changeIcon("bf-old");
    EXPECT_EQ(icon.animation->getByName("bf-old"), anim);
    EXPECT_EQ(icon.animation->frameIndex(), 1);

    auto row = std::make_shared<flixel::FlxSprite>(100, 400);
    row->makeGraphic(320, 60);
    icon.sprTracker = row;
    icon.update(1.0 / 60);
    EXPECT_DOUBLE_EQ(icon.x, 100 + 320 + 12);
    EXPECT_DOUBLE_EQ(icon.y, 400 - 30);

    // updateHitbox by name applies the offsets a script set.
    rt::Value ref(std::static_pointer_cast<rt::Object>(std::make_shared<HealthIcon>("dad")));
    rt::Value offsets = rt::getField(ref, "iconOffsets");
    (*offsets.asArray())[1] = rt::Value(-4.0);
    ASSERT_TRUE(rt::callMethod(ref, "updateHitbox", {}).ok());
    EXPECT_DOUBLE_EQ(rt::toNumber(rt::getField(rt::getField(ref, "offset"), "x")), 25);
    EXPECT_DOUBLE_EQ(rt::toNumber(rt::getField(rt::getField(ref, "offset"), "y")), -4);
    EXPECT_EQ(rt::toText(rt::getField(ref, "char")), "dad");
}
