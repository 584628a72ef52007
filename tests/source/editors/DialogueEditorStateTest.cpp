/*
 * Runs the dialogue editor through line keys, text fields, widget events and scripted file
 * dialogs, and checks both what it shows and the dialogue file it would save. The current line
 * links the two: moving to a line fills the widgets, portrait and bubble from its record, and
 * edits go back into that record. Tests read the position from counter, the records from lines and
 * the written text from saved. An accepted load replaces the whole dialogueFile map, so lines
 * looks it up on every call.
 */
#include "source/editors/DialogueEditorState.h"

#include <gtest/gtest.h>

#include "platform/flixel/addons/ui/FlxUI.h"
#include "runtime/json/Json.h"
#include "tests/source/editors/FileEditorFixture.h"
#include "tests/source/support/ScratchRunDir.h"

namespace {

using editors::DialogueEditorState;

class DialogueEditorStateTest : public testsupport::FileEditorFixture {
protected:
    void SetUp() override {
        FileEditorFixture::SetUp();
        editor_ = std::make_shared<DialogueEditorState>();
        showAtOnce(editor_);
    }
    std::string saved(const std::string& name = "out.json") {
        return savedBy([&] { editor_->saveDialogue(); }, name);
    }
    void load(const std::string& text) {
        loadBy([&] { editor_->loadDialogue(); }, text);
    }
    std::string counter() const { return editor_->selectedText->text.get(); }
    static std::string lineCounter(int n, int of) {
        return "Line: (" + std::to_string(n) + " / " + std::to_string(of) + ") - Press A or D to scroll";
    }
    rt::ArrayRef lines() const { return editor_->dialogueFile->get("dialogue").asArray(); }

