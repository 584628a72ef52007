/*
 * Checks how a character's JSON file shapes its sprite, and what a later change of name does. The
 * first test writes a file per case and builds a fresh character from it. The second leads one
 * character through several names, so each step starts from the state the last one left.
 */
#include "source/objects/MenuCharacter.h"

#include <gtest/gtest.h>

#include "source/shell/Paths.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using testsupport::ScratchRunDir;

class MenuCharacterTest : public testsupport::MenuFixture {
protected:
    // A character file in the mods root using the built-in boyfriend atlas.
    static void writeCharacter(const std::string& name, const std::string& extra) {
        // The literal leaves its object open, so extra must be empty or start with a comma; the
        // closing brace is added after it.
        ScratchRunDir::write("mods/images/menucharacters/" + name + ".json",
                             R"({"image": "Menu_BF", "idle_anim": "M BF Idle", "position": [12, -7])" + extra + "}");
    }
};

TEST_F(MenuCharacterTest, FileFieldsShapeTheSprite) {
    // A confirm animation counts only if its prefix differs from the idle one and matches frames
    // in the atlas.
    struct Case {
        const char* name;
        std::string extra;
        bool confirm;
        bool flip;
        double scale;
    } cases[] = {
        {"plain", R"(, "scale": 1, "confirm_anim": "M BF HEY")", true, false, 1},
        {"same", R"(, "scale": 1, "confirm_anim": "M BF Idle")", false, false, 1},
        {"nomatch", R"(, "scale": 1, "confirm_anim": "nothing here")", false, false, 1},
        {"half", R"(, "scale": 0.5, "flipX": true)", false, true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the constructor, which already loads the file.
        writeCharacter(c.name, c.extra);
        MenuCharacter ch(0, c.name);
        EXPECT_EQ(ch.character, std::optional<std::string>(c.name));
        EXPECT_EQ(ch.hasConfirmAnimation, c.confirm);
        EXPECT_EQ(ch.flipX.get(), c.flip);
        EXPECT_DOUBLE_EQ(ch.scale->x, c.scale);
        // Scale leaves the position alone: the half-size case still expects 12, not 6.
        EXPECT_DOUBLE_EQ(ch.offset->x, 12);  // the file's position, after the hitbox update
        EXPECT_DOUBLE_EQ(ch.offset->y, -7);
        ASSERT_TRUE(ch.animation->curAnim());
        EXPECT_EQ(ch.animation->curAnim()->name, "idle");
    }
}

TEST_F(MenuCharacterTest, EmptyHidesSameNameDoesNothingMissingShowsTheDefault) {
    MenuCharacter ch(0, "dad");
    ASSERT_TRUE(ch.animation->curAnim());
    // Frame 3 serves as a marker that a restart would lose.
    ch.animation->curAnim()->setCurFrame(3);
    ch.changeCharacter("dad");
    EXPECT_EQ(ch.animation->curAnim()->curFrame(), 3);  // not reloaded, not restarted
    ch.changeCharacter("");
    EXPECT_FALSE(ch.visible.get());
    EXPECT_FALSE(ch.hasConfirmAnimation);
    // Follows the empty name on purpose, to show that a hidden character becomes visible again.
    ch.changeCharacter("nobody");
    EXPECT_TRUE(ch.visible.get());
    EXPECT_EQ(ch.character, std::optional<std::string>("nobody"));
    EXPECT_TRUE(ch.animation->exists("idle"));  // the default character's file
}

}  // namespace
