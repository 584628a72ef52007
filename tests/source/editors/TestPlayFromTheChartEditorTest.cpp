// A user test-plays the chart from the chart editor's current section with the keyboard and
// comes back to the same chart and section.
#include <gtest/gtest.h>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/sound/FlxSound.h"
#include "source/objects/StrumNote.h"
#include "source/editors/ChartingState.h"
#include "source/editors/EditorPlayState.h"
#include "source/shell/Paths.h"
#include "tests/source/editors/EditorFixture.h"

namespace {

namespace key = testsupport::key;

class TestPlayFromTheChartEditorTest : public testsupport::EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        editors::ChartingState::reset();
    }
    void TearDown() override {
        EditorFixture::TearDown();
        editors::ChartingState::reset();
    }
};

TEST_F(TestPlayFromTheChartEditorTest, PlaysFromTheSectionShownHitsByKeyAndComesBackToIt) {
    // 100 bpm: a section is 2400 ms. One note before the shown section, one player note in it.
    const auto chart = makeChart({{{{600.0, 0}}}, {{{3000.0, 0}}}, {}});
    PlayState::SONG = chart;
    Paths::setCurrentLevel("shared");
    auto editor = open<editors::ChartingState>();
    step(60);  // the editor's keys act once its fade-in is over
    editor->changeSection(1);
    press({key::ESCAPE});
    ASSERT_TRUE(stepUntilScreen("editors.EditorPlayState"));
    auto play = editors::EditorPlayState::instance;
    ASSERT_TRUE(play);
    EXPECT_DOUBLE_EQ(play->startPos, 2400);
    ASSERT_EQ(allNotes(*play).size(), 1u) << "only the notes from the shown section on";

    pressAt(0, 3000);
    EXPECT_EQ(play->songHits, 1);
    EXPECT_EQ(play->songMisses, 0);
    ASSERT_TRUE(play->playerStrums->members[0]);
    EXPECT_EQ(play->playerStrums->members[0]->animation->name(), "confirm") << "the receptor lights up";
    EXPECT_GT(play->comboGroup->length(), 0) << "the rating pops up";
    EXPECT_DOUBLE_EQ(play->vocals->getVolume(), 1) << "the vocals are heard";
    release(0);

    press({key::ESCAPE});
    ASSERT_TRUE(stepUntilScreen("editors.ChartingState"));
    auto back = std::dynamic_pointer_cast<editors::ChartingState>(flixel::FlxG::state());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->_song, chart) << "the same chart, every edit kept";
    EXPECT_EQ(editors::ChartingState::curSec, 1);
}

}  // namespace
