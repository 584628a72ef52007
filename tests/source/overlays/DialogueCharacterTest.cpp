/*
 * Checks how a dialogue portrait finds its data file and plays its expressions. Each expression
 * has a talking and an idle animation with separate offsets, and the second argument of playAnim
 * chooses the idle one. Names without a file fall back to the default portrait's data, and missing
 * offsets are logged and set to zero.
 */
#include <gtest/gtest.h>

#include "runtime/json/Json.h"
#include "source/overlays/DialogueCharacter.h"
#include "source/shell/Paths.h"
#include "tests/source/support/GameplayFixture.h"
#include "tests/source/support/LogCapture.h"

namespace {

class DialogueCharacterTest : public testsupport::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Paths::setCurrentLevel("shared");
    }
};

TEST_F(DialogueCharacterTest, AnUnknownPortraitUsesTheDefaultFileButKeepsItsName) {
    DialogueCharacter senpai(0, 0, "senpai");
    EXPECT_EQ(senpai.curCharacter, "senpai");
    // The data is that of "bf" while curCharacter stays "senpai", so the name alone does not tell
    // which file was loaded.
    EXPECT_EQ(senpai.jsonFile->get("image").asString(), "bf");
    EXPECT_TRUE(senpai.dialogueAnimations->has("talk"));
    DialogueCharacter unnamed;
    EXPECT_EQ(unnamed.curCharacter, "bf");
}

TEST_F(DialogueCharacterTest, TalkingAndIdleAnimationsCarryTheirOffsets) {
    DialogueCharacter dad(0, 0, "dad");
    EXPECT_FALSE(dad.animationIsLoop()) << "nothing played yet";
    dad.playAnim("talk");
    ASSERT_TRUE(dad.animation->curAnim());
    EXPECT_EQ(dad.animation->name(), "talk");
    EXPECT_TRUE(dad.animationIsLoop());
    EXPECT_FALSE(dad.animation->curAnim()->looped) << "talking stops on its last frame";
    dad.playAnim("talk", true);
    EXPECT_EQ(dad.animation->name(), "talk-IDLE");
    // animationIsLoop looks at the kind of animation, not at whether it repeats: it is true for
    // "talk", which does not loop, and false for "talk-IDLE".
    EXPECT_FALSE(dad.animationIsLoop());
    dad.playAnim("", false);  // a random expression of the portrait
    EXPECT_TRUE(dad.animationIsLoop());

    // An expression without a talking prefix always idles; one without offsets logs and zeroes them.
    dad.playAnim("talk");  // the random expression above may have been another one
    dad.dialogueAnimations->set("still", rt::Value(rt::json::parse(R"({"anim":"talk","idle_name":"x","idle_offsets":[3,4]})").value()));
    dad.playAnim("still");
    EXPECT_EQ(dad.animation->name(), "talk") << "an idle animation the atlas lacks plays nothing";
    // The idle offsets are applied even though no new animation was played.
    EXPECT_DOUBLE_EQ(dad.offset->x, 3);
    EXPECT_DOUBLE_EQ(dad.offset->y, 4);
    testsupport::LogCapture log;
    // With an empty map "talk" has no offsets to find, so the 3 set above has to go back to 0.
    dad.dialogueAnimations = std::make_shared<rt::ValueMap>();
    dad.playAnim("talk");
    EXPECT_EQ(log.count("Offsets not found!"), 1);
    EXPECT_DOUBLE_EQ(dad.offset->x, 0);
}

}  // namespace
