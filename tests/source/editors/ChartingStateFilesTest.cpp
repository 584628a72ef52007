// The chart editor's files: saving the chart and its events through the dialog's test backend,
// the autosave in the save slot, reloading the chart and the autosave, and the song's tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "source/shell/CoolUtil.h"
#include "source/widgets/Prompt.h"
#include "tests/source/editors/ChartTabsFixture.h"
#include "tests/source/support/LogCapture.h"

namespace {

using editors::ChartingState;
using testsupport::ScratchRunDir;

class ChartingStateFilesTest : public testsupport::ChartTabsFixture {
protected:
    static std::string out(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
    // Lets the dialog's answer arrive.
    void answer() { step(); }
    static std::string fileText(const std::string& path) {
        auto text = rt::fs::readText(path);
        return text.ok() ? text.value() : std::string("<missing>");
    }
    // A chart record file for mods/data/<folder>/<file>.json naming itself as its song.
    static void writeChart(const std::string& folder, const std::string& file, const std::string& song) {
        ScratchRunDir::write("mods/data/" + folder + "/" + file + ".json",
                             R"({"song": {"song": ")" + song + R"(", "bpm": 100, "speed": 1, "needsVoices": false,
                                 "notes": [{"sectionNotes": [], "sectionBeats": 4, "mustHitSection": true}],
                                 "events": [], "player1": "bf", "player2": "dad", "gfVersion": "gf", "stage": "stage"}})");
    }
};

// The chart goes out whole (unknown keys too), tab-indented, with its events sorted in the file
// and in memory, under the song's folder name; each dialog outcome lets the dialog go, and only
// a failure says so.
TEST_F(ChartingStateFilesTest, SaveLevelThroughTheDialog) {
    struct Case {
        const char* song;
        const char* suggested;
        enum { Choose, Cancel, Fail } answer;
    } cases[] = {{"Dad Battle", "dad-battle.json", Case::Choose},
                 {"Tutorial?", "tutorial.json", Case::Cancel},
                 {"Fresh!", "fresh.json", Case::Fail}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.song);
        auto chart = makeChart({{{note(0, 1)}}}, 120, 1, {event(900, "Late"), event(100, "Early")});
        chart->set("song", c.song);
        chart->set("customKey", "kept");
        auto editor = openEditor(chart);
        testsupport::LogCapture log;
        const std::string path = out(std::string(c.suggested) + ".saved");
        switch (c.answer) {
            case Case::Choose: dialog_->choose(path); break;
            case Case::Cancel: dialog_->cancel(); break;
            case Case::Fail: dialog_->fail("disk on fire"); break;
        }
        click(*editor, "Song", "Save");
        ASSERT_TRUE(editor->_file);
        answer();
        EXPECT_FALSE(editor->_file) << "every outcome lets the dialog go";
        EXPECT_EQ(dialog_->requests().back().suggestedName, c.suggested);
        EXPECT_EQ(rt::json::stringify(eventsOf(chart)[0]), R"([100,[["Early","",""]]])") << "sorted in memory";

        const bool failed = c.answer == Case::Fail;
        EXPECT_EQ(log.count("disk on fire") > 0, failed);
        EXPECT_EQ(editor->fileMessageTxt && editor->fileMessageTxt->visible, failed) << "cancel stays silent";
        if (c.answer != Case::Choose) {
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        const std::string text = fileText(path);
        EXPECT_EQ(text.rfind("{\n\t\"song\": {\n\t\t\"song\": \"Dad Battle\",", 0), 0u) << text;
        auto parsed = rt::json::parse(text);
        ASSERT_TRUE(parsed.ok());
        const auto song = parsed.value().asMap()->get("song").asMap();
        EXPECT_EQ(song->get("customKey").toString(), "kept");
        EXPECT_EQ(rt::json::stringify(song->get("events")), R"([[100,[["Early","",""]]],[900,[["Late","",""]]]])");
    }
}

// A second save while the first dialog is still open: the first one's failure is still told,
// and the second one's answer is the one that ends the save.
TEST_F(ChartingStateFilesTest, ASecondSaveReplacesTheFirstDialog) {
    auto editor = openEditor(makeChart({{{note(0, 1)}}}));
    const std::string path = out("second.json");
    dialog_->fail("first dialog closed");
    dialog_->choose(path);
    testsupport::LogCapture log;
    click(*editor, "Song", "Save");
    click(*editor, "Song", "Save");
    answer();
    EXPECT_FALSE(editor->_file);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_GE(log.count("first dialog closed"), 1);
    ASSERT_TRUE(editor->fileMessageTxt);
    EXPECT_NE(editor->fileMessageTxt->text.get().find("first dialog closed"), std::string::npos);
}

