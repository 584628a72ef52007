// The chart editor's editing: clicks to chart entries, the CTRL mirror, selecting, sustains,
// event stepping, the vortex toggle and the section arithmetic.
#include <gtest/gtest.h>

#include "source/objects/Note.h"
#include "tests/source/editors/ChartEditorFixture.h"

namespace {

using testsupport::ChartEditorFixture;
namespace key = testsupport::chartkey;

// Opens the editor on a small chart, edits it through clicks, keys or direct calls, and reads the
// result back from the chart's own arrays. The editor changes the chart in place, so chart_ shows
// an edit as soon as it is made. Grid cells are 40 pixels square and a row is one step, so a
// click's y gives the time: y 85 lies in row 2, which is 250 ms into the section at 120 bpm.
// Selections are compared by reference, which tells apart two entries with equal values.
class ChartingStateEditingTest : public ChartEditorFixture {
protected:
    // A tutorial chart at 120 bpm (125 ms steps, 2000 ms sections) of four sections, shown on
    // section [sec], the note types of the built-in list known by index.
    std::shared_ptr<Editor> openOn(int sec, const rt::MapRef& chart = nullptr) {
        chart_ = chart ? chart : emptyChart(4, 120);
        auto editor = open(chart_);
        // The two maps are inverses of each other and have to stay so: one turns currentType into
        // the name written to an entry, the other turns a name back into its index.
        editor->noteTypeIntMap = {{0, ""}, {1, "Alt Animation"}, {2, "Hey!"}, {3, "Hurt Note"}};
        editor->noteTypeMap = {{"", 0}, {"Alt Animation", 1}, {"Hey!", 2}, {"Hurt Note", 3}};
        editor->changeSection(sec);
        // One frame runs on the new section before a test sends its input.
        step();
        return editor;
    }
    // The world x of the middle of lane [lane]'s column (-1: the event column).
    static double laneX(int lane) { return 40.0 * (lane + 1) + 20; }
    rt::MapRef chart_;
};

TEST_F(ChartingStateEditingTest, AClickAddsANoteAtTheSnappedCursor) {
    auto editor = openOn(2);
    // y 125 falls in row 3 (120 to 160), so the note snaps to 3 * 125 = 375 ms after the section's
    // start at 4000 ms.
    clickAt(laneX(2), 125);
    auto& notes = notesOf(chart_, 2);
    ASSERT_EQ(notes.size(), 1u);
    // The default type's empty name leaves the entry when the grid draws it.
    EXPECT_EQ(*notes[0].asArray(), (rt::Array{4375.0, 2, 0}));
    EXPECT_EQ(editor->curSelectedNote, notes[0].asArray());
}

TEST_F(ChartingStateEditingTest, CtrlMirrorsTheNoteIntoTheOtherHalf) {
    struct Case {
        // The mirror is four lanes away, wrapping within the eight: 1 goes to 5, and 6 goes to 2.
        int lane, mirror;
    } cases[] = {{1, 5}, {6, 2}, {0, 4}, {7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        // Each pass opens on a fresh chart, so the count of two below never includes notes from
        // the pass before.
        auto editor = openOn(0);
        clickAt(laneX(c.lane), 85, {key::CONTROL});
        auto& notes = notesOf(chart_, 0);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(*notes[0].asArray(), (rt::Array{250.0, c.lane, 0}));
        EXPECT_EQ(*notes[1].asArray(), (rt::Array{250.0, c.mirror, 0}));
        // The clicked note stays selected, not its mirror.
        EXPECT_EQ(editor->curSelectedNote, notes[0].asArray());
    }
}

TEST_F(ChartingStateEditingTest, AClickOnANoteOrEventDeletesIt) {
    auto c = emptyChart(4, 120);
    notesOf(c, 0).push_back(rt::Value::array({250.0, 5, 0}));
    eventsOf(c).push_back(rt::Value::array(
        {500.0, rt::Value::array({rt::Value::array({"A", "", ""}), rt::Value::array({"B", "", ""})})}));
    auto editor = openOn(0, c);
    clickAt(laneX(5), 85);
    EXPECT_TRUE(notesOf(chart_, 0).empty());
    // The entry at 500 ms sits in row 4 (160 to 200). It holds two events, and a single click
    // removes them together.
    clickAt(laneX(-1), 165);
    EXPECT_TRUE(eventsOf(chart_).empty());
    EXPECT_EQ(editor->curRenderedNotes->length(), 0);
}

TEST_F(ChartingStateEditingTest, AClickInTheEventColumnAddsAndSelectsAnEvent) {
    auto editor = openOn(1);
    clickAt(laneX(-1), 45);
    auto& events = eventsOf(chart_);
    ASSERT_EQ(events.size(), 1u);
    const rt::Array& entry = *events[0].asArray();
    // Section 1 starts at 2000 ms and y 45 is row 1, which adds 125 ms.
    EXPECT_DOUBLE_EQ(entry[0].toFloat(), 2125);
    ASSERT_EQ(entry.size(), 2u);
    EXPECT_EQ(*(*entry[1].asArray())[0].asArray(), (rt::Array{"", "", ""}));
    EXPECT_EQ(editor->curSelectedNote, events[0].asArray());
    EXPECT_EQ(editor->curEventSelected, 0);
    ASSERT_TRUE(editor->selectedEventText);
    // The label counts from one, while curEventSelected counts from zero.
    EXPECT_EQ(editor->selectedEventText->text.get(), "Selected Event: 1 / 1");
}

TEST_F(ChartingStateEditingTest, CtrlClickSelectsAndAltClickGivesTheCurrentType) {
    auto c = emptyChart(4, 120);
    notesOf(c, 0).push_back(rt::Value::array({250.0, 1, 0}));
    notesOf(c, 0).push_back(rt::Value::array({250.0, 1, 0}));
    auto editor = openOn(0, c);
    // Both entries hold the same values, so only these references can show which one is selected.
    const auto first = notesOf(chart_, 0)[0].asArray(), second = notesOf(chart_, 0)[1].asArray();
    clickAt(laneX(1), 85, {key::CONTROL});
    EXPECT_EQ(editor->curSelectedNote, first);
    // Of two identical notes the next CTRL-click selects the other one.
    clickAt(laneX(1), 85, {key::CONTROL});
    EXPECT_EQ(editor->curSelectedNote, second);
    editor->currentType = 3;
    clickAt(laneX(1), 85, {key::ALT});
    EXPECT_EQ(editor->curSelectedNote, first);
    // The entry had three elements; the type's name goes in as the fourth. The note is neither
    // deleted nor doubled by the click.
    EXPECT_EQ((*first)[3], rt::Value("Hurt Note"));
    EXPECT_EQ(notesOf(chart_, 0).size(), 2u);
}

TEST_F(ChartingStateEditingTest, AltClickOnAnEventMarkerWritesTheTypeIntoItsEntry) {
    auto c = emptyChart(4, 120);
    eventsOf(c).push_back(rt::Value::array({500.0, rt::Value::array({rt::Value::array({"A", "1", "2"})})}));
    auto editor = openOn(0, c);
    editor->currentType = 2;
    clickAt(laneX(-1), 165, {key::ALT});
    const rt::Array& entry = *eventsOf(chart_)[0].asArray();
    // An event entry has just a time and an events list, so writing the type at index 3 leaves a
    // null at index 2.
    ASSERT_EQ(entry.size(), 4u);
    EXPECT_TRUE(entry[2].isNull());
    EXPECT_EQ(entry[3], rt::Value("Hey!"));
    // Its events are still what the grid draws.
    EXPECT_TRUE(editor->curRenderedNotes->length() == 1 && editor->curRenderedNotes->members[0]->noteData == -1);
}

TEST_F(ChartingStateEditingTest, UndoLeavesTheChartAsItIs) {
    auto editor = openOn(0);
    editor->addNote(rt::Value(0.0), rt::Value(1), rt::Value(0));
    // A placeholder entry gives CTRL+Z something to take off the stack; the note added above must
    // still be there afterwards.
    editor->undos->push_back(rt::Value(1));
    press({key::CONTROL, key::Z});
    EXPECT_TRUE(editor->undos->empty());
    EXPECT_EQ(notesOf(chart_, 0).size(), 1u);
}

TEST_F(ChartingStateEditingTest, EAndQChangeTheSelectedSustainByOneStepNeverBelowZero) {
    auto editor = openOn(0);
    editor->addNote(rt::Value(0.0), rt::Value(3), rt::Value(0));
    press({key::E});
    EXPECT_DOUBLE_EQ((*editor->curSelectedNote)[2].toFloat(), 125);
    press({key::Q});
    // The first Q brings 125 ms back to 0; this second one would reach -125 without the lower
    // limit.
    press({key::Q});
    EXPECT_DOUBLE_EQ((*editor->curSelectedNote)[2].toFloat(), 0);
}

TEST_F(ChartingStateEditingTest, EventSteppingWrapsAtBothEnds) {
    auto editor = openOn(0);
    editor->curSelectedNote = rt::Value::array({0.0, rt::Value::array({rt::Value::array({"A", "", ""}),
                                                                       rt::Value::array({"B", "", ""}),
                                                                       rt::Value::array({"C", "", ""})})})
                                  .asArray();
    // The entry has to be in the chart's events list too, because a selection that is not in the
    // chart is dropped before the step.
    eventsOf(chart_).push_back(rt::Value(editor->curSelectedNote));
    editor->curEventSelected = 0;
    editor->changeEventSelected(-1);
    EXPECT_EQ(editor->curEventSelected, 2);
    editor->changeEventSelected(1);
    EXPECT_EQ(editor->curEventSelected, 0);
    editor->curSelectedNote = nullptr;
    // With nothing selected, stepping leaves the index at 0.
    editor->changeEventSelected(1);
    EXPECT_EQ(editor->curEventSelected, 0);
}

TEST_F(ChartingStateEditingTest, AVortexKeyTogglesANoteAtTheStrumLine) {
    auto editor = openOn(0);
    editor->doANoteThing(0, 6, 0);
    ASSERT_EQ(notesOf(chart_, 0).size(), 1u);
    EXPECT_EQ(*notesOf(chart_, 0)[0].asArray(), (rt::Array{0.0, 6, 0}));
    // The same time and lane again finds the note just added and removes it.
    editor->doANoteThing(0, 6, 0);
    EXPECT_TRUE(notesOf(chart_, 0).empty());
}

TEST_F(ChartingStateEditingTest, SectionStartsFollowEachSectionsTempo) {
    struct Case {
        double section1Bpm;  // 0: no change
        double section1Beats;
        int add;
        // A section's start is the sum of the lengths before it, so its own tempo does not count:
        // at 60 bpm section 1 still starts at 2000, but section 2 at 2000 + 4 * 1000 = 6000. A
        // tempo change carries on into later sections: for 240 bpm and 3 beats, section 3 starts
        // at 2000 + 3 * 250 + 4 * 250 = 3750.
        double start;
    } cases[] = {{0, 4, 2, 4000}, {60, 4, 2, 6000}, {60, 4, 1, 2000}, {0, 2, 2, 3000}, {240, 3, 3, 3750}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.section1Bpm << " bpm, " << k.section1Beats << " beats, +" << k.add);
        auto c = emptyChart(4, 120);
        auto s1 = sections(c)[1].asMap();
        s1->set("sectionBeats", k.section1Beats);
        if (k.section1Bpm > 0) {
            s1->set("changeBPM", true);
            s1->set("bpm", k.section1Bpm);
        }
        auto editor = openOn(0, c);
        EXPECT_DOUBLE_EQ(editor->sectionStartTime(k.add), k.start);
    }
}

TEST_F(ChartingStateEditingTest, ChangingToAMissingSectionShowsSectionZero) {
    auto editor = openOn(3);
    EXPECT_DOUBLE_EQ(musicTime(), 6000);
    // Far past the last section, the editor falls back to section 0 and takes the music and the
    // song position there with it, instead of staying at 6000 ms.
    editor->changeSection(40);
    EXPECT_EQ(Editor::curSec, 0);
    EXPECT_DOUBLE_EQ(musicTime(), 0);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, 0);
}

