/*
 * Plays the dialogue box of the school songs from its opening to its fade-out, using Enter as the
 * accept key. The box picks its look and music by the song name in PlayState::SONG, so that has to
 * be set before the box is built. Each line carries the speaker between colons, and cleanDialog
 * splits it into a character and a text. Three counters record the callbacks for finishing,
 * advancing and skipping.
 */
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/overlays/DialogueBox.h"
#include "source/shell/Paths.h"
#include "source/input/PlayerSettings.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

class DialogueBoxTest : public testsupport::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        PlayerSettings::init();
        Paths::setCurrentLevel("week6");
        stage = std::make_shared<flixel::FlxState>();
        showAtOnce(stage);
    }
    std::shared_ptr<DialogueBox> opened(const std::string& song, std::vector<std::string> lines) {
        // The constructor reads the song name, so setting it after make_shared would come too late
        // to choose the box.
        PlayState::SONG = makeChart({{}});
        PlayState::SONG->set("song", song);
        auto box = std::make_shared<DialogueBox>(false, lines);
        box->finishThing = [this] { ++finished; };
        box->nextDialogueThing = [this] { ++nexts; };
        box->skipDialogueThing = [this] { ++skips; };
        stage->add(box);
        return box;
    }
    std::shared_ptr<flixel::FlxState> stage;
    int finished = 0, nexts = 0, skips = 0;
};

TEST_F(DialogueBoxTest, LinesSplitIntoCharacterAndTextKeepingLaterColons) {
    struct Case {
        const char* line;
        const char* character;
        const char* text;
    };
    const Case cases[] = {
        {":dad:Time: now, ok:", "dad", "Time: now, ok:"},
        {":bf:  beep  ", "bf", "beep"},
        {"", "", ""},
        {"bf:hello", "hello", "o"},
        {"no colon", "", "colon"},
    };
    auto box = opened("senpai", {});
    // The character is the part after the first colon, and the text starts two characters past the
    // length of that name, then is trimmed. For "bf:hello" the name is "hello", so the text starts
    // at 5 + 2 = 7 and only "o" remains. "no colon" has no second part, so the text starts at 2
    // and trims to "colon".
    for (const Case& c : cases) {
        box->dialogueList = {c.line};
        box->cleanDialog();
        EXPECT_EQ(box->curCharacter, c.character) << c.line;
        EXPECT_EQ(box->dialogueList.front(), c.text) << c.line;
    }
}

TEST_F(DialogueBoxTest, EachSchoolSongHasItsBoxMusicAndPortraits) {
    struct Case {
        const char* song;
        const char* music;  // "" keeps the music as it was
        bool leftShows;
        bool face;
    };
    const Case cases[] = {{"senpai", "Lunchbox", true, false}, {"roses", "", false, false}, {"thorns", "LunchboxScary", false, true}};
    for (const Case& c : cases) {
        // Starts from a known track each time, so that "left as it was" can be told apart from
        // music started by an earlier song.
        flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(Paths::music("tea-time"))));
        auto box = opened(c.song, {":dad:hello"});
        ASSERT_TRUE(box->box->animation->exists("normalOpen")) << c.song;
        ASSERT_TRUE(box->box->animation->exists("normal")) << c.song;
        EXPECT_EQ(flixel::FlxG::sound->music->getSound(), Paths::music(*c.music ? c.music : "tea-time")) << c.song;
        // The face is one extra member, which makes 8 instead of 7.
        EXPECT_EQ(box->length(), c.face ? 8 : 7) << c.song;
        EXPECT_DOUBLE_EQ(box->portraitLeft->scale->x, box->portraitRight->scale->x);
        framesUntil([&] { return box->dialogueStarted; }, 120);
        ASSERT_TRUE(box->dialogueStarted) << c.song;
        step();
        EXPECT_EQ(box->portraitLeft->visible, c.leftShows) << c.song;
        EXPECT_FALSE(box->portraitRight->visible);
        // Takes the box away so that the next song's box runs alone on the stage.
        stage->remove(box);
    }
}

TEST_F(DialogueBoxTest, AcceptSkipsTypingThenAdvancesAndTheLastLineFadesOut) {
    auto box = opened("senpai", {":dad:first line here", ":bf:second"});
    pressEnter();
    EXPECT_EQ(skips, 0) << "accept does nothing before the first line";
    framesUntil([&] { return box->dialogueStarted; }, 120);
    EXPECT_EQ(nexts, 1);
    pressEnter();
    EXPECT_EQ(skips, 1);
    // The skip completes the text, and dialogueEnded and the hand are checked one frame later.
    step();
    EXPECT_TRUE(box->dialogueEnded);
    EXPECT_TRUE(box->handSelect->visible);
    EXPECT_EQ(box->dialogueList.size(), 2u) << "a skip does not advance";
    pressEnter();
    EXPECT_EQ(nexts, 2);
    EXPECT_EQ(box->curCharacter, "bf");
    EXPECT_TRUE(box->portraitRight->visible);
    EXPECT_FALSE(box->portraitLeft->visible);
    framesUntil([&] { return box->dialogueEnded; }, 120);
    pressEnter();
    EXPECT_TRUE(box->isEnding);
    // A second Enter while the box is ending must neither finish it early nor start the ending
    // again, so finishThing still runs once, after the fade.
    pressEnter();
    EXPECT_EQ(finished, 0);
    framesUntil([&] { return finished > 0; }, 200);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box->alive);
    EXPECT_EQ(skips, 1);
}

// A song outside the school set gets one member and no text object, so updates and Enter have to
// cope with the missing parts and call nothing.
TEST_F(DialogueBoxTest, AnotherSongGetsOnlyTheBackdrop) {
    auto box = opened("tutorial", {":dad:hi"});
    EXPECT_EQ(box->length(), 1);
    EXPECT_FALSE(box->swagDialogue);
    step(3);
    pressEnter();
    EXPECT_EQ(nexts + skips + finished, 0);
}

}  // namespace
