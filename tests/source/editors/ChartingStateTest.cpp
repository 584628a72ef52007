// The chart editor's state and its ways in: the chart it opens or makes, what every opening
// adds, what survives between editors, the tab menu and the saved modes.
#include "source/editors/ChartingState.h"

#include <gtest/gtest.h>

#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/util/FlxSave.h"
#include "tests/source/editors/ChartEditorFixture.h"

namespace {

using testsupport::ChartEditorFixture;

// Checks what an opening does to the chart and to the static state shared between editors. The
// song, section, snap and last song name live in statics, so they carry over from one open call to
// the next, while members such as ignoreWarnings belong to one editor. Tests prepare the statics,
// open, and compare.
class ChartingStateTest : public ChartEditorFixture {};

TEST_F(ChartingStateTest, WithoutAChartItMakesBeepAndSharesIt) {
    // A list that differs from the default, so that the last check can see the opening put the
    // default difficulties back.
    CoolUtil::difficulties = std::make_shared<rt::Array>(rt::Array{"Hard"});
    auto editor = open(nullptr);
    ASSERT_TRUE(PlayState::SONG);
    EXPECT_EQ(PlayState::SONG, editor->_song);
    EXPECT_EQ(editor->_song->get("song").toString(), "Beep");
    EXPECT_DOUBLE_EQ(editor->_song->get("bpm").toFloat(), 164);
    EXPECT_FALSE(editor->_song->get("validScore").asBool());
    ASSERT_EQ(sections(editor->_song).size(), 2u);
    for (const rt::Value& s : sections(editor->_song)) {
        EXPECT_DOUBLE_EQ(s.asMap()->get("sectionBeats").toFloat(), 4);
        EXPECT_TRUE(s.asMap()->get("sectionNotes").asArray()->empty());
    }
    EXPECT_EQ(*CoolUtil::difficulties, *CoolUtil::defaultDifficulties);
}

TEST_F(ChartingStateTest, EveryOpeningAppendsOneSection) {
    auto chart = emptyChart(10);
    open(chart);
    EXPECT_EQ(sections(chart).size(), 11u);
    // Reopened through the static, yet the local chart grows from 11 to 12: both point to one map,
    // which is extended in place.
    open(PlayState::SONG);
    EXPECT_EQ(sections(chart).size(), 12u);
}

TEST_F(ChartingStateTest, ReopeningTheSameSongKeepsItsSectionAndSnapAnotherStartsAtZero) {
    auto chart = emptyChart(6);
    auto editor = open(chart);
    editor->changeSection(3);
    // The index and the division describe the same snap, so they are set together.
    Editor::curQuant = 5;
    Editor::quantization = 24;
    auto again = open(chart);
    EXPECT_EQ(Editor::curSec, 3);
    EXPECT_EQ(Editor::quantization, 24);
    open(emptyChart(6, 120, "other-song"));
    EXPECT_EQ(Editor::curSec, 0);
}

TEST_F(ChartingStateTest, ASectionPastTheChartBecomesItsLast) {
    Editor::curSec = 7;
    // Makes the opening count as a return to the same song. With another name the section would be
    // reset to 0 and the limit would never be reached.
    Editor::lastSong = rt::Value("tutorial");
    auto chart = emptyChart(3);
    open(chart);
    // The limit uses the count before the opening appends its section: with 3 sections, 7 becomes
    // 2, although 4 sections exist afterwards.
    EXPECT_EQ(Editor::curSec, 2);
    EXPECT_EQ(sections(chart).size(), 4u);
}

TEST_F(ChartingStateTest, TheTabMenuHasFourTabs) {
    auto editor = open(emptyChart(1));
    std::vector<std::string> labels;
    // The order matters beyond looks, as tabs are selected by this index.
    for (const auto& button : editor->UI_box->tabButtons) labels.push_back(button->getText());
    EXPECT_EQ(labels, (std::vector<std::string>{"Song", "Section", "Events", "Chart"}));
    EXPECT_DOUBLE_EQ(editor->UI_box->x, 660);
    EXPECT_DOUBLE_EQ(editor->UI_box->y, 25);
}

TEST_F(ChartingStateTest, TheSavedModesStartOffWhenAbsentAndFollowTheSave) {
    bindMainSave();
    auto editor = open(emptyChart(1));
    EXPECT_FALSE(Editor::vortex);
    EXPECT_FALSE(editor->ignoreWarnings);
    flixel::FlxG::save->data->set("chart_vortex", true);
    flixel::FlxG::save->data->set("ignoreWarnings", true);
    // The flags are read during opening, so the changed save needs a new editor to take effect.
    editor = open(PlayState::SONG);
    EXPECT_TRUE(Editor::vortex);
    EXPECT_TRUE(editor->ignoreWarnings);
}

}  // namespace