    std::shared_ptr<DialogueEditorState> editor_;
};

TEST_F(DialogueEditorStateTest, AFreshEditorSavesOneDefaultLineAsDialogueJson) {
    EXPECT_EQ(counter(), lineCounter(1, 1));
    EXPECT_EQ(editor_->characterInputText->text.get(), "bf");
    EXPECT_DOUBLE_EQ(editor_->daText->delay, 0.05);
    EXPECT_EQ(editor_->box->animation->name(), "normal");
    // The whole text is compared, so the tab indentation and the order of the members are part of
    // what is expected.
    EXPECT_EQ(saved(),
              "{\n\t\"dialogue\": [\n\t\t{\n\t\t\t\"sound\": \"\",\n\t\t\t\"speed\": 0.05,\n\t\t\t\"portrait\": \"bf\",\n"
              "\t\t\t\"boxState\": \"normal\",\n\t\t\t\"expression\": \"talk\",\n\t\t\t\"text\": \"coolswag\"\n\t\t}\n\t]\n}");
    EXPECT_EQ(dialog_->requests().at(0).suggestedName, "dialogue.json");
}

TEST_F(DialogueEditorStateTest, LineKeysWalkAddAndRemoveLines) {
    const struct {
        const char* key;
        int current, count;
    } steps[] = {
        {"P", 2, 2}, {"P", 3, 3}, {"A", 2, 3}, {"P", 3, 4},  // P on line 2 of 3 inserts line 3
        {"D", 4, 4}, {"D", 1, 4}, {"A", 4, 4},               // both ends wrap
        {"O", 1, 3},                                         // removing the last line makes the first current
        {"O", 1, 2}, {"O", 1, 1}, {"O", 1, 1},               // the only line gives way to a new default line
    };
    for (const auto& s : steps) {
        tap(s.key);
        EXPECT_EQ(counter(), lineCounter(s.current, s.count)) << s.key;
    }
    ASSERT_EQ(lines()->size(), 1u);
    EXPECT_EQ((*lines())[0].asMap()->get("text").asString(), "coolswag");
}

TEST_F(DialogueEditorStateTest, LoadAcceptsADialogueListOfLineRecords) {
    const std::string fixture = FileEditorFixture::fixture("editors/dialogue.json");
    struct Case {
        const char* label;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"no dialogue", R"({"lines":[{"text":"x"}]})", false},
        {"an empty list", R"({"dialogue":[]})", false},
        {"not a list", R"({"dialogue":{"text":"x"}})", false},
        {"lines that are not records", R"({"dialogue":[{"text":"x"},"y"]})", false},
        {"broken JSON", R"({"dialogue":[)", false},
        {"empty file", "", false},
        {"a dialogue file", fixture, true},
    };
    for (int i = 0; i < 4; ++i) tap("P");
    ASSERT_EQ(counter(), lineCounter(5, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const rt::MapRef before = editor_->dialogueFile;
        load(c.text);
        EXPECT_EQ(editor_->dialogueFile != before, c.accepted);
    }
    // Two of the six refused texts log this message; the other four are turned away without it.
    EXPECT_EQ(log_->count("Problem loading file"), 2);
    EXPECT_EQ(log_->count("Successfully loaded file: chosen"), 1);
    EXPECT_EQ(counter(), lineCounter(1, 2)) << "line 5 is past the loaded list";
    EXPECT_EQ(editor_->characterInputText->text.get(), "dad");
    EXPECT_EQ(editor_->lineInputText->text.get(), "Hello there");
    EXPECT_TRUE(editor_->angryCheckbox->checked);
    EXPECT_EQ(editor_->box->animation->name(), "angry");
    EXPECT_TRUE(editor_->box->flipX) << "a portrait on the left mirrors the bubble";
    tap("D");
    EXPECT_EQ(editor_->daText->sound, "pop");
    tap("A");
    EXPECT_EQ(saved(), fixture) << "saved back unchanged, unknown members included";
}

TEST_F(DialogueEditorStateTest, WAndSStepThroughThePortraitsExpressions) {
    load(FileEditorFixture::fixture("editors/dialogue.json"));  // line 1: "dad" with talk and smug
    // This refers to the record inside the loaded file, so the checks below see what the editor
    // writes into it.
    const auto line = (*lines())[0].asMap();
    tap("W");
    EXPECT_EQ(editor_->animText->text.get(), "Animation: smug (2 / 2) - Press W or S to scroll");
    EXPECT_EQ(line->get("expression").asString(), "smug");
    tap("S");
    EXPECT_EQ(editor_->animText->text.get(), "Animation: talk (1 / 2) - Press W or S to scroll");
    EXPECT_EQ(line->get("expression").asString(), "talk");
}

TEST_F(DialogueEditorStateTest, ALoadedLineWithoutSpeedKeepsNoneUntilTheStepperChanges) {
    load(R"({"dialogue":[{"portrait":"bf","text":"Hi"}]})");
    const auto line = (*lines())[0].asMap();
    EXPECT_DOUBLE_EQ(editor_->speedStepper->value, 0);
    EXPECT_FALSE(line->has("speed")) << "no speed until the stepper changes";
    EXPECT_EQ(line->get("sound").asString(), "") << "a current line always gets a sound";
    // The change event is delivered by hand after the value is set, because it is the event that
    // makes the editor store the speed. 0.0004 is under the 0.001 limit, so an exact 0 is
    // expected.
    editor_->speedStepper->value = 0.0004;
    editor_->getEvent(flixel::FlxUI::CHANGE_NUMERIC_STEPPER, rt::Value(editor_->speedStepper), rt::Value());
    ASSERT_TRUE(line->get("speed").isNumber());
    EXPECT_EQ(line->get("speed").toFloat(), 0) << "below 0.001 is stored as 0";
    EXPECT_EQ(DialogueEditorState::presenceState(""), "(Empty)");
    EXPECT_EQ(DialogueEditorState::presenceState("Hi"), "Hi   ");
}

TEST_F(DialogueEditorStateTest, WhileTypingOnlyEnterActs) {
    editor_->lineInputText->hasFocus = true;
    tap("P");
    tap("O");
    tap("ESCAPE");
    EXPECT_EQ(counter(), lineCounter(1, 1));
    EXPECT_FALSE(editor_->transitioning);
    tap("ENTER");
    // The marker is two characters, a backslash and an n, not a real line break. In the character
    // field, tested below, Enter gives up the focus instead.
    EXPECT_EQ(editor_->lineInputText->text.get(), "coolswag\\n") << "Enter writes a line break marker";
    EXPECT_TRUE(editor_->lineInputText->hasFocus);
    editor_->characterInputText->hasFocus = true;
    editor_->lineInputText->hasFocus = false;
    tap("ENTER");
    EXPECT_FALSE(editor_->characterInputText->hasFocus);
    tap("ESCAPE");
    EXPECT_TRUE(editor_->transitioning);
}

TEST_F(DialogueEditorStateTest, APortraitFileThatDoesNotParseKeepsThePortraitShown) {
    // The full path is taken before the scratch folder is set up, so the real portrait can still
    // be found when relative paths point into the scratch folder.
    const std::string assets = std::filesystem::current_path().string() + "/assets/";
    testsupport::ScratchRunDir run("dialogue-editor");
    run.copy(assets + "images/dialogue/bf.json", "assets/images/dialogue/bf.json");
    run.write("mods/images/dialogue/broken.json", "{\"image\": ");
    // Kept for comparison: after the failed load the character must still hold this same record,
    // while the line's own portrait name does change.
    const rt::MapRef shown = editor_->character->jsonFile;
    editor_->characterInputText->text = "broken";
    editor_->getEvent(flixel::FlxUI::CHANGE_INPUT_TEXT, rt::Value(editor_->characterInputText), rt::Value());
    EXPECT_EQ(editor_->character->jsonFile, shown);
    EXPECT_EQ(log_->count("Problem loading the portrait \"broken\""), 1);
    EXPECT_TRUE(editor_->files->note->visible);
    EXPECT_EQ((*lines())[0].asMap()->get("portrait").asString(), "broken") << "the line keeps the typed name";
}

}  // namespace
