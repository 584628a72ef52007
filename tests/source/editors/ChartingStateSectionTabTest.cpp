// The chart editor's Section tab: the clipboard, clearing, swapping, copying from a distance and
// doubling, checked against snapshots of the chart, and the tab's widgets.
#include <gtest/gtest.h>

#include "runtime/json/Json.h"
#include "source/song/Conductor.h"
#include "tests/source/editors/ChartTabsFixture.h"

namespace {

using editors::ChartingState;

class ChartingStateSectionTabTest : public testsupport::ChartTabsFixture {
protected:
    // Three sections of four beats at 120 bpm (2000 ms each): notes in sections 0 and 1, one
    // event in section 0 and one in section 1.
    rt::MapRef threeSections() {
        auto chart = makeChart({{{note(0, 0), note(500, 5, 0, "Hurt Note")}}, {{note(2250, 2)}}, {}}, 120, 1,
                               {event(250, "Flash", "1", "2"), event(2500, "Shake")});
        return chart;
    }
    static std::string snap(const rt::MapRef& chart) { return rt::json::stringify(rt::Value(chart)); }
    static std::vector<std::string> lines(const rt::Array& list) {
        std::vector<std::string> out;
        for (const rt::Value& v : list) out.push_back(rt::json::stringify(v));
        return out;
    }
};

TEST_F(ChartingStateSectionTabTest, CopyAndPasteSection) {
    auto chart = threeSections();
    auto editor = openEditor(chart);
    ASSERT_EQ(Conductor::stepCrochet, 125);

    // Paste before any copy changes nothing.
    ChartingState::curSec = 1;
    const std::string before = snap(chart);
    click(*editor, "Section", "Paste Section");
    EXPECT_EQ(snap(chart), before);

    ChartingState::curSec = 0;
    click(*editor, "Section", "Copy Section");
    // The clipboard holds the notes themselves: a later sustain change is what gets pasted.
    (*notesOf(chart, 0)[0].asArray())[2] = 250;
    ChartingState::curSec = 2;
    click(*editor, "Section", "Paste Section");
    EXPECT_EQ(lines(notesOf(chart, 2)),
              (std::vector<std::string>{R"([4000,0,250])", R"([4500,5,0,"Hurt Note"])"}));
    EXPECT_NE(notesOf(chart, 2)[0].asArray(), notesOf(chart, 0)[0].asArray());
    ASSERT_EQ(eventsOf(chart).size(), 3u);
    EXPECT_EQ(rt::json::stringify(eventsOf(chart)[2]), R"([4250,[["Flash","1","2"]]])");
    // The pasted event's lists are new ones.
    EXPECT_NE((*eventsOf(chart)[2].asArray())[1].asArray(), (*eventsOf(chart)[0].asArray())[1].asArray());

    // Pasting where it was copied doubles the section at the same times.
    ChartingState::curSec = 0;
    click(*editor, "Section", "Paste Section");
    EXPECT_EQ(lines(notesOf(chart, 0)), (std::vector<std::string>{R"([0,0,250])", R"([500,5,0,"Hurt Note"])",
                                                                  R"([0,0,250])", R"([500,5,0,"Hurt Note"])"}));
    EXPECT_EQ(eventsOf(chart).size(), 4u);

    // Neither box checked: nothing is pasted.
    editor->check_notesSec->checked = false;
    editor->check_eventsSec->checked = false;
    const std::string unchecked = snap(chart);
    click(*editor, "Section", "Paste Section");
    EXPECT_EQ(snap(chart), unchecked);
}

TEST_F(ChartingStateSectionTabTest, ClearFollowsTheBoxesAndDropsAClearedSelection) {
    struct Case {
        bool notes, events;
        std::size_t notesLeft, eventsLeft;
    } cases[] = {{true, true, 0, 1}, {true, false, 0, 2}, {false, true, 2, 1}, {false, false, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "notes " << c.notes << ", events " << c.events);
        auto chart = threeSections();
        auto editor = openEditor(chart);
        editor->curSelectedNote = notesOf(chart, 0)[1].asArray();
        editor->check_notesSec->checked = c.notes;
        editor->check_eventsSec->checked = c.events;
        click(*editor, "Section", "Clear");
        EXPECT_EQ(notesOf(chart, 0).size(), c.notesLeft);
        EXPECT_EQ(eventsOf(chart).size(), c.eventsLeft);
        EXPECT_EQ(notesOf(chart, 1).size(), 1u) << "other sections keep their notes";
        // A selected note that left the chart is no longer the selection.
        EXPECT_EQ(editor->curSelectedNote == nullptr, c.notes);
    }
}

TEST_F(ChartingStateSectionTabTest, SwapAndDuet) {
    auto chart = threeSections();
    auto editor = openEditor(chart);
    const std::string before = snap(chart);
    click(*editor, "Section", "Swap section");
    EXPECT_EQ(lines(notesOf(chart, 0)), (std::vector<std::string>{R"([0,4,0])", R"([500,1,0,"Hurt Note"])"}));
    click(*editor, "Section", "Swap section");
    EXPECT_EQ(snap(chart), before);

    click(*editor, "Section", "Duet Notes");
    EXPECT_EQ(lines(notesOf(chart, 0)), (std::vector<std::string>{R"([0,0,0])", R"([500,5,0,"Hurt Note"])",
                                                                  R"([0,4,0])", R"([500,1,0,"Hurt Note"])"}));
    click(*editor, "Section", "Duet Notes");
    EXPECT_EQ(notesOf(chart, 0).size(), 8u);
}

// Copy last section: the distance picks the source and target; a distance that leaves the chart
// does nothing, and the event walk visits its own copies: a copy that lands back in the source
// range (a short target) is copied again until the copies leave it; an empty target (no shift)
// copies each event once.
TEST_F(ChartingStateSectionTabTest, CopyLastSection) {
    struct Case {
        const char* label;
        int curSec;
        int distance;
        double targetBeats;  // section 1's length, when it is the target
        std::vector<std::string> section1;
        std::vector<std::string> eventTimes;  // of every event afterwards
    } cases[] = {
        {"distance 0", 1, 0, 4, {R"([2250,2,0])"}, {"250", "2500"}},
        {"one back into the shown section", 1, 1, 4, {R"([2250,2,0])", R"([2000,0,0])", R"([2500,5,0,"Hurt Note"])"},
         {"250", "2500", "2250"}},
        {"from section 0 into section 1", 0, 1, 4,
         {R"([2250,2,0])", R"([2000,0,0])", R"([2500,5,0,"Hurt Note"])"}, {"250", "2500"}},
        {"one ahead", 0, -1, 4, {R"([2250,2,0])"}, {"250", "2500", "500"}},
        {"past the end", 0, 9, 4, {R"([2250,2,0])"}, {"250", "2500"}},
        {"before the start", 3, -1, 4, {R"([2250,2,0])"}, {"250", "2500"}},
        {"short target", 1, 1, 1, {R"([2250,2,0])", R"([500,0,0])", R"([1000,5,0,"Hurt Note"])"},
         {"250", "2500", "750", "1250", "1750", "2250"}},
        {"empty target", 1, 1, 0, {R"([2250,2,0])", R"([0,0,0])", R"([500,5,0,"Hurt Note"])"},
         {"250", "2500", "250"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetEditor();
        auto chart = threeSections();
        sections(chart)[1].asMap()->set("sectionBeats", c.targetBeats);
        auto editor = openEditor(chart);
        ChartingState::curSec = c.curSec;
        editor->stepperCopy->value = c.distance;
        click(*editor, "Section", "Copy last section");
        EXPECT_EQ(lines(notesOf(chart, 1)), c.section1);
        std::vector<std::string> times;
        for (const rt::Value& e : eventsOf(chart)) times.push_back(rt::json::stringify((*e.asArray())[0]));
        EXPECT_EQ(times, c.eventTimes);
    }
}

// A target section so short that its copies would take millions of steps to leave the range
// stops at the cap.
TEST_F(ChartingStateSectionTabTest, CopyLastSectionStopsAtTheCopyCap) {
    resetEditor();
    auto chart = threeSections();
    sections(chart)[1].asMap()->set("sectionBeats", 1e-6);
    auto editor = openEditor(chart);
    ChartingState::curSec = 1;
    editor->stepperCopy->value = 1;
    const std::size_t before = eventsOf(chart).size();
    click(*editor, "Section", "Copy last section");
    EXPECT_EQ(eventsOf(chart).size(), before + ChartingState::kMaxCopiedEvents);
}

TEST_F(ChartingStateSectionTabTest, WidgetsEditTheShownSection) {
    auto chart = threeSections();
    auto& sec1 = *sections(chart)[1].asMap();
    sec1.set("changeBPM", false);
    sec1.remove("bpm");
    sections(chart)[0].asMap()->remove("sectionBeats");
    // Reopened on the same song, the editor keeps the tab as it was built.
    ChartingState::lastSong = rt::Value("tutorial");
    auto editor = openEditor(chart);
    EXPECT_EQ(editor->getSectionBeats(), 4) << "a section without a length counts 4 beats";
    EXPECT_EQ(editor->getSectionBeats(rt::Value(40)), 4);
    EXPECT_EQ(editor->stepperSectionBPM->value.get(), 120) << "a fresh tab shows the song tempo";

    ChartingState::curSec = 1;
    editor->updateSectionUI();
    EXPECT_EQ(editor->stepperSectionBPM->value.get(), 0) << "a section without a tempo shows 0";

    toggle(editor->check_changeBPM);
    EXPECT_TRUE(sec1.get("changeBPM").asBool());
    EXPECT_EQ(editor->stepperSectionBPM->value.get(), 0);
    toggle(editor->check_mustHitSection);
    EXPECT_FALSE(sec1.get("mustHitSection").asBool());
    change(editor->stepperSectionBPM, 150);
    EXPECT_EQ(sec1.get("bpm").toFloat(), 150);
    change(editor->stepperBeats, 3);
    EXPECT_EQ(sec1.get("sectionBeats").toFloat(), 3);
    EXPECT_EQ(editor->getSectionBeats(), 3);
}

}  // namespace
