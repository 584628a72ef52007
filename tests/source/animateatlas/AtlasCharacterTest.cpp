// A character whose image is a texture-atlas folder plays the labels of the export as its
// animations: the character file's prefixes are the labels.
#include <gtest/gtest.h>

#include "source/objects/Character.h"
#include "tests/source/support/CharacterFixture.h"

using testsupport::ScratchRunDir;

namespace {

class AtlasCharacterTest : public testsupport::CharacterFixture {};

}  // namespace

TEST_F(AtlasCharacterTest, PlaysTheLabelsOfAnExportAsAnimations) {
    const std::string fixture = std::string(VELDOR_FIXTURES) + "/animateatlas/pose/";
    // The files land below mods/images, so the image name "chars/pose" set further down points to
    // their folder.
    for (const char* file : {"Animation.json", "spritemap.json", "spritemap.png"})
        ScratchRunDir::copy(fixture + file, std::string("mods/images/chars/pose/") + file);
    installCharacter("sheetguy", "poser", "mods", [](rt::ValueMap& f) {
        // In each entry "name" is the label in the export and "anim" the name that playAnim takes.
        auto animations = rt::json::parse(R"([
            {"anim": "idle", "name": "idle", "fps": 24, "loop": false, "indices": [], "offsets": [0, 0]},
            {"anim": "hey", "name": "hey", "fps": 24, "loop": false, "indices": [], "offsets": [0, 0]}])");
        f.set("animations", animations.value());
        f.set("image", "chars/pose");
    });
    Character c(0, 0, "poser");
    ASSERT_TRUE(c.frames.get());
    // Two frames for "idle" and three for "hey", all in one collection.
    EXPECT_EQ(c.frames.get()->numFrames(), 5);
    // The character is already playing "idle" before playAnim is called.
    EXPECT_EQ(c.animation->name(), "idle");
    EXPECT_EQ(c.frameWidth, 6);
    EXPECT_EQ(c.frameHeight, 3);
    c.playAnim("hey", true);
    EXPECT_EQ(c.animation->name(), "hey");
    // Frames are named by label plus a number from 0, so this is the first one of "hey".
    EXPECT_EQ(c.frame.get()->name, "hey0");
}
