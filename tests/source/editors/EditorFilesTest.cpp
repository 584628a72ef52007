/*
 * Checks the helper that editors use to save and load JSON files, to mute the volume keys during
 * typing and to return to the editor menu. A save or load only opens a dialog; the scripted answer
 * queued beforehand takes effect on the next frame, so the tests queue, call, step and then look
 * at the result. Outcomes are read from the file on disk, the captured log, the on-screen note and
 * the file member, which is set while a dialog is pending and null afterwards. Dialog requests
 * pile up over a whole test, whereas the log is cleared for each case.
 */
#include "source/editors/EditorFiles.h"

#include <gtest/gtest.h>

#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/json/Json.h"
#include "source/menus/TitleState.h"
#include "tests/source/editors/FileEditorFixture.h"

namespace {

using editors::EditorFiles;

class EditorFilesTest : public testsupport::FileEditorFixture {
protected:
    // The text must be valid JSON with an object at the top level, because the parse result is
    // unwrapped without a check.
    static rt::MapRef record(const char* json) { return rt::json::parse(json).value().asMap(); }
};

TEST_F(EditorFilesTest, SavesTabIndentedAndReportsOnlyAFailedSave) {
    struct Case {
        const char* label;
        enum { Choose, Cancel, Fail } answer;
        bool written;
        bool reported;
    };
    const Case cases[] = {
        {"chosen", Case::Choose, true, false},
        {"cancelled", Case::Cancel, false, false},
        {"failed", Case::Fail, false, true},
    };
    const auto data = record(R"({"name":"x","speed":0.05,"list":[1,[2,-3]],"empty":[],"on":true,"sub":{"k":null}})");
    // Members keep their order, each nesting level adds one tab, and an empty list stays on one
    // line as []. There is no newline after the last brace.
    const std::string expected =
        "{\n\t\"name\": \"x\",\n\t\"speed\": 0.05,\n\t\"list\": [\n\t\t1,\n\t\t[\n\t\t\t2,\n\t\t\t-3\n\t\t]\n\t],\n"
        "\t\"empty\": [],\n\t\"on\": true,\n\t\"sub\": {\n\t\t\"k\": null\n\t}\n}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the message counts below would include lines from earlier cases.
        log_->clear();
        auto files = EditorFiles::create();
        const std::string name = std::string(c.label) + ".json";
        if (c.answer == Case::Choose) dialog_->choose(scratch(name));
        if (c.answer == Case::Cancel) dialog_->cancel();
        if (c.answer == Case::Fail) dialog_->fail("disk full");
        files->save(rt::Value(data), "suggested.json");
        // Nothing has been answered yet at this point; the step below is what delivers the answer.
        EXPECT_TRUE(files->file) << "the dialog is pending";
        step();
        EXPECT_FALSE(files->file);
        // The reader returns "<missing>" for a file that does not exist, so one comparison covers
        // both a correct save and no save at all.
        EXPECT_EQ(readFile(name), c.written ? expected : "<missing>");
        EXPECT_EQ(files->note->visible, c.reported);
        EXPECT_EQ(log_->count("Problem saving file: disk full"), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_NE(files->note->text.get().find("disk full"), std::string::npos);
        }
    }
    // One request per case, the cancelled and failed ones included, as dialog_ is shared by the
    // whole loop.
    ASSERT_EQ(dialog_->requests().size(), 3u);
    EXPECT_EQ(dialog_->requests()[0].suggestedName, "suggested.json");
}

TEST_F(EditorFilesTest, LoadAdoptsOnlyAParsedObjectThatPassesTheTest) {
    struct Case {
        const char* label;
        const char* text;  // null: the dialog is cancelled; "!": it fails
        bool adopted;
        const char* logged;  // a line that must appear, or null
        bool noted;
    };
    const Case cases[] = {
        {"accepted", R"({"need":1,"extra":[]})", true, "Successfully loaded file: accepted", false},
        {"fails the test", R"({"other":1})", false, nullptr, false},
        {"top-level list", R"([{"need":1}])", false, nullptr, false},
        {"broken JSON", R"({"need":1,)", false, "Problem loading file", true},
        {"empty file", "", false, "Problem loading file", true},
        {"cancelled", nullptr, false, "Cancelled file loading.", false},
        {"dialog failed", "!", false, "Problem loading file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        log_->clear();
        auto files = EditorFiles::create();
        // The null check has to come first, because building a std::string from a null pointer is
        // undefined.
        if (!c.text) dialog_->cancel();
        else if (std::string(c.text) == "!") dialog_->fail("no display");
        else dialog_->choose(writeFile(std::string(c.label) + ".json", c.text));
        rt::MapRef adopted;
        // The first callback decides whether a parsed object is acceptable, the second receives
        // it. Since adopted starts null, it stays null unless the second one runs.
        files->load([](const rt::MapRef& r) { return r->has("need"); }, [&](const rt::MapRef& r) { adopted = r; });
        step();
        EXPECT_FALSE(files->file);
        EXPECT_EQ(adopted != nullptr, c.adopted);
        if (adopted) {
            EXPECT_TRUE(adopted->has("extra")) << "the parsed object itself, unknown members kept";
        }
        EXPECT_EQ(log_->count("Successfully loaded file:"), c.adopted ? 1 : 0);
        if (c.logged) {
            // For the two refused but well-formed files, the search for "loading file" below would
            // catch "Problem loading file": they are turned down without a message.
            EXPECT_EQ(log_->count(c.logged), 1);
        } else {
            EXPECT_EQ(log_->count("loading file"), 0);
        }
        // Unreadable contents show the note, but a dialog that fails on loading is only logged,
        // unlike one that fails on saving.
        EXPECT_EQ(files->note->visible, c.noted);
    }
    const auto request = dialog_->requests().at(0);
    EXPECT_EQ(request.kind, dialogs::DialogRequest::Kind::Open);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, "JSON");
    EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.json"});
}

