// The chart editor's grid: geometry and zoom, note sprites, sustain bars, labels, events, the
// next section's preview and the grid lines.
#include <gtest/gtest.h>

#include "platform/flixel/text/FlxText.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/editors/AttachedFlxText.h"
#include "tests/source/editors/ChartEditorFixture.h"

namespace {

using testsupport::ChartEditorFixture;

// Opens small charts in the editor, changes the zoom, music length or drawing flags, and checks
// the positions, sizes and texts of what was drawn. The expected numbers share one scale: a cell
// is 40 pixels, a step is one cell at zoom index 2, and a four-beat section is 16 steps, so 640
// pixels. Tests that set a field such as curZoom or vortex then call the matching rebuild method
// before looking at sprites. Sprites are found by time and lane, and labels through the note they
// track.
class ChartingStateGridTest : public ChartEditorFixture {
protected:
    // A tutorial chart at 120 bpm (125 ms steps, 2000 ms sections) of [count] sections.
    rt::MapRef chart(int count = 3) { return emptyChart(count, 120); }
    // Matches on the sprite's noteData, not the number stored in the chart: a stored 5 is looked
    // up as lane 1, and an event as -1. The first match wins.
    static std::shared_ptr<Note> noteAt(const std::shared_ptr<flixel::FlxTypedGroup<Note>>& group, double time, int data) {
        for (const auto& n : group->members)
            if (n && n->strumTime == time && n->noteData == data) return n;
        return nullptr;
    }
    // The label attached to [note], if any.
    static std::shared_ptr<editors::AttachedFlxText> labelOf(const std::shared_ptr<Editor>& editor,
                                                             const std::shared_ptr<Note>& note) {
        // The group is searched by cast because only an AttachedFlxText has a sprTracker; the
        // match is by pointer, so [note] must be the very sprite on the grid.
        for (const auto& t : editor->curRenderedNoteType->members)
            if (auto label = std::dynamic_pointer_cast<editors::AttachedFlxText>(t); label && label->sprTracker == note)
                return label;
        return nullptr;
    }
};

TEST_F(ChartingStateGridTest, GeometryFollowsTheZoom) {
    struct Case {
        int zoomIndex;
        double gridHeight, noteY;
    } cases[] = {{0, 160, 20}, {1, 320, 40}, {2, 640, 80}, {3, 1280, 160}, {10, 15360, 1920}};
    auto c = chart();
    notesOf(c, 0).push_back(rt::Value::array({250.0, 5, 0}));
    auto editor = open(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zoomIndex);
        editor->curZoom = k.zoomIndex;
        editor->updateZoom();
        // Nine columns of 40 pixels: one for events, then four lanes for each side. Zoom stretches
        // only the height.
        EXPECT_DOUBLE_EQ(editor->gridBG->width, 360);
        EXPECT_DOUBLE_EQ(editor->gridBG->height, k.gridHeight);
        auto note = noteAt(editor->curRenderedNotes, 250, 1);
        ASSERT_TRUE(note);
        // Stored data 5 sits in column 5 + 1 = 6, after the event column, so x is 6 * 40 = 240,
        // while the sprite's own lane is 5 - 4 = 1.
        EXPECT_DOUBLE_EQ(note->x, 240);
        EXPECT_DOUBLE_EQ(note->y, k.noteY);
        // The model and its inverse agree on the same time.
        EXPECT_NEAR(editor->getStrumTime(editor->getYfromStrum(250)), 250, 1e-9);
    }
}

TEST_F(ChartingStateGridTest, SustainBarsStartAtTheNoteCentreWithAMinimumHeight) {
    struct Case {
        int zoomIndex;
        double sustain;
        double height;  // 0: no bar
    } cases[] = {{2, 125, 60}, {2, 1, 40}, {2, 0, 0}, {0, 1, 25}, {3, 250, 220}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << k.zoomIndex << " sustain " << k.sustain);
        auto c = chart();
        notesOf(c, 0).push_back(rt::Value::array({0.0, 2, k.sustain}));
        auto editor = open(c);
        editor->curZoom = k.zoomIndex;
        editor->updateZoom();
        // A note with no sustain must add no bar at all; the minimum height applies only once the
        // sustain is above zero.
        if (k.height == 0) {
            EXPECT_EQ(editor->curRenderedSustains->length(), 0);
            continue;
        }
        ASSERT_EQ(editor->curRenderedSustains->length(), 1);
        const auto& bar = editor->curRenderedSustains->members[0];
        EXPECT_DOUBLE_EQ(bar->height, k.height);
        // Data 2 is column 3, so the cell starts at 120; adding 20 reaches its centre and 4 is
        // taken off to centre the thin bar.
        EXPECT_DOUBLE_EQ(bar->x, 120 + 20 - 4);
        EXPECT_DOUBLE_EQ(bar->y, 20);
    }
}

