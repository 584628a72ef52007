// The chart editor on charts whose entries are not the shapes the editor writes: it opens them,
// draws them, runs its operations over them and saves them without crashing.
#include <gtest/gtest.h>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "runtime/json/Json.h"
#include "tests/source/editors/ChartEditorFixture.h"

namespace {

using namespace testsupport::chartkey;

// Feeds the editor charts that are valid JSON but hold wrong types, missing fields and extreme
// numbers, then drives it through section operations, keys, clicks, saving and clearing. Getting
// through the whole sequence is the main check, followed by one on the notes list. A scripted
// dialog backend is installed for each test and removed afterwards, so saves never wait for a
// person.
class ChartingStateOddChartTest : public testsupport::ChartEditorFixture {
protected:
    void SetUp() override {
        ChartEditorFixture::SetUp();
        dialog_ = std::make_shared<dialogs::ScriptedFileDialog>();
        dialogs::FileDialogs::setBackend(dialog_);  // an empty queue cancels every save
    }
    void TearDown() override {
        // The shared backend is reset before the base fixture is torn down, the reverse of SetUp,
        // so no later test inherits this dialog.
        dialogs::FileDialogs::setBackend(nullptr);
        ChartEditorFixture::TearDown();
    }
    std::shared_ptr<dialogs::ScriptedFileDialog> dialog_;
};

TEST_F(ChartingStateOddChartTest, OddEntriesAreDrawnEditedAndSavedWithoutACrash) {
    // The first chart mixes malformed sections, notes and events; the others take one theme each:
    // zero beats, negative beats and tempo, wrong top-level types with no sections, and a huge
    // length. At 160 pixels a beat, 1e9 beats would ask for a grid of 1.6e11 pixels.
    const char* charts[] = {
        R"({"song": "tutorial", "bpm": 120, "speed": 1, "notes": ["x", 5, null, {"sectionNotes": "str"},
            {"sectionNotes": [[], [100], ["a", "b", "c"], [200, 9, -5], [300, -3, 0], [400, 1.5, 0, 7], null, "note",
             [500, 2, 100, {}], [600, 3, "long"], [700, "2", 0], [1e300, 1, 1e300]],
             "sectionBeats": "four", "bpm": "x", "changeBPM": "yes", "mustHitSection": 1}],
            "events": [[], [0], [100, "notalist"], [200, [[]]], [300, [["Name"]]], "str", [400, [["A", 1, 2], 5]], [null, []]]})",
        R"({"song": "tutorial", "bpm": 120, "notes": [{"sectionNotes": [[0, 1, 0]], "sectionBeats": 0}], "events": []})",
        R"({"song": "tutorial", "bpm": 90, "notes": [{"sectionNotes": [[0, 1, 0]], "sectionBeats": -4, "changeBPM": true, "bpm": -1}], "events": 7})",
        R"({"song": 5, "bpm": 100, "notes": [], "events": null, "player1": 3, "player2": null, "stage": [], "speed": "x"})",
        R"({"song": "tutorial", "bpm": 120, "notes": [{"sectionNotes": [[0, 1, 0]], "sectionBeats": 1e9}], "events": []})",
    };
    for (const char* text : charts) {
        SCOPED_TRACE(text);
        auto parsed = rt::json::parse(text);
        // The texts must parse, so that a failure further down comes from the chart's shape and
        // not from its syntax.
        ASSERT_TRUE(parsed.ok());
        auto editor = open(parsed.value().asMap());
        step(3);
        editor->playSoundBf->checked = true;
        editor->playSoundDad->checked = true;
        editor->metronome->checked = true;
        // Three indexes are tried whatever the chart holds: in the first they meet "x", 5 and
        // null, and in the others they run past the end of the list.
        for (int s = 0; s < 3; ++s) {
            editor->changeSection(s);
            editor->copySection();
            editor->pasteSection();
            editor->swapSection();
            editor->duetNotes();
            editor->copyLastSection();
            step();
        }
        press({D});
        press({A});
        press({SPACE});
        step(5);
        press({SPACE});
        clickAt(60, 60);
        clickAt(10, 10);
        clickAt(60, 60, {CONTROL});
        press({E});
        press({Q});
        press({SHIFT, DOWN});
        press({UP});
        // Saving comes before clearEvents and clearSong, so the writers still meet the odd entries
        // outside the cleared section.
        editor->clearSection();
        editor->saveLevel();
        editor->saveEvents();
        editor->autosaveSong();
        editor->clearEvents();
        editor->clearSong();
        // Two more frames make the editor update with the emptied chart before its notes are
        // checked.
        step(2);
        EXPECT_TRUE(editor->_song->get("notes").isArray()) << "the chart is still one the editor can show";
    }
}

}  // namespace
