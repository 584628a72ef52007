/*
 * Checks the scenes that stand between loading a song and its countdown: the school intros,
 * dialogue boxes, missing videos and the tank cut-scenes. Tests build a screen with an empty chart
 * under a chosen song name and stage, start a scene, and step frames to just before and just after
 * the moment something should change. The flags inCutscene and startedCountdown show whether the
 * scene still holds the song back. Where a test starts the scene by hand, it may clear these flags
 * first so that their later values come from that call.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "source/overlays/DialogueBox.h"
#include "source/gameplay/PlayState.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/ScriptFixture.h"

namespace {

using testsupport::ScriptProbe;

class PlayStateIntrosTest : public testsupport::ScriptFixture {
protected:
    // The song name and stage are written over the chart before play(), because both help decide
    // which intro the screen runs.
    std::shared_ptr<PlayState> song(const std::string& name, const std::string& stage = "school") {
        auto chart = makeChart({{}});
        chart->set("song", name);
        chart->set("stage", stage);
        return play(chart);
    }
    // The text-list box the screen made for the song, holding [lines].
    static std::shared_ptr<DialogueBox> box(const std::shared_ptr<PlayState>& screen,
                                            std::vector<std::string> lines) {
        // Gives null when the screen holds no DialogueBox, so callers assert on the result before
        // using it. The lines have to be replaced before the intro opens the box.
        auto b = screen->doof.asObjectOf<DialogueBox>();
        if (b) b->dialogueList = std::move(lines);
        return b;
    }
};

TEST_F(PlayStateIntrosTest, TheSchoolIntroOpensItsBoxOnTheSeventhTick) {
    PlayerSettings::init();
    struct Case {
        const char* song;
        bool withBox;
    } cases[] = {{"Senpai", true}, {"Roses", true}, {"Senpai", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.song << (c.withBox ? "" : " without a box"));
        auto screen = song(c.song);
        // Cleared so that the checks below see what schoolIntro() does and not what the screen did
        // while loading.
        screen->inCutscene = false;
        screen->startedCountdown = false;
        auto b = box(screen, {":dad:one", ":bf:two"});
        ASSERT_TRUE(b);
        // A null value stands for having no box. The intro then runs the same ticks and goes
        // straight to the countdown.
        screen->schoolIntro(c.withBox ? screen->doof : rt::Value());
        EXPECT_TRUE(screen->inCutscene);
        // Seven ticks of 0.3 s: 2.1 s, 126 frames at 60 per second.
        step(120);
        // indexOfBasic() gives -1 for something that is not on the screen. After 120 frames, 2.0
        // s, the seventh tick is still to come; ten more frames pass it.
        EXPECT_LT(screen->indexOfBasic(b), 0);
        EXPECT_FALSE(screen->startedCountdown);
        step(10);
        if (!c.withBox) {
            EXPECT_TRUE(screen->startedCountdown);
            continue;
        }
        EXPECT_GE(screen->indexOfBasic(b), 0);
        EXPECT_FALSE(screen->startedCountdown) << "the box's last line starts the countdown";
        framesUntil([&] { return b->dialogueStarted; });
        ASSERT_TRUE(b->dialogueOpened);
        // Each line: the first press shows it whole, the second goes on; after the last the box fades.
        for (int press = 0; press < 4 && !b->isEnding; ++press) {
            step(5);
            pressEnter();
        }
        EXPECT_TRUE(b->isEnding);
        EXPECT_FALSE(screen->startedCountdown);
        // The countdown waits for the box to fade out, so isEnding alone does not start it.
        framesUntil([&] { return screen->startedCountdown; }, 200);
        EXPECT_TRUE(screen->startedCountdown);
        EXPECT_FALSE(b->alive);
    }
}

TEST_F(PlayStateIntrosTest, ThornsKeepsTheHudHiddenUntilTheSenpaiSoundHasEnded) {
    auto screen = song("Thorns", "schoolEvil");
    auto b = box(screen, {":dad:one"});
    ASSERT_TRUE(b);
    screen->schoolIntro(screen->doof);
    EXPECT_FALSE(screen->camHUD->visible);
    // At 60 frames per second this is about 4.3 s, and the box must still be absent after it.
    step(130 + 130);  // the black fade, then the senpai sprite's fade-in
    EXPECT_LT(screen->indexOfBasic(b), 0);
    EXPECT_FALSE(screen->camHUD->visible);
    // The sound's length is not written here; the test waits for the box and then checks that the
    // HUD came back with it.
    framesUntil([&] { return screen->indexOfBasic(b) >= 0; }, 1200);
    EXPECT_GE(screen->indexOfBasic(b), 0);
    EXPECT_TRUE(screen->camHUD->visible);
}

TEST_F(PlayStateIntrosTest, VideosAndDialoguesWithNothingToShowEndTheIntroAtOnce) {
    auto emptyList = rt::Value::map();
    emptyList.asMap()->set("dialogue", rt::Value::array({}));
    auto noList = rt::Value::map();
    noList.asMap()->set("other", 1);
    // A null record selects the missing video, and the other two records go through
    // startDialogue(). One has an empty list and the other lacks the "dialogue" key, and both must
    // behave alike.
    struct Case {
        bool ending;
        rt::Value record;
    } cases[] = {{false, rt::Value()}, {true, rt::Value()}, {false, emptyList}, {false, noList}};
    for (const auto& c : cases) {
        auto screen = song("Tutorial", "stage");
        screen->inCutscene = false;
        screen->startedCountdown = false;
        screen->endingSong = c.ending;
        // Unlocked beforehand, so the end of the song has none of these three left to award.
        for (const char* award : {"ur_bad", "hype", "two_keys"}) Achievements::unlockAchievement(award);
        if (c.record.isNull()) {
            screen->startVideo("no-such-video");
        } else {
            screen->startDialogue(c.record);
            EXPECT_FALSE(screen->inCutscene) << "no box, no cut-scene";
        }
        if (c.ending) {
            EXPECT_TRUE(screen->transitioning) << "the end of the song ran again";
        } else {
            EXPECT_TRUE(screen->startedCountdown);
        }
        // Leaves the song's screen before the next case. Flixel carries out a requested switch
        // during a later update, hence the step.
        flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
        step();
    }
}

TEST_F(PlayStateIntrosTest, AJsonDialogueOpensOnceOnTheHudAndEndsInTheCountdown) {
    auto screen = song("Tutorial", "stage");
    screen->inCutscene = false;
    screen->startedCountdown = false;
    auto line = rt::Value::map();
    line.asMap()->set("portrait", "bf");
    line.asMap()->set("text", "Hi.");
    auto record = rt::Value::map();
    record.asMap()->set("dialogue", rt::Value::array({line}));
    screen->startDialogue(record);
    ASSERT_FALSE(screen->vexorDialogue.isNull());
    // Keeps the first box so that its identity can be compared after the second call.
    const rt::Value first = screen->vexorDialogue;
    EXPECT_TRUE(screen->inCutscene);
    EXPECT_TRUE(screen->precacheList->has("dialogueClose"));
    screen->startDialogue(record);
    EXPECT_EQ(screen->vexorDialogue.asObject(), first.asObject()) << "a second box is ignored";
    // Ends the dialogue directly through its finish callback, without typing out or pressing
    // through the line.
    rt::callMethod(first, "finishThing", {});
    EXPECT_TRUE(screen->vexorDialogue.isNull());
    EXPECT_TRUE(screen->startedCountdown);
}

TEST_F(PlayStateIntrosTest, DialogueCallbacksTellTheScriptsTheLineCount) {
    // The script has to be in place before the screen is built, so that it is there to hear the
    // callbacks.
    install("events/dialogue.lua", "luascripts/dialogue.lua");
    auto screen = song("Tutorial", "stage");
    screen->startNextDialogue();
    screen->startNextDialogue();
    // Skipping reports the current count without raising it, so the log ends in "skip 2" after two
    // advances.
    screen->skipDialogue();
    EXPECT_EQ(screen->dialogueCount, 2);
    EXPECT_EQ(ScriptProbe::log, "next 1;next 2;skip 2;");
}

TEST_F(PlayStateIntrosTest, TankCutScenesHoldTheCountdownForTheirLength) {
    // The frames stand for 12 s, 11.5 s and 35.5 s. Each case looks ten frames before and ten
    // frames after its end time, so a shift of more than that fails.
    struct Case {
        const char* song;
        int frames;  // the end time at 60 frames per second
    } cases[] = {{"Ugh", 720}, {"Guns", 690}, {"Stress", 2130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        PlayState::isStoryMode = true;
        // Static, so it is cleared again for each song; a cut-scene marked as seen would not play.
        PlayState::seenCutscene = false;
        auto screen = song(c.song, "tank");
        EXPECT_FALSE(screen->startedCountdown);
        EXPECT_FALSE(screen->camHUD->visible);
        // The check allows a tiny alpha above zero, so the group need only be practically
        // invisible.
        EXPECT_LT(screen->dadGroup->alpha, 0.001);
        step(c.frames - 10);
        EXPECT_FALSE(screen->startedCountdown);
        step(20);
        EXPECT_TRUE(screen->startedCountdown);
        EXPECT_TRUE(screen->camHUD->visible);
        EXPECT_DOUBLE_EQ(screen->dadGroup->alpha, 1);
    }
    // Static state outlives the test, so story mode is switched off again for the tests that
    // follow.
    PlayState::isStoryMode = false;
}

}  // namespace