TEST_F(ChartingStateFilesTest, SaveEventsOffersOnlyTheEvents) {
    struct Case {
        rt::Array events;
        const char* text;
    } cases[] = {
        {{}, "{\n\t\"song\": {\n\t\t\"events\": []\n\t}\n}"},
        {{event(50, "One", "a")},
         "{\n\t\"song\": {\n\t\t\"events\": [\n\t\t\t[\n\t\t\t\t50,\n\t\t\t\t[\n\t\t\t\t\t[\n\t\t\t\t\t\t\"One\",\n"
         "\t\t\t\t\t\t\"a\",\n\t\t\t\t\t\t\"\"\n\t\t\t\t\t]\n\t\t\t\t]\n\t\t\t]\n\t\t]\n\t}\n}"},
    };
    for (const Case& c : cases) {
        auto chart = makeChart({{}}, 120, 1, c.events);
        auto editor = openEditor(chart);
        const std::string path = out("events.json");
        dialog_->choose(path);
        click(*editor, "Song", "Save Events");
        answer();
        EXPECT_EQ(dialog_->requests().back().suggestedName, "events.json");
        EXPECT_EQ(fileText(path), c.text);
    }
}

// The autosave is the compact chart text in the slot, on disk at once, and loading it restarts
// the editor on that chart even after another song was opened.
TEST_F(ChartingStateFilesTest, AutosaveAndLoadAutosave) {
    auto chart = makeChart({{{note(125.5, 3, 250, "Hurt Note")}}}, 120);
    auto editor = openEditor(chart);
    editor->autosaveSong();
    const std::string text = flixel::FlxG::save->data->get("autosave").toString();
    EXPECT_EQ(text.rfind(R"({"song":{"song":"tutorial","bpm":120,)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("sectionNotes":[[125.5,3,250,"Hurt Note"]])"), std::string::npos) << text;
    bindMainSave();
    EXPECT_EQ(flixel::FlxG::save->data->get("autosave").toString(), text) << "flushed";

    auto other = openEditor(makeChart({{}}, 90));
    click(*other, "Song", "Load Autosave");
    framesUntil([&] { return flixel::FlxG::state() != other; });
    auto restarted = std::dynamic_pointer_cast<ChartingState>(flixel::FlxG::state());
    ASSERT_TRUE(restarted);
    ASSERT_NE(restarted, other);
    EXPECT_EQ(PlayState::SONG->get("bpm").toFloat(), 120);
    EXPECT_EQ(rt::json::stringify(notesOf(PlayState::SONG, 0)[0]), R"([125.5,3,250,"Hurt Note"])");
}

TEST_F(ChartingStateFilesTest, LoadAutosaveWithoutOneOnlySaysSo) {
    flixel::FlxG::save->data->remove("autosave");
    auto chart = makeChart({{{note(0, 0)}}});
    auto editor = openEditor(chart);
    testsupport::LogCapture log;
    click(*editor, "Song", "Load Autosave");
    step(3);
    EXPECT_EQ(flixel::FlxG::state(), editor);
    EXPECT_EQ(PlayState::SONG, chart);
    EXPECT_EQ(log.count("no autosave"), 1);
    ASSERT_TRUE(editor->fileMessageTxt);
    EXPECT_TRUE(editor->fileMessageTxt->visible);
}