TEST_F(ChartingStateGridTest, ThePreviewKeepsEachSideUnderItsIcon) {
    auto c = chart();
    // Only section 1 is changed, so the preview must swap its halves: data 1 moves to column 1 + 4
    // + 1 = 6, and data 6 to column 6 - 4 + 1 = 3.
    sections(c)[1].asMap()->set("mustHitSection", false);
    notesOf(c, 1).push_back(rt::Value::array({2000.0, 1, 0}));
    notesOf(c, 1).push_back(rt::Value::array({2250.0, 6, 0}));
    auto editor = open(c);
    ASSERT_EQ(editor->nextRenderedNotes->length(), 2);
    EXPECT_DOUBLE_EQ(noteAt(editor->nextRenderedNotes, 2000, 1)->x, 6 * 40);
    EXPECT_DOUBLE_EQ(noteAt(editor->nextRenderedNotes, 2250, 2)->x, 3 * 40);
    EXPECT_DOUBLE_EQ(noteAt(editor->nextRenderedNotes, 2000, 1)->alpha, 0.6);
    // The preview begins where the shown section's 640 pixels end, so a note at the very start of
    // section 1 lands exactly there.
    EXPECT_DOUBLE_EQ(noteAt(editor->nextRenderedNotes, 2000, 1)->y, 640);
}

TEST_F(ChartingStateGridTest, TheNextGridIsBuiltOnlyWhenItStartsWithinTheMusic) {
    struct Case {
        int musicMs;
        int layerMembers;
        double lineHeight, lastNext;
    } cases[] = {{1500, 4, 640, 0}, {10000, 5, 1280, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.musicMs);
        auto editor = open(chart());
        useMusic(editor, k.musicMs);
        EXPECT_EQ(editor->gridLayer->length(), k.layerMembers);
        EXPECT_DOUBLE_EQ(editor->gridLayer->members.back()->height, k.lineHeight);
        EXPECT_DOUBLE_EQ(editor->lastSecBeatsNext, k.lastNext);
        EXPECT_DOUBLE_EQ(editor->lastSecBeats, 4);
    }
}

TEST_F(ChartingStateGridTest, TheLargestZoomsDrawTheWholeGridAndKeepTheSection) {
    // 15,360 pixels a section at zoom 24: more than one bitmap may hold, so the grid comes in
    // strips under one hit box and the strum line stays on its section.
    auto editor = open(chart(4));
    editor->changeSection(1);
    editor->curZoom = 10;
    editor->updateZoom();
    // Several frames run so that a strum line placed outside its section would have time to move
    // curSec away from 1.
    step(5);
    EXPECT_EQ(Editor::curSec, 1);
    EXPECT_DOUBLE_EQ(editor->gridBG->height, 15360);
    EXPECT_DOUBLE_EQ(editor->nextGridBG->y, 15360);
    double covered = 0;
    for (const auto& s : editor->gridLayer->members)
        if (s->width == 360 && s->height > 1 && s->alpha == 1 && s->y >= 0 && s->y < 15360) covered += s->frameHeight;
    EXPECT_DOUBLE_EQ(covered, 15360);
    EXPECT_DOUBLE_EQ(editor->gridLayer->members.back()->height, 30720);
}

TEST_F(ChartingStateGridTest, VortexModeAddsThreeBeatLines) {
    auto editor = open(chart());
    // The count is taken before the flag is set, as the baseline for the three added sprites.
    const int plain = editor->gridLayer->length();
    Editor::vortex = true;
    editor->reloadGridLayer();
    ASSERT_EQ(editor->gridLayer->length(), plain + 3);
    std::vector<double> ys;
    for (const auto& s : editor->gridLayer->members)
        if (s->height == 1 && s->width == 360) ys.push_back(s->y);
    // A beat is four steps, 160 pixels. Lines mark the beats inside the section, so there is none
    // at 0 or at 640.
    EXPECT_EQ(ys, (std::vector<double>{160, 320, 480}));
}

