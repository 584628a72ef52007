// The chart editor's Note, Events, Song and Chart tabs: the lists they read from a fixture mods
// folder, the event buttons, the widget-event branches, the confirmations and the saved
// preferences.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/json/Json.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/shell/Paths.h"
#include "source/widgets/Prompt.h"
#include "tests/source/editors/ChartTabsFixture.h"
#include "tests/source/support/LogCapture.h"

namespace {

using editors::ChartingState;
using testsupport::ScratchRunDir;

// Checks the editor's tabs from both ends: a test writes files or preferences, opens an editor
// over a chart, drives the widgets and then reads the chart back. The chart map and its note and
// event arrays are shared by pointer with the editor, so an edit shows up in the test's own handle
// without saving. Mod folder, save data and tempo are static state, so a test must set what it
// depends on before it opens the editor.
class ChartingStateTabsTest : public testsupport::ChartTabsFixture {
protected:
    // The current mod is a static that outlives the test, so it is emptied here; otherwise the
    // next test would still look in ModA's folders.
    void TearDown() override {
        Paths::currentModDirectory = "";
        ChartTabsFixture::TearDown();
    }
    // The labels come back in menu order, so comparing the whole vector checks the order and the
    // numbering as well as the names.
    static std::vector<std::string> labels(const FlxUIDropDownMenuCustom& menu) {
        std::vector<std::string> out;
        for (const auto& b : menu.list) out.push_back(b->getText());
        return out;
    }
    // A row of eventStuff is an array with the name at index 0 and the description at index 1;
    // eventDescription reads the other half of the same row.
    static std::vector<std::string> eventNames(const ChartingState& editor) {
        std::vector<std::string> out;
        for (const rt::Value& row : *editor.eventStuff) out.push_back((*row.asArray())[0].toString());
        return out;
    }
    static std::string eventDescription(const ChartingState& editor, std::size_t row) {
        return (*(*editor.eventStuff)[row].asArray())[1].toString();
    }
    // An absent key and a stored false both give false here. A test that must tell them apart has
    // to check isBool on the stored value first.
    static bool saved(const char* key) {
        const rt::Value v = flixel::FlxG::save->data->get(key);
        return v.isBool() && v.asBool();
    }
};

TEST_F(ChartingStateTabsTest, WithoutModsOnlyTheBuiltInsAreListed) {
    auto editor = openEditor(makeChart({{}}));
    EXPECT_EQ(labels(*editor->noteTypeDropDown),
              (std::vector<std::string>{"", "1. Alt Animation", "2. Hey!", "3. Hurt Note", "4. GF Sing", "5. No Animation"}));
    // The maps use the bare name, without the "3. " that the label carries, and index 0 stands for
    // the blank type.
    EXPECT_EQ(editor->noteTypeMap.at("Hurt Note"), 3);
    EXPECT_EQ(editor->noteTypeIntMap.at(0), "");
    // The event list keeps one blank row even with no mods, and that row's description holds the
    // help text.
    EXPECT_EQ(labels(*editor->eventDropDown), (std::vector<std::string>{""}));
    EXPECT_EQ(eventDescription(*editor, 0), "Add Event By Putting One In mods/events Folder.");
}

// Note types from the scripts and events from the text files of the mods root, the current mod
// and the global mods, the first of a name winning; a lower-case readme.txt is never an event.
TEST_F(ChartingStateTabsTest, NoteTypesAndEventsFromTheMods) {
    // Bomb Note is new and becomes number 6. Hurt Note repeats a built-in and must not get a
    // second number, and the text file is no script.
    for (const char* f : {"Bomb Note.lua", "Hurt Note.lua", "readme.txt"}) ScratchRunDir::write(std::string("mods/custom_notetypes/") + f, "");
    // A folder whose name ends in .lua must not be taken for a script.
    ScratchRunDir::makeFolder("mods/custom_notetypes/Folder.lua");
    // This second Bomb Note is dropped as a duplicate without using up a number, which is why Zap
    // gets 7 and not 8.
    ScratchRunDir::write("mods/ModA/custom_notetypes/Bomb Note.lua", "");
    ScratchRunDir::write("mods/ModA/custom_notetypes/Zap.lua", "");
    ScratchRunDir::write("mods/custom_events/Flash.txt", "from the root");
    ScratchRunDir::write("mods/custom_events/readme.txt", "not an event");
    // The same name as in the root but with another text, so the description tells which of the
    // two files won.
    ScratchRunDir::write("mods/ModA/custom_events/Flash.txt", "from the mod");
    ScratchRunDir::write("mods/ModA/custom_events/README.txt", "upper case counts");
    ScratchRunDir::write("mods/ModA/custom_events/notes.md", "");
    // Has to be set before the editor is opened, because the lists are already filled when
    // openEditor returns.
    Paths::currentModDirectory = "ModA";
    auto chart = makeChart({{}}, 120, 1, {event(0, "Old")});
    auto editor = openEditor(chart);
    EXPECT_EQ(labels(*editor->noteTypeDropDown),
              (std::vector<std::string>{"", "1. Alt Animation", "2. Hey!", "3. Hurt Note", "4. GF Sing", "5. No Animation",
                                        "6. Bomb Note", "7. Zap"}));
    EXPECT_EQ(editor->noteTypeIntMap.at(7), "Zap");
    EXPECT_EQ(eventNames(*editor), (std::vector<std::string>{"", "Flash", "README"}));
    EXPECT_EQ(eventDescription(*editor, 1), "from the root");

    // Choosing an event shows its description and renames the selected event.
    editor->curSelectedNote = eventsOf(chart)[0].asArray();
    // Row 1 is Flash, after the blank row 0.
    editor->eventDropDown->onClickItem(1);
    EXPECT_EQ(editor->descText->text.get(), "from the root");
    // An event entry is [time, [[name, value1, value2], ...]]. Old turns into Flash while the time
    // and the two values stay as they were.
    EXPECT_EQ(rt::json::stringify(rt::Value(editor->curSelectedNote)), R"([0,[["Flash","",""]]])");
}

TEST_F(ChartingStateTabsTest, CharacterAndStageListsFromFilesAndFolders) {
    // With these folders gone, the names can come only from the list files and mod files written
    // below.
    std::filesystem::remove_all("assets/characters");
    std::filesystem::remove_all("assets/stages");
    ScratchRunDir::write("assets/data/characterList.txt", "bf\ngf\ndad\n");
    // bf.json repeats a name from characterList.txt and must not appear twice; the name ending in
    // -dead is left out of the list. That leaves spooky as the one addition.
    for (const char* f : {"bf.json", "spooky.json", "spooky-dead.json"})
        ScratchRunDir::write(std::string("mods/characters/") + f, R"({"healthicon": "spooky"})");
    // The repeated stage collapses into one entry. Names from the list file come first, and limo
    // from the mod folder follows them at index 2.
    ScratchRunDir::write("assets/data/stageList.txt", "stage\nstage\nspooky\n");
    ScratchRunDir::write("mods/stages/limo.json", "{}");
    auto chart = makeChart({{}});
    chart->set("player2", "spooky");
    auto editor = openEditor(chart);
    EXPECT_EQ(editor->characterList, (std::vector<std::string>{"bf", "gf", "dad", "spooky"}));
    EXPECT_EQ(editor->stageList, (std::vector<std::string>{"stage", "spooky", "limo"}));
    EXPECT_EQ(editor->stageDropDown->_selectedLabel.value_or(""), "stage");

    // A choice writes the chart.
    editor->stageDropDown->onClickItem(2);
    EXPECT_EQ(chart->get("stage").toString(), "limo");

    // With the list file and the mod's stage folder both removed, no source is left and the list
    // falls back to the single entry "stage".
    std::filesystem::remove("assets/data/stageList.txt");
    std::filesystem::remove_all("mods/stages");
    auto bare = openEditor(makeChart({{}}));
    EXPECT_EQ(bare->stageList, (std::vector<std::string>{"stage"}));
}

// The icon name comes from the character file: the mods first, then the assets, then the default
// character; a file that does not parse gives the face icon and a log line.
TEST_F(ChartingStateTabsTest, HealthIconFromTheCharacterFile) {
    ScratchRunDir::write("mods/characters/modded.json", R"({"healthicon": "modface"})");
    // The text stops after the colon, so the file is found but cannot be parsed. That is a
    // different case from "nobody", which has no file at all.
    ScratchRunDir::write("mods/characters/broken.json", R"({"healthicon": )");
    auto editor = openEditor(makeChart({{}}));
    // Read from the character file rather than written out here, so the fallback check below holds
    // whatever icon that file names.
    const std::string bfIcon = editor->loadHealthIconFromCharacter("bf");
    testsupport::LogCapture log;
    EXPECT_EQ(editor->loadHealthIconFromCharacter("modded"), "modface");
    EXPECT_EQ(editor->loadHealthIconFromCharacter("nobody"), bfIcon);
    // A missing file falls back to the default character without a face icon line; the line
    // appears once the broken file has been read.
    EXPECT_EQ(log.count("face icon"), 0);
    EXPECT_EQ(editor->loadHealthIconFromCharacter("broken"), "face");
    EXPECT_EQ(log.count("face icon"), 1);
}

// "-" removes the shown event, or the whole entry with its last one; "+" adds an empty event and
// shows the next one.
TEST_F(ChartingStateTabsTest, EventButtons) {
    // shown is the index of the event on display before the click. Removing index 1 of two leaves
    // one event and shows index 0; removing index 0 of three stays at 0; adding to three gives
    // four and moves from 0 to 1.
    struct Case {
        const char* label;
        int events;
        int shown;
        bool add;
        int eventsAfter;  // -1: the entry left the chart
        int shownAfter;
    } cases[] = {{"remove the only event", 1, 0, false, -1, 0},
                 {"remove the second of two", 2, 1, false, 1, 0},
                 {"remove the first of three", 3, 0, false, 2, 0},
                 {"add to the first of three", 3, 0, true, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        rt::Array list;
        for (int i = 0; i < c.events; ++i) list.push_back(rt::Value::array({"E" + std::to_string(i), "", ""}));
        // All the events share one entry at 100 ms, so the buttons change the inner list and not
        // the number of entries, except when the last event goes.
        auto chart = makeChart({{}}, 120, 1, {rt::Value::array({100, rt::Value::array(list)})});
        auto editor = openEditor(chart);
        // The selection must be the chart's own array, not a copy, or the buttons would edit
        // something the chart does not hold.
        editor->curSelectedNote = eventsOf(chart)[0].asArray();
        editor->curEventSelected = c.shown;
        click(*editor, "Events", c.add ? "+" : "-");
        // Removing the last event also clears the selection, so the loop moves on before the lines
        // below dereference it.
        if (c.eventsAfter < 0) {
            EXPECT_TRUE(eventsOf(chart).empty());
            EXPECT_FALSE(editor->curSelectedNote);
            continue;
        }
        // Compares pointers: the entry was edited in place and is still the selected one. ASSERT
        // is needed because the next line dereferences it.
        ASSERT_EQ(editor->curSelectedNote, eventsOf(chart)[0].asArray());
        EXPECT_EQ(static_cast<int>((*editor->curSelectedNote)[1].asArray()->size()), c.eventsAfter);
        EXPECT_EQ(editor->curEventSelected, c.shownAfter);
    }
}

// The text inputs write the selection keystroke by keystroke: values only into an event entry,
// the time into any entry as the number the text starts with.
TEST_F(ChartingStateTabsTest, InputsEditTheSelection) {
    auto chart = makeChart({{{note(100, 2)}}}, 120, 1, {event(300, "E", "a", "b")});
    auto editor = openEditor(chart);
    auto noteEntry = notesOf(chart, 0)[0].asArray();
    auto eventEntry = eventsOf(chart)[0].asArray();

    editor->curSelectedNote = noteEntry;
    // Compares the whole entry as text, so a change to any of its fields would show.
    const std::string before = rt::json::stringify(rt::Value(noteEntry));
    type(editor->value1InputText, "ignored");
    EXPECT_EQ(rt::json::stringify(rt::Value(noteEntry)), before) << "values go only into events";
    // Leading blanks are skipped, and the sign and exponent are read: "  -2e2ms" gives -2 * 100 =
    // -200 and the trailing letters are ignored. Text that starts with no number, or is empty,
    // gives 0.
    struct Case {
        const char* text;
        double time;
    } times[] = {{"1500.5", 1500.5}, {"  -2e2ms", -200}, {"letters", 0}, {"", 0}};
    for (const Case& c : times) {
        type(editor->strumTimeInputText, c.text);
        EXPECT_EQ((*noteEntry)[0].toFloat(), c.time) << c.text;
    }
    // Typing took the time through 1500.5 and -200, yet the very same array is still the first
    // note of section 0: a typed time does not move the note to another section.
    EXPECT_EQ(notesOf(chart, 0)[0].asArray(), noteEntry) << "the note stays in its section";

    editor->curSelectedNote = eventEntry;
    type(editor->value1InputText, "x");
    type(editor->value2InputText, "y");
    // The values a and b are replaced and the name E is left alone.
    EXPECT_EQ(rt::json::stringify((*eventEntry)[1]), R"([["E","x","y"]])");

    // The splash skin follows its input at once; the note skin waits for "Change Notes".
    type(editor->noteSplashesInputText, "splashy");
    EXPECT_EQ(chart->get("splashSkin").toString(), "splashy");
    type(editor->noteSkinInputText, "pixel");
    // Passes both when the key is absent and when it holds another skin; isString comes first so
    // that asString is called on a string only.
    EXPECT_FALSE(chart->get("arrowSkin").isString() && chart->get("arrowSkin").asString() == "pixel");
    click(*editor, "Song", "Change Notes");
    EXPECT_EQ(chart->get("arrowSkin").toString(), "pixel");
}

TEST_F(ChartingStateTabsTest, NoteTypeChoiceSetsTheCurrentTypeAndTheSelectedNote) {
    auto chart = makeChart({{{note(100, 2)}}});
    auto editor = openEditor(chart);
    // Cleared explicitly so that the first choice has nothing to write to, whatever opening the
    // editor selected.
    editor->curSelectedNote = nullptr;
    const std::string before = rt::json::stringify(notesOf(chart, 0)[0]);
    editor->noteTypeDropDown->onClickItem(3);
    EXPECT_EQ(editor->currentType, 3);
    EXPECT_EQ(rt::json::stringify(notesOf(chart, 0)[0]), before) << "no entry changes without a selection";
    editor->curSelectedNote = notesOf(chart, 0)[0].asArray();
    // Choosing the item that is already current still writes to the selected note. The note stores
    // the type's name, not its index 3.
    editor->noteTypeDropDown->onClickItem(3);
    EXPECT_EQ(rt::json::stringify(notesOf(chart, 0)[0]), R"([100,2,0,"Hurt Note"])");
}

// The destructive buttons ask first unless warnings are ignored; cancelling changes nothing.
TEST_F(ChartingStateTabsTest, ClearNotesAsksFirst) {
    // The notes go when warnings are ignored or the prompt is accepted; accept has no effect in
    // the first case because no prompt is opened.
    struct Case {
        bool ignoreWarnings;
        bool accept;
        bool cleared;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ignore " << c.ignoreWarnings << ", accept " << c.accept);
        auto chart = makeChart({{{note(0, 0)}}});
        auto editor = openEditor(chart);
        // Set after opening, since opening the editor loads this flag from the save and would
        // overwrite it.
        editor->ignoreWarnings = c.ignoreWarnings;
        click(*editor, "Song", "Clear notes");
        // Flixel swaps a requested substate in during an update, so a frame has to pass before the
        // prompt can be found.
        step();
        if (!c.ignoreWarnings) {
            // The cast gives null when there is no substate or it is of another type, and the
            // ASSERT stops the test before the prompt is used.
            auto prompt = std::dynamic_pointer_cast<Prompt>(editor->subState);
            ASSERT_TRUE(prompt);
            EXPECT_EQ(prompt->theText, "This action will clear current progress.\n\nProceed?");
            EXPECT_EQ(notesOf(chart, 0).size(), 1u) << "nothing before the answer";
            (c.accept ? prompt->buttonAccept : prompt->buttonNo)->onUp->fire();
            step();
        }
        EXPECT_EQ(notesOf(chart, 0).empty(), c.cleared);
    }
}

TEST_F(ChartingStateTabsTest, SongFieldsFromTheWidgets) {
    auto chart = makeChart({{}}, 150, 2.5);
    // Set before opening so that the box starts checked and one toggle turns it off.
    chart->set("needsVoices", true);
    auto editor = openEditor(chart);
    toggle(widget<flixel::FlxUICheckBox>(*editor, "Song", "Has voice track"));
    EXPECT_FALSE(chart->get("needsVoices").asBool());

    auto tab = editor->UI_box->getGroup("Song");
    std::shared_ptr<flixel::FlxUINumericStepper> speed, bpm;
    // The steppers are told apart by name: song_speed is the speed and any other stepper counts as
    // the tempo. Another stepper on this tab would need its own branch here.
    for (const auto& m : tab->members)
        if (auto s = std::dynamic_pointer_cast<flixel::FlxUINumericStepper>(m)) (s->name == "song_speed" ? speed : bpm) = s;
    ASSERT_TRUE(speed && bpm);
    // The widgets start from the chart's own values, here 2.5 and 150.
    EXPECT_EQ(speed->value.get(), 2.5);
    EXPECT_EQ(bpm->value.get(), 150);
    change(speed, 3.2);
    EXPECT_DOUBLE_EQ(chart->get("speed").toFloat(), 3.2);
    change(bpm, 90);
    // A tempo change reaches both the editor's own tempBpm and the Conductor's static bpm.
    EXPECT_EQ(editor->tempBpm, 90);
    EXPECT_EQ(Conductor::bpm, 90);
}

// The Chart tab writes false under every absent key, shows the saved switches, and writes back
// only the three it offers; the mutes ignore the volume steppers.
TEST_F(ChartingStateTabsTest, ChartTabPreferencesAndVolumes) {
    // One switch is saved as on before opening, to show that filling in absent keys does not
    // overwrite a present one. It is therefore missing from the list below.
    flixel::FlxG::save->data->set("chart_metronome", true);
    auto editor = openEditor(makeChart({{}}));
    for (const char* key : {"chart_waveformInst", "chart_waveformVoices", "mouseScrollingQuant", "chart_vortex", "ignoreWarnings",
                            "chart_playSoundBf", "chart_playSoundDad", "chart_noAutoScroll"}) {
        // Proves that false was really written, as saved() would also give false for an absent
        // key.
        ASSERT_TRUE(flixel::FlxG::save->data->get(key).isBool()) << key;
        EXPECT_FALSE(saved(key)) << key;
    }
    EXPECT_TRUE(editor->metronome->checked.get());
    EXPECT_FALSE(editor->playSoundBf->checked.get());

    toggle(editor->check_warnings);
    EXPECT_TRUE(saved("ignoreWarnings"));
    EXPECT_TRUE(editor->ignoreWarnings);
    toggle(editor->playSoundDad);
    EXPECT_TRUE(saved("chart_playSoundDad"));

    auto& music = flixel::FlxG::sound->music;
    // The volume goes 0 when muted, 0.4 when the stepper moves with the box still checked, then 1
    // when unchecked. Box and stepper both set the volume directly, and the last one used wins.
    toggle(editor->check_mute_inst);
    EXPECT_EQ(music->getVolume(), 0);
    change(editor->instVolume, 0.4);
    EXPECT_DOUBLE_EQ(music->getVolume(), 0.4) << "the stepper plays on while muted";
    toggle(editor->check_mute_inst);
    EXPECT_EQ(music->getVolume(), 1) << "unmuting ignores the stepper";
    change(editor->voicesVolume, 0.3);
    EXPECT_DOUBLE_EQ(editor->vocals->getVolume(), 0.3);
    toggle(widget<flixel::FlxUICheckBox>(*editor, "Chart", "Mute Vocals (in editor)"));
    EXPECT_EQ(editor->vocals->getVolume(), 0);
}

}  // namespace