// Reload JSON reads the chart of the current difficulty: the default one has no suffix, any
// other (including a lower-case "normal") adds its name.
TEST_F(ChartingStateFilesTest, ReloadJsonPicksTheDifficultysFile) {
    writeChart("tune", "tune", "plain");
    writeChart("tune", "tune-hard", "hard one");
    writeChart("tune", "tune-normal", "lower normal");
    struct Case {
        std::vector<const char*> difficulties;
        int index;
        const char* loaded;
    } cases[] = {{{"Easy", "Normal", "Hard"}, 2, "hard one"},
                 {{"Easy", "Normal", "Hard"}, 1, "plain"},
                 {{"easy", "normal", "hard"}, 1, "lower normal"},
                 {{"Easy", "Normal", "Hard"}, 7, "plain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        CoolUtil::difficulties = std::make_shared<rt::Array>();
        for (const char* d : c.difficulties) CoolUtil::difficulties->push_back(d);
        PlayState::storyDifficulty = c.index;
        auto chart = makeChart({{}});
        chart->set("song", "Tune");
        auto editor = openEditor(chart);
        editor->ignoreWarnings = true;
        click(*editor, "Song", "Reload JSON");
        framesUntil([&] { return flixel::FlxG::state() != editor; });
        EXPECT_EQ(PlayState::SONG->get("song").toString(), c.loaded);
        EXPECT_TRUE(std::dynamic_pointer_cast<ChartingState>(flixel::FlxG::state()));
    }
}

// A chart that is missing, does not parse or cannot be opened (no usable tempo, no section
// list) is reported; the editor and its unsaved chart stay.
TEST_F(ChartingStateFilesTest, ReloadJsonOfABrokenChartKeepsTheEditor) {
    ScratchRunDir::write("mods/data/broken/broken.json", R"({"song": {"song": "broken", "notes": [)");
    ScratchRunDir::write("mods/data/tempoless/tempoless.json",
                         R"({"song": {"song": "tempoless", "bpm": 0, "notes": [], "events": []}})");
    ScratchRunDir::write("mods/data/noteless/noteless.json",
                         R"({"song": {"song": "noteless", "bpm": 120, "events": []}})");
    for (const char* song : {"broken", "absent", "tempoless", "noteless"}) {
        SCOPED_TRACE(song);
        auto chart = makeChart({{{note(0, 0)}}});
        chart->set("song", song);
        auto editor = openEditor(chart);
        notesOf(chart, 0).push_back(rt::Value::array(note(500, 1)));  // an unsaved edit
        testsupport::LogCapture log;
        click(*editor, "Song", "Reload JSON");
        // Through the prompt: its accept button.
        step();
        auto prompt = std::dynamic_pointer_cast<Prompt>(editor->subState);
        ASSERT_TRUE(prompt);
        prompt->buttonAccept->onUp->fire();
        step(3);
        EXPECT_EQ(flixel::FlxG::state(), editor);
        EXPECT_EQ(PlayState::SONG, chart);
        EXPECT_EQ(notesOf(chart, 0).size(), 2u);
        EXPECT_GE(log.count("Could not reload the chart"), 1);
        ASSERT_TRUE(editor->fileMessageTxt);
        EXPECT_TRUE(editor->fileMessageTxt->visible);
    }
}

// Clear notes keeps every section and the events; Clear events keeps the notes; a selection
// they removed is dropped.
TEST_F(ChartingStateFilesTest, ClearNotesAndEvents) {
    auto chart = makeChart({{{note(0, 0)}}, {{note(2000, 1)}}, {{note(4000, 2)}}}, 120, 1, {event(10, "E")});
    sections(chart)[1].asMap()->set("sectionBeats", 2);
    auto editor = openEditor(chart);
    editor->curSelectedNote = notesOf(chart, 1)[0].asArray();
    editor->clearSong();
    ASSERT_EQ(sections(chart).size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(notesOf(chart, i).empty());
    EXPECT_EQ(sections(chart)[1].asMap()->get("sectionBeats").toFloat(), 2);
    EXPECT_EQ(eventsOf(chart).size(), 1u);
    EXPECT_FALSE(editor->curSelectedNote);

    notesOf(chart, 0).push_back(rt::Value::array(note(0, 0)));
    editor->curSelectedNote = eventsOf(chart)[0].asArray();
    editor->clearEvents();
    EXPECT_TRUE(eventsOf(chart).empty());
    EXPECT_EQ(notesOf(chart, 0).size(), 1u);
    EXPECT_FALSE(editor->curSelectedNote);
}

// Reload Audio stops and lets go of the old vocals before it loads the new ones.
TEST_F(ChartingStateFilesTest, ReloadAudioFreesTheOldVocals) {
    auto editor = openEditor(makeChart({{}}));
    auto old = editor->vocals;
    ASSERT_TRUE(old && old->getSound());
    old->play();
    click(*editor, "Song", "Reload Audio");
    EXPECT_TRUE(old->isDestroyed());
    const auto& list = flixel::FlxG::sound->list->members;
    EXPECT_EQ(std::count(list.begin(), list.end(), old), 0);
    ASSERT_TRUE(editor->vocals);
    EXPECT_NE(editor->vocals, old);
    EXPECT_TRUE(editor->vocals->getSound());
    EXPECT_FALSE(flixel::FlxG::sound->music->getPlaying()) << "the tracks wait at the section start";
}

// When the instrumental ends, the editor goes back to section 0 with the music paused at 0, and
// the vocals play on alone from their start.
TEST_F(ChartingStateFilesTest, TheInstrumentalsEndGoesBackToTheFirstSection) {
    auto editor = openEditor(makeChart({{}, {}, {}}));
    auto& music = flixel::FlxG::sound->music;
    ASSERT_GT(music->getLength(), 1000);
    music->setTime(music->getLength() - 100);
    music->play();
    editor->vocals->setTime(music->getTime());
    editor->vocals->play();
    framesUntil([&] { return !music->getPlaying(); }, 60);
    step();
    EXPECT_FALSE(music->getPlaying());
    EXPECT_EQ(music->getTime(), 0);
    EXPECT_EQ(ChartingState::curSec, 0);
    EXPECT_TRUE(editor->vocals->getPlaying());
    EXPECT_LT(editor->vocals->getTime(), 200);
}

// A song folder without an instrumental opens the editor without playback and says so once.
TEST_F(ChartingStateFilesTest, SongWithoutInstrumentalOpensSilent) {
    testsupport::LogCapture log;
    auto chart = makeChart({{{note(0, 0)}}});
    chart->set("song", "Nowhere Song");
    auto editor = openEditor(chart);
    EXPECT_EQ(flixel::FlxG::state(), editor);
    EXPECT_EQ(log.count("has no instrumental"), 1);
    EXPECT_EQ(flixel::FlxG::sound->music->getLength(), 0);
    EXPECT_FALSE(editor->vocals->getSound()) << "no vocals either";
    step(5);
    EXPECT_EQ(flixel::FlxG::state(), editor);
}

}  // namespace