TEST_F(EditorFilesTest, EachOfTwoOpenDialogsEndsWithItsOwnChoice) {
    // The open dialog runs beside the game, so a second dialog can be started before the
    // first is answered: each answer acts on its own dialog's file.
    const auto data = record(R"({"need":2})");
    // Both orders are run because a single shared pending file would let whichever dialog was
    // started last take over the other's answer.
    for (const bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst ? "open, then save" : "save, then open");
        log_->clear();
        auto files = EditorFiles::create();
        rt::MapRef adopted;
        const std::string chosen = writeFile("chosen.json", R"({"need":1})");
        const auto load = [&] {
            dialog_->choose(chosen);
            files->load([](const rt::MapRef& r) { return r->has("need"); }, [&](const rt::MapRef& r) { adopted = r; });
        };
        const auto save = [&] {
            dialog_->choose(scratch("saved.json"));
            files->save(rt::Value(data), "suggested.json");
        };
        if (loadFirst) load(), save();
        else save(), load();
        // One frame answers both dialogs, so the two completions run back to back.
        step();
        ASSERT_TRUE(adopted) << "the chosen file is loaded";
        EXPECT_EQ(adopted->get("need"), rt::Value(1)) << "the file chosen in the open dialog, not the saved one";
        EXPECT_EQ(log_->count("Successfully loaded file: chosen"), 1);
        EXPECT_EQ(readFile("saved.json"), EditorFiles::print(rt::Value(data)));
        EXPECT_FALSE(files->file) << "both dialogs ended";
    }
}

TEST_F(EditorFilesTest, TypingGuardSilencesTheVolumeKeysOnlyWhileAFieldHasFocus) {
    auto first = std::make_shared<flixel::FlxUIInputText>();
    auto second = std::make_shared<flixel::FlxUIInputText>();
    const std::vector<flixel::FlxUIInputTextRef> inputs{first, second};
    // A key is set here so that the restored list can be told apart from the silenced, empty one.
    TitleState::volumeUpKeys = {flixel::FlxKey::fromString("PLUS")};
    // Focus is on the second field, so a guard that looked only at the first would miss it.
    second->hasFocus = true;
    EXPECT_EQ(EditorFiles::typingGuard(inputs), second);
    EXPECT_TRUE(flixel::FlxG::sound->muteKeys.empty());
    EXPECT_TRUE(flixel::FlxG::sound->volumeUpKeys.empty());
    EXPECT_TRUE(flixel::FlxG::sound->volumeDownKeys.empty());
    second->hasFocus = false;
    EXPECT_EQ(EditorFiles::typingGuard(inputs), nullptr);
    EXPECT_EQ(flixel::FlxG::sound->volumeUpKeys, TitleState::volumeUpKeys);
    EXPECT_EQ(flixel::FlxG::sound->muteKeys, TitleState::muteKeys);
    EXPECT_EQ(flixel::FlxG::sound->volumeDownKeys, TitleState::volumeDownKeys);
}

TEST_F(EditorFilesTest, BackKeyPathOpensANewHubAndRestartsTheMenuMusic) {
    // Gives the game a current screen to fade out from before the hub is requested.
    showAtOnce(std::make_shared<MusicBeatState>());
    EditorFiles::backToHub();
    ASSERT_TRUE(flixel::FlxG::sound->music);
    EXPECT_TRUE(flixel::FlxG::sound->music->getLooped());
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound->music->getVolume(), 1);
    // A count above 1 shows that the switch waits for the fade and does not happen in the first
    // frame.
    EXPECT_GT(framesUntil([] { return testsupport::currentScreenClass() == "editors.MasterEditorMenu"; }), 1)
        << "behind the fade";
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.MasterEditorMenu");
}

}  // namespace
