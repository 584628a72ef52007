// The ways into the chart editor: free play's accept with SHIFT and the gameplay screen's key.
#include <gtest/gtest.h>

#include "source/editors/ChartingState.h"
#include "tests/source/support/MenuFixture.h"

namespace {

using testsupport::MenuFixture;
namespace key = testsupport::key;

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
    EXPECT_EQ(editor->_song->get("notes").asArray()->size(), 3u);
}

}  // namespace
