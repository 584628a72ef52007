/*
 * Checks text that reveals itself glyph by glyph. Elapsed time counts toward the delay, a positive
 * delay lets at most one glyph out per update, and onFinish runs once when the text is complete;
 * finishText jumps to that end, while new text or resetDialogue starts over. The tests update the
 * text directly and never step the host, so typing advances only by the times they pass in.
 * Progress is read from letter visibility, _curLetter and the sounds in the global list.
 */
#include "source/widgets/TypedAlphabet.h"

#include <limits>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/GameHost.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "tests/source/support/MenuTextFixture.h"

namespace {

class TypedAlphabetTest : public testsupport::MenuTextFixture {
protected:
    void SetUp() override {
        MenuTextFixture::SetUp();
        // A sound file has to be in place before any text types, because several tests count the
        // sounds that were started.
        testsupport::ScratchRunDir::copy(std::string(VELDOR_FIXTURES) + "/audio/tone.ogg", "mods/sounds/dialogue.ogg");
        host_ = std::make_unique<flixel::GameHost>(lime::EngineOptions::headless(),
                                                   [] { return std::make_shared<flixel::FlxState>(); });
    }
    void TearDown() override {
        host_.reset();
        MenuTextFixture::TearDown();
    }
    // Typing sounds started so far.
    static int sounds() {
        // Empty slots are skipped. The list is global and outlives a single text, so tests clear
        // it before the part they want to count.
        int n = 0;
        for (const auto& s : flixel::FlxG::sound->list->members) n += s ? 1 : 0;
        return n;
    }
    static int shown(const TypedAlphabet& t) {
        int n = 0;
        for (const auto& l : t.letters) n += l->visible ? 1 : 0;
        return n;
    }
    std::unique_ptr<flixel::GameHost> host_;
};

}  // namespace

TEST_F(TypedAlphabetTest, RevealsOneGlyphPerDelay) {
    struct Case {
        const char* text;
        double delay, elapsed;
        std::vector<int> shownAfter;  // glyphs visible after each update
        int finishedAt;               // 1-based update that finished the text
        int soundsAtEnd;
    };
    // In the first row one update of 0.06 falls short of the 0.1 delay and two reach it, so a
    // glyph appears on every second update. In the third row 0.05 covers the 0.02 delay twice
    // over, yet each update still shows just one glyph.
    const Case cases[] = {
        {"abc", 0.1, 0.06, {0, 1, 1, 2, 2, 3}, 6, 3},
        {"abcd abc", 0.05, 0.05, {1, 2, 3, 4, 5, 6, 7}, 7, 7},  // the space costs nothing
        {"abcd", 0.02, 0.05, {1, 2, 3, 4}, 4, 2},              // short delay: every second glyph sounds
        {"abcd", 0, 0.05, {4}, 1, 0},                          // no delay: all at once, silent
        {"a", 0.05, 0.05, {1}, 1, 1},
        {"", 0.05, 0.05, {0}, 1, 1},
    };
    for (const auto& c : cases) {
        flixel::FlxG::sound->list->clear();
        TypedAlphabet t(0, 0, c.text, c.delay);
        int finishes = 0, finishedAt = 0;
        t.onFinish = [&] { ++finishes; };
        EXPECT_EQ(shown(t), 0) << c.text;
        for (std::size_t i = 0; i < c.shownAfter.size(); ++i) {
            t.update(c.elapsed);
            EXPECT_EQ(shown(t), c.shownAfter[i]) << c.text << " update " << i + 1;
            // Records only the first update that found the text finished; later ones must not
            // overwrite it.
            if (t.finishedText && !finishedAt) finishedAt = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(finishedAt, c.finishedAt) << c.text;
        EXPECT_EQ(finishes, 1) << c.text;
        EXPECT_EQ(sounds(), c.soundsAtEnd) << c.text;
        // A long extra update after the end must not call onFinish again.
        t.update(1);
        EXPECT_EQ(finishes, 1) << c.text;
    }
}

TEST_F(TypedAlphabetTest, FinishTextShowsTheRestOnce) {
    TypedAlphabet t(0, 0, "abcd", 0.05);
    int finishes = 0;
    t.onFinish = [&] { ++finishes; };
    t.update(0.05);
    t.update(0.05);
    // Drops the sounds of the two typed glyphs, so the count below belongs to finishText alone:
    // one sound for the two remaining glyphs together.
    flixel::FlxG::sound->list->clear();
    t.finishText();
    EXPECT_EQ(shown(t), 4);
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(finishes, 1);
    // finishText leaves the counter where typing stopped: it starts at -1 and two updates brought
    // it to 1.
    EXPECT_EQ(t._curLetter, 1);
    // Once the text is finished, neither another update nor a second finishText may add a sound or
    // a callback.
    t.update(0.05);
    t.finishText();
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TypedAlphabetTest, NewTextRestartsTheTyping) {
    TypedAlphabet t(0, 0, "ab", 0.05);
    int finishes = 0;
    t.onFinish = [&] { ++finishes; };
    t.update(0.05);
    // The assignment comes mid-way, after one of two glyphs, so onFinish has not run yet. It must
    // hide all glyphs and rewind the counter, but keep the callback.
    t.text = std::string("abc");
    EXPECT_EQ(shown(t), 0);
    EXPECT_EQ(t._curLetter, -1);
    EXPECT_FALSE(t.finishedText);
    for (int i = 0; i < 3; ++i) t.update(0.05);
    EXPECT_EQ(finishes, 1);
    // Replays the same text from the start, so three more updates finish it a second time.
    t.resetDialogue();
    for (int i = 0; i < 3; ++i) t.update(0.05);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TypedAlphabetTest, SilentWithoutSound) {
    TypedAlphabet t(0, 0, "abc", 0.05);
    t.sound = "";
    flixel::FlxG::sound->list->clear();
    // One glyph comes from typing and the other two from finishText, which covers both paths that
    // can start a sound.
    t.update(0.05);
    t.finishText();
    EXPECT_EQ(sounds(), 0);
    EXPECT_EQ(shown(t), 3);
}

TEST_F(TypedAlphabetTest, ShowCharacterUpToStartsAtTheCurrentGlyph) {
    TypedAlphabet t(0, 0, "abcd", 0.05);
    t._curLetter = 2;
    // The bound of 10 lies past the last index, 3, and must stop at the end of the letters. Glyphs
    // before the counter stay hidden, and the counter itself does not move.
    t.showCharacterUpTo(10);
    EXPECT_FALSE(t.letters[1]->visible);
    EXPECT_TRUE(t.letters[2]->visible);
    EXPECT_TRUE(t.letters[3]->visible);
    EXPECT_EQ(t._curLetter, 2);
    EXPECT_FALSE(TypedAlphabet().bold);
}

// The glyph counter is writable by name; one at the Int limit finishes the text instead of
// wrapping.
TEST_F(TypedAlphabetTest, CounterAtTheIntLimitFinishes) {
    TypedAlphabet t(0, 0, "ab", 0.05);
    bool done = false;
    t.onFinish = [&] { done = true; };
    t._curLetter = std::numeric_limits<std::int32_t>::max();
    // 0.1 exceeds the 0.05 delay, so a typing step is due. Adding one to the counter here would
    // overflow a signed integer, which is undefined in C++.
    t.update(0.1);
    EXPECT_TRUE(t.finishedText);
    EXPECT_TRUE(done);
    EXPECT_EQ(t._curLetter, std::numeric_limits<std::int32_t>::max());
}
