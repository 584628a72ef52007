// The ways into the chart editor: free play's accept with SHIFT and the gameplay screen's key.
#include <gtest/gtest.h>

#include "source/editors/ChartingState.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using testsupport::MenuFixture;
namespace key = testsupport::key;

// Drives the real screens into the chart editor and checks that it works on the same chart object
// the game holds in PlayState::SONG. Each test steps frames until the wanted screen is current,
// then casts FlxG::state() to reach its members. The editor's statics outlive a single screen, so
// they are reset both before and after a test; otherwise the section left selected by one test
// could be the one the next test opens on.
class ChartEditorWaysInTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        editors::ChartingState::reset();
    }
    void TearDown() override {
        MenuFixture::TearDown();
        editors::ChartingState::reset();
    }
};

TEST_F(ChartEditorWaysInTest, FreePlayWithShiftOpensTheEditorOnTheChosenChart) {
    open<FreeplayState>();
    keyDown(key::SHIFT);
    press({key::ENTER});
    keyUp(key::SHIFT);
    ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
    auto editor = std::dynamic_pointer_cast<editors::ChartingState>(flixel::FlxG::state());
    ASSERT_TRUE(editor && editor->_song);
    EXPECT_EQ(editor->_song, PlayState::SONG);
    EXPECT_EQ(editor->currentSongName.toString(), "tutorial");
}

TEST_F(ChartEditorWaysInTest, TheGameplayScreenOpensTheEditorInChartingMode) {
    auto screen = play(makeChart({{}, {}}));
    screen->openChartEditor();
    ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
    EXPECT_TRUE(PlayState::chartingMode);
    auto editor = std::dynamic_pointer_cast<editors::ChartingState>(flixel::FlxG::state());
    ASSERT_TRUE(editor);
    // The chart went in with two sections; opening it in the editor appends one.
    EXPECT_EQ(editor->_song->get("notes").asArray()->size(), 3u);
}

// The whole road: free play with SHIFT, an edit on the grid, test play and back, the real game
// and back: the edit is in the chart every time, and the editor shows the same section.
TEST_F(ChartEditorWaysInTest, EditsSurviveTestPlayAndTheGameAndComeBack) {
    open<FreeplayState>();
    keyDown(key::SHIFT);
    press({key::ENTER});
    keyUp(key::SHIFT);
    ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
    auto editor = std::dynamic_pointer_cast<editors::ChartingState>(flixel::FlxG::state());
    // Keys reach the editor once its fade-in is over.
    step(60);
    editor->changeSection(1);
    // Ten milliseconds past the start of section 1 keeps the note inside that section, which is
    // where the search at the end looks for it.
    editor->addNote(rt::Value(editor->sectionStartTime() + 10), rt::Value(6), rt::Value(0));
    const auto note = editor->curSelectedNote;
    const auto chart = editor->_song;
    const std::size_t sectionsBefore = chart->get("notes").asArray()->size();

    // The test-play leg runs only when that screen's class is registered; without it the test goes
    // straight on to the game.
    const bool testPlay = rt::resolveClass("editors.EditorPlayState") != nullptr;
    if (testPlay) {
        press({key::ESCAPE});
        ASSERT_TRUE(stepUntilScreen("editors.EditorPlayState"));
        step(60);
        press({key::ESCAPE});
        ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
        // Coming back builds a new editor, so the old pointer has to be replaced before the checks
        // below use it.
        editor = std::dynamic_pointer_cast<editors::ChartingState>(flixel::FlxG::state());
        step(60);
        EXPECT_EQ(editors::ChartingState::curSec, 1);
        EXPECT_EQ(editor->_song, chart);
        EXPECT_EQ(chart->get("notes").asArray()->size(), sectionsBefore + 1);
    }
    press({key::ENTER});
    ASSERT_TRUE(stepUntilScreen("PlayState"));
    EXPECT_EQ(PlayState::SONG, chart);
    step(30);
    std::dynamic_pointer_cast<PlayState>(flixel::FlxG::state())->openChartEditor();
    ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
    editor = std::dynamic_pointer_cast<editors::ChartingState>(flixel::FlxG::state());
    EXPECT_EQ(editor->_song, chart);
    bool found = false;
    // Compares by reference, not by content: a copy with equal values would not count as the
    // surviving edit.
    for (const rt::Value& n : *chart->get("notes").asArray()->at(1).asMap()->get("sectionNotes").asArray())
        found = found || n.asArray() == note;
    EXPECT_TRUE(found);
    EXPECT_EQ(editors::ChartingState::curSec, 1);
}

}  // namespace