TEST_F(ChartingStateGridTest, EventsBelongToTheSectionTheyStartInAndAreLabelled) {
    auto c = chart();
    auto& events = eventsOf(c);
    events.push_back(rt::Value::array({1500.0, rt::Value::array({rt::Value::array({"Hey!", "BF", "0.6"})})}));
    events.push_back(rt::Value::array(
        {1999.0, rt::Value::array({rt::Value::array({"A", "", ""}), rt::Value::array({"B", "", ""}),
                                   rt::Value::array({"C", "", ""})})}));
    events.push_back(rt::Value::array({2000.0, rt::Value::array({rt::Value::array({"Next", "", ""})})}));
    auto editor = open(c);
    auto single = noteAt(editor->curRenderedNotes, 1500, -1);
    auto triple = noteAt(editor->curRenderedNotes, 1999, -1);
    ASSERT_TRUE(single && triple);
    // A section includes its start but not its end: 1999 belongs to section 0, while 2000 belongs
    // to section 1 and appears only in the preview.
    EXPECT_FALSE(noteAt(editor->curRenderedNotes, 2000, -1));
    EXPECT_TRUE(noteAt(editor->nextRenderedNotes, 2000, -1));
    EXPECT_DOUBLE_EQ(single->x, 0);

    auto one = labelOf(editor, single), three = labelOf(editor, triple);
    ASSERT_TRUE(one && three);
    EXPECT_EQ(one->text.get(), "Event: Hey! (1500 ms)\nValue 1: BF\nValue 2: 0.6");
    EXPECT_EQ(three->text.get(), "3 Events:\nA, B, C");
    EXPECT_DOUBLE_EQ(one->xAdd, -410);
    EXPECT_DOUBLE_EQ(one->yAdd, 0);
    // A single event's label has four details on three lines, while several events share a
    // two-line list of names, which is set 8 pixels lower.
    EXPECT_DOUBLE_EQ(three->yAdd, 8);
}

TEST_F(ChartingStateGridTest, TypedNotesShowTheirTypeNumberAndOldNumbersBecomeNames) {
    auto c = chart();
    // A reference to the chart's own list, so the entries the editor rewrites while drawing can be
    // checked at the end.
    auto& notes = notesOf(c, 0);
    notes.push_back(rt::Value::array({0.0, 0, 0, "Hurt Note"}));
    notes.push_back(rt::Value::array({125.0, 1, 0, "Mystery"}));
    notes.push_back(rt::Value::array({250.0, 2, 0, ""}));
    notes.push_back(rt::Value::array({375.0, 3, 0, 2}));
    notes.push_back(rt::Value::array({500.0, 0, 0, 99}));
    PlayState::SONG = c;
    auto editor = std::make_shared<Editor>();
    // Both maps are filled before the editor is shown, since drawing uses them to turn names into
    // numbers and old numbers into names. "Mystery" is in neither and gets "?"; 99 has no name, so
    // its type is dropped.
    editor->noteTypeMap = {{"", 0}, {"Hey!", 2}, {"Hurt Note", 3}};
    editor->noteTypeIntMap = {{0, ""}, {2, "Hey!"}, {3, "Hurt Note"}};
    showAtOnce(editor);
    EXPECT_EQ(labelOf(editor, noteAt(editor->curRenderedNotes, 0, 0))->text.get(), "3");
    EXPECT_EQ(labelOf(editor, noteAt(editor->curRenderedNotes, 125, 1))->text.get(), "?");
    EXPECT_FALSE(labelOf(editor, noteAt(editor->curRenderedNotes, 250, 2)));
    EXPECT_EQ(labelOf(editor, noteAt(editor->curRenderedNotes, 375, 3))->text.get(), "2");
    // The empty type is dropped from its entry; an old number becomes its name, or nothing.
    EXPECT_EQ(notes[2].asArray()->size(), 3u);
    EXPECT_EQ((*notes[3].asArray())[3], rt::Value("Hey!"));
    EXPECT_EQ(notes[4].asArray()->size(), 3u);
}

TEST_F(ChartingStateGridTest, TheZoomTextNamesTheFactor) {
    auto editor = open(chart());
    editor->zoomTxt = std::make_shared<flixel::FlxText>();
    struct Case {
        int index;
        const char* text;
    } cases[] = {{2, "Zoom: 1 / 1"}, {1, "Zoom: 2 / 1"}, {0, "Zoom: 4 / 1"}, {10, "Zoom: 1 / 24"}};
    for (const Case& k : cases) {
        editor->curZoom = k.index;
        editor->updateZoom();
        EXPECT_EQ(editor->zoomTxt->text.get(), k.text);
    }
}

TEST_F(ChartingStateGridTest, ABackgroundCharacterSectionShowsGfOnTheLeft) {
    auto c = chart();
    sections(c)[0].asMap()->set("gfSection", true);
    // With mustHitSection off, the left icon stands for the side that gfSection hands to gf.
    sections(c)[0].asMap()->set("mustHitSection", false);
    auto editor = open(c);
    EXPECT_EQ(editor->leftIcon->getCharacter(), "gf");
}

}  // namespace