TEST_F(ChartingStateEditingTest, StepsCountFromTheMusicTime) {
    auto editor = openOn(0);
    flixel::FlxG::sound->music->setTime(1000);
    // 1000 ms at 125 ms a step is 8 steps, and four steps to a beat make beat 2.
    EXPECT_EQ(editor->recalculateSteps(), 8);
    EXPECT_EQ(editor->curBeat, 2);
}

TEST_F(ChartingStateEditingTest, ASelectionWhoseEntryLeftTheChartIsDropped) {
    auto editor = openOn(0);
    editor->addNote(rt::Value(0.0), rt::Value(2), rt::Value(0));
    // Keeps the removed entry alive, so the test can check that E did not lengthen its sustain.
    const auto old = editor->curSelectedNote;
    // The section's notes are emptied elsewhere (the Section tab's Clear, Clear notes).
    sections(chart_)[0].asMap()->set("sectionNotes", rt::Value::array());
    press({key::E});
    EXPECT_FALSE(editor->curSelectedNote);
    EXPECT_DOUBLE_EQ((*old)[2].toFloat(), 0);
    // The same for an event entry whose events list was replaced.
    editor->addNote(rt::Value(10.0), rt::Value(-1), rt::Value(0));
    ASSERT_TRUE(editor->curSelectedNote);
    chart_->set("events", rt::Value::array());
    // Lane -1 made the selection an event; with its list replaced, stepping clears the selection
    // rather than moving through an entry the chart no longer holds.
    editor->changeEventSelected(1);
    EXPECT_FALSE(editor->curSelectedNote);
}

}  // namespace
