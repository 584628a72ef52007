/*
 * Runs dialogue records through the box, which shows a portrait on either side, a speech bubble
 * and text that types itself out. Entries that are null or have no portrait are dropped, and the
 * rest are shown in order. Accept first completes the typing and on the next press moves on; after
 * the last line the box closes and calls finishThing. The tests also check how line speed sets the
 * talking frame rate and how the bubble is offset for each animation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/json/Json.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "source/shell/Paths.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

class DialogueBoxVexorTest : public testsupport::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        PlayerSettings::init();
        Paths::setCurrentLevel("shared");
        stage = std::make_shared<flixel::FlxState>();
        showAtOnce(stage);
    }
    // Takes the parsed value without checking for an error, so it has to be given valid JSON with
    // an object at the top.
    static rt::MapRef record(std::string_view json) { return rt::json::parse(json).value().asMap(); }
    // Two portraits, three lines: dad (left) talks, then bf (right) angry on three rows, then bf again.
    std::shared_ptr<DialogueBoxVexor> opened(std::string_view json = R"({"dialogue":[
            {"portrait":"dad","expression":"talk","text":"Hi there","speed":0.05},
            {"portrait":"bf","expression":"talk","text":"one\ntwo\nthree","boxState":"angry","speed":0.1},
            null, {"text":"no portrait"},
            {"portrait":"bf","expression":"talk","text":"ok","boxState":"normal"}]})") {
        auto box = std::make_shared<DialogueBoxVexor>(record(json));
        box->finishThing = [this] { ++finished; };
        box->nextDialogueThing = [this] { ++nexts; };
        box->skipDialogueThing = [this] { ++skips; };
        stage->add(box);
        return box;
    }
    // Gives null when no portrait has that name, so callers check the result before they use it.
    std::shared_ptr<DialogueCharacter> portrait(const std::shared_ptr<DialogueBoxVexor>& box, const std::string& name) {
        for (const auto& c : box->arrayCharacters)
            if (c->curCharacter == name) return c;
        return nullptr;
    }
    std::shared_ptr<flixel::FlxState> stage;
    int finished = 0, nexts = 0, skips = 0;
};

TEST_F(DialogueBoxVexorTest, PortraitsRestOnTheirSidesAndTheSpeakerSlidesIn) {
    auto box = opened();
    auto dad = portrait(box, "dad"), bf = portrait(box, "bf");
    ASSERT_TRUE(dad && bf);
    ASSERT_EQ(box->arrayCharacters.size(), 2u);
    EXPECT_DOUBLE_EQ(dad->startingPos, -60);
    // Portraits wait 600 pixels outside their resting place, on their own side: -60 - 600 = -660
    // on the left, and +600 on the right.
    EXPECT_DOUBLE_EQ(dad->x, -660);
    EXPECT_DOUBLE_EQ(bf->startingPos, flixel::FlxG::width - bf->width - 100);
    EXPECT_DOUBLE_EQ(bf->x, bf->startingPos + 600);
    EXPECT_DOUBLE_EQ(dad->y, 60);
    // lastCharacter is an index into arrayCharacters and already points at the first speaker.
    EXPECT_EQ(box->arrayCharacters.at(static_cast<std::size_t>(box->lastCharacter)), dad);
    EXPECT_TRUE(box->box->flipX) << "a left speaker's bubble is flipped";
    EXPECT_EQ(box->box->animation->name(), "normalOpen");
    step(30);
    EXPECT_DOUBLE_EQ(dad->x, -60);
    EXPECT_DOUBLE_EQ(dad->alpha, 1);
    EXPECT_DOUBLE_EQ(bf->x, bf->startingPos + 600);
    // A portrait that is not speaking keeps a tiny alpha rather than zero, and it stays at its
    // outer position.
    EXPECT_NEAR(bf->alpha, 0.00001, 1e-9);
    EXPECT_EQ(box->box->animation->name(), "normal") << "the opening gives way to the resting bubble";
}

TEST_F(DialogueBoxVexorTest, AcceptFinishesTypingThenAdvancesAndTheLastClosesTheBox) {
    auto box = opened();
    EXPECT_EQ(nexts, 0) << "no next-line call for the first line";
    EXPECT_DOUBLE_EQ(box->daText->y, 432);
    pressEnter();  // the frame after creation ignores accept
    EXPECT_FALSE(box->daText->finishedText);
    EXPECT_EQ(skips, 0);
    // Accept is ignored on the first frame, so one more has to pass before a press counts.
    step();
    pressEnter();
    EXPECT_TRUE(box->daText->finishedText);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(box->currentText, 1) << "completing a line does not advance";
    step();
    pressEnter();
    EXPECT_EQ(box->currentText, 2);
    EXPECT_EQ(nexts, 1);
    // 432 is the height used for short texts; three rows start 24 pixels higher.
    EXPECT_DOUBLE_EQ(box->daText->y, 408) << "three rows sit higher";
    EXPECT_EQ(box->box->animation->name(), "angryOpen") << "a new speaker opens the bubble";
    EXPECT_FALSE(box->box->flipX);
    step();
    // Completes the typing directly instead of by a key, so skipDialogueThing is not called. That
    // is why skips is still 1 at the end.
    box->daText->finishText();
    step();
    pressEnter();
    // The second bf line is the fifth entry of the record but counts as 3, so dropped entries use
    // up no position.
    EXPECT_EQ(box->currentText, 3) << "null entries and a line without a portrait are passed over";
    EXPECT_EQ(box->box->animation->name(), "normal") << "same speaker, new type: resting bubble at once";
    EXPECT_DOUBLE_EQ(box->daText->y, 432);
    box->daText->finishText();
    step();
    pressEnter();
    EXPECT_TRUE(box->dialogueEnded);
    EXPECT_FALSE(box->daText);
    EXPECT_EQ(finished, 0);
    framesUntil([&] { return finished > 0; }, 200);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box->alive);
    EXPECT_TRUE(box->arrayCharacters.empty());
    // A few more frames show that the closed box does not call finishThing again.
    step(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(skips, 1);
    // Three lines were shown, but the first makes no call and neither does the closing, which
    // leaves two.
    EXPECT_EQ(nexts, 2);
}

TEST_F(DialogueBoxVexorTest, ARecordWithoutLinesFinishesAtOnce) {
    // Three ways to have nothing to show: no list, an empty list, and a list in which every entry
    // is dropped.
    for (std::string_view json : {R"({})", R"({"dialogue":[]})", R"({"dialogue":[null,{"text":"x"}]})"}) {
        finished = 0;
        auto box = opened(json);
        step(3);
        EXPECT_EQ(finished, 1) << json;
        stage->remove(box);
    }
}

TEST_F(DialogueBoxVexorTest, LineSpeedSetsTheTalkingFrameRate) {
    // The expected rate is 24 - (speed - 0.05) * 96, held between 12 and 48. A speed of 0.1 gives
    // 24 - 4.8 = 19.2. A speed of 0.2 would give 9.6 and is raised to 12, and -0.25 would give
    // 52.8 and is lowered to 48.
    const std::pair<double, double> cases[] = {{0.05, 24}, {0.1, 19.2}, {0, 28.8}, {0.2, 12}, {-0.25, 48}};
    for (const auto& [speed, rate] : cases) {
        auto box = std::make_shared<DialogueBoxVexor>(record(
            R"({"dialogue":[{"portrait":"dad","expression":"talk","text":"abc","speed":)" + std::to_string(speed) + "}]}"));
        auto cur = box->arrayCharacters.at(0)->animation->curAnim();
        ASSERT_TRUE(cur);
        EXPECT_EQ(cur->name, "talk");
        EXPECT_NEAR(cur->frameRate(), rate, 1e-9) << speed;
    }
}

TEST_F(DialogueBoxVexorTest, BubbleOffsetsFollowTheAnimationAndTheFlip) {
    auto bubble = opened()->box;
    struct Case {
        const char* anim;
        bool flip;
        double x, y;
    };
    // A bubble that is not flipped has 10 more in y than a flipped one of the same kind. So
    // "center-angry" flipped gives 30, and "center-angryOpen" not flipped gives 40.
    const Case cases[] = {
        {"angry", true, 50, 65}, {"angryOpen", false, 50, 75}, {"center-angry", true, 50, 30},
        {"center-angryOpen", false, 50, 40}, {"normal", true, 10, 0}, {"center-normal", false, 10, 10},
    };
    for (const Case& c : cases) {
        bubble->animation->play(c.anim, true);
        bubble->flipX = c.flip;
        // The offsets depend on the current animation and on flipX, so both have to be set before
        // this call.
        DialogueBoxVexor::updateBoxOffsets(bubble);
        EXPECT_DOUBLE_EQ(bubble->offset->x, c.x) << c.anim;
        EXPECT_DOUBLE_EQ(bubble->offset->y, c.y) << c.anim;
    }
}

}  // namespace
