/*
 * Runs the dialogue portrait editor frame by frame against simulated keys and scripted file
 * dialogs, and compares its widgets and ghosts with the JSON record it edits. Input goes in
 * through press, toTab and direct calls to the editor's methods; results come out through record,
 * animation and the text that saved returns. SetUp gives each test a new editor, but the steps
 * inside a test build on the state left by earlier ones. A simulated key has no effect until a
 * frame is stepped, which press does itself.
 */
#include "source/editors/DialogueCharacterEditorState.h"

#include <gtest/gtest.h>

#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "tests/source/editors/FileEditorFixture.h"

namespace {

using editors::DialogueCharacterEditorState;

// The dialog and the log that the tests inspect belong to the base fixture, which is set up before
// the editor is created and shown.
class DialogueCharacterEditorStateTest : public testsupport::FileEditorFixture {
protected:
    void SetUp() override {
        FileEditorFixture::SetUp();
        editor_ = std::make_shared<DialogueCharacterEditorState>();
        showAtOnce(editor_);
    }
    std::string saved(const std::string& name = "out.json") {
        return savedBy([&] { editor_->saveCharacter(); }, name);
    }
    void load(const std::string& text) {
        loadBy([&] { editor_->loadCharacter(); }, text);
    }
    void toTab(const char* tab) {
        editor_->UI_mainbox->setSelectedTabId(tab);
        step();
    }
    // Presses [keys] together for one frame, [shift] held with them.
    void press(std::initializer_list<const char*> keys, bool shift = false) {
        // SHIFT goes down before the other keys and comes up after them, so the frame that sees
        // the keys also sees the modifier. The second step lets the release register; without it a
        // repeated key, such as S twice in a row, would look held instead of newly pressed.
        const int shiftKey = flixel::FlxKey::fromString("SHIFT");
        if (shift) keyDown(shiftKey);
        for (const char* k : keys) keyDown(flixel::FlxKey::fromString(k));
        step();
        for (const char* k : keys) keyUp(flixel::FlxKey::fromString(k));
        if (shift) keyUp(shiftKey);
        step();
    }
    // Fetched anew on each call, because an accepted load replaces the map and a reference kept
    // from earlier would show the old record.
    rt::MapRef record() const { return editor_->character->jsonFile; }
    rt::MapRef animation(std::size_t i) const { return record()->get("animations").asArray()->at(i).asMap(); }

    std::shared_ptr<DialogueCharacterEditorState> editor_;
};

TEST_F(DialogueCharacterEditorStateTest, OpensOnTheDefaultPortraitAndSavesItUnderTheImagesFirstPiece) {
    EXPECT_EQ(editor_->animText->text.get(), "Animation: talk (1 / 3) - Press W or S to scroll");
    EXPECT_EQ(editor_->curSelectedAnim, "talk");
    EXPECT_TRUE(editor_->rightCheckbox->checked);
    EXPECT_EQ(editor_->ghostLoop->jsonFile, record()) << "the ghosts share the record";
    // The order is talk, happy, worried. W steps back and S forward, and both wrap: W goes from 1
    // to 3, S from 3 to 1 and then to 2.
    const std::pair<const char*, const char*> scroll[] = {{"W", "worried (3 / 3)"}, {"S", "talk (1 / 3)"}, {"S", "happy (2 / 3)"}};
    for (const auto& [key, shown] : scroll) {
        press({key});
        EXPECT_EQ(editor_->animText->text.get(), std::string("Animation: ") + shown + " - Press W or S to scroll");
    }
    EXPECT_EQ(saved() + "\n", rt::fs::readText("assets/images/dialogue/bf.json").value())
        << "the built-in file, which ends with a line break";
    EXPECT_EQ(dialog_->requests().at(0).suggestedName, "bf.json");

    // The name is cut at the first underscore, put in lower case and freed of spaces: " Big
    // Dad_extra " is cut to " Big Dad" and ends as "bigdad".
    const std::pair<const char*, const char*> names[] = {
        {" Big Dad_extra ", "bigdad.json"}, {"Senpai Angry", "senpaiangry.json"}, {"a_b_c", "a.json"}};
    for (const auto& [image, name] : names)
        EXPECT_EQ(DialogueCharacterEditorState::suggestedFileName(image), name) << image;
}

TEST_F(DialogueCharacterEditorStateTest, LoadAcceptsAnyFileWithADialoguePosition) {
    const std::string fixture = FileEditorFixture::fixture("editors/portrait.json");
    struct Case {
        const char* label;
        std::string text;
        bool accepted;
    };
    // The accepted portrait comes last, so the checks after the loop describe it. Valid JSON is
    // refused as well when dialogue_pos is absent or null.
    const Case cases[] = {
        {"no dialogue_pos", R"({"image":"dad","animations":[]})", false},
        {"a null dialogue_pos", R"({"dialogue_pos":null})", false},
        {"broken JSON", R"({"dialogue_pos":"left")", false},
        {"empty file", "", false},
        {"a portrait", fixture, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const rt::MapRef before = record();
        load(c.text);
        EXPECT_EQ(record() != before, c.accepted);
    }
    // Two of the four refused texts log this message; the other two are turned away without it.
    EXPECT_EQ(log_->count("Problem loading file"), 2);
    EXPECT_EQ(log_->count("Successfully loaded file: chosen"), 1);
    EXPECT_TRUE(editor_->centerCheckbox->checked);
    EXPECT_FALSE(editor_->rightCheckbox->checked);
    EXPECT_EQ(editor_->box->animation->name(), "center");
    EXPECT_EQ(editor_->imageInputText->text.get(), "dad");
    EXPECT_DOUBLE_EQ(editor_->scaleStepper->value, 0.8);
    EXPECT_DOUBLE_EQ(editor_->yStepper->value, -20);
    EXPECT_EQ(editor_->ghostIdle->jsonFile, record());
    EXPECT_EQ(editor_->offsetIdleText->text.get(), "Idle: [-4,5]");
    EXPECT_EQ(saved(), fixture) << "saved back unchanged, unknown members included";
}

TEST_F(DialogueCharacterEditorStateTest, ARecordWithNothingButItsSideKeepsTheEditorRunning) {
    load(R"({"dialogue_pos":"left"})");
    ASSERT_FALSE(record()->has("animations"));
    EXPECT_FALSE(editor_->character->animation->curAnim()) << "nothing plays";
    EXPECT_EQ(editor_->animText->text.get(), "") << "nothing is labelled";
    EXPECT_DOUBLE_EQ(editor_->scaleStepper->value, 1);
    for (const char* key : {"W", "S", "SPACE"}) press({key});
    toTab("Animations");
    press({"A"});
    press({"H"});
    toTab("Character");
    // The scale stepper shows 1 for the absent scale, yet that default must not reach the file.
    EXPECT_EQ(saved(), "{\n\t\"dialogue_pos\": \"left\"\n}") << "nothing is written until it is edited";
}

TEST_F(DialogueCharacterEditorStateTest, OffsetKeysMoveTheChosenAnimationsOffsetsAndGhosts) {
    toTab("Animations");
    EXPECT_TRUE(editor_->offsetLoopText->visible);
    EXPECT_FALSE(editor_->animText->visible);
    // Each row is pressed on top of the row before, so the texts are running totals: A adds 1 to
    // the loop x, then SHIFT with A adds 10 and gives 11. Letters move the loop offsets and arrows
    // the idle ones. A and D together cancel out, so x stays 11.
    const struct {
        std::initializer_list<const char*> keys;
        bool shift;
        const char* loop;
        const char* idle;
    } steps[] = {
        {{"A"}, false, "Loop: [1,0]", "Idle: [0,0]"},
        {{"A"}, true, "Loop: [11,0]", "Idle: [0,0]"},
        {{"W"}, false, "Loop: [11,1]", "Idle: [0,0]"},
        {{"A", "D"}, false, "Loop: [11,1]", "Idle: [0,0]"},
        {{"DOWN"}, false, "Loop: [11,1]", "Idle: [0,-1]"},
        {{"LEFT"}, true, "Loop: [11,1]", "Idle: [10,-1]"},
    };
    for (const auto& s : steps) {
        press(s.keys, s.shift);
        EXPECT_EQ(editor_->offsetLoopText->text.get(), s.loop);
        EXPECT_EQ(editor_->offsetIdleText->text.get(), s.idle);
    }
    EXPECT_EQ(rt::json::stringify(animation(0)->get("loop_offsets")), "[11,1]");
    EXPECT_DOUBLE_EQ(editor_->ghostLoop->offset->x, 11);
    EXPECT_DOUBLE_EQ(editor_->ghostIdle->offset->y, -1);

    // H cycles the ghosts: both half transparent, then blue alone, then red alone.
    const struct {
        bool loopShown, idleShown;
        double loopAlpha, idleAlpha;
    } modes[] = {{false, true, 1, 1}, {true, false, 1, 1}, {true, true, 0.6, 0.6}};
    // The idle ghost is the blue one. Three presses close the cycle, so the last row shows both
    // ghosts again at 0.6.
    for (const auto& m : modes) {
        press({"H"});
        EXPECT_EQ(editor_->ghostLoop->visible, m.loopShown);
        EXPECT_EQ(editor_->ghostIdle->visible, m.idleShown);
        EXPECT_DOUBLE_EQ(editor_->ghostLoop->alpha, m.loopAlpha);
        EXPECT_DOUBLE_EQ(editor_->ghostIdle->alpha, m.idleAlpha);
    }
}

TEST_F(DialogueCharacterEditorStateTest, AddUpdateAndRemoveWorkOnTrimmedNames) {
    editor_->animationInputText->text = " happy ";
    editor_->loopInputText->text = "new talk";
    editor_->idleInputText->text = "new idle";
    editor_->addOrUpdateAnimation();
    EXPECT_EQ(rt::json::stringify(animation(1)), R"({"anim":"happy","loop_name":"new talk","loop_offsets":[0,0],)"
                                                 R"("idle_name":"new idle","idle_offsets":[0,0]})")
        << "an existing name changes only its two atlas names";

    editor_->animationInputText->text = "shout";
    editor_->addOrUpdateAnimation();
    // The comparison is on text, so the order of the members counts too: a newly added entry is
    // written in another order than the loaded one above, and its offsets start at [0,0].
    EXPECT_EQ(rt::json::stringify(animation(3)),
              R"({"loop_name":"new talk","idle_offsets":[0,0],"idle_name":"new idle","anim":"shout","loop_offsets":[0,0]})");
    EXPECT_EQ(editor_->animationArray.size(), 4u);
    EXPECT_EQ(editor_->animationDropDown->get_selectedLabel().toString(), "talk") << "the choice stays";

    editor_->animationInputText->text = "nobody";
    editor_->removeAnimation();
    EXPECT_EQ(editor_->animationInputText->text.get(), "nobody") << "no match changes nothing";
    // The name is typed again before each removal. The four names are the three built-in
    // animations and the added one, so the list ends up empty but still present.
    for (const char* name : {"talk", " shout", "happy", "worried"}) {
        editor_->animationInputText->text = name;
        editor_->removeAnimation();
    }
    EXPECT_TRUE(record()->get("animations").asArray()->empty());
    EXPECT_FALSE(editor_->ghostLoop->animation->curAnim()) << "with no animation left nothing plays";
    EXPECT_EQ(editor_->offsetLoopText->text.get(), "");
    press({"SPACE"});
    toTab("Animations");
    toTab("Character");
    EXPECT_EQ(editor_->animText->text.get(), "");
}

TEST_F(DialogueCharacterEditorStateTest, TypingOrAnOpenListBlocksTheKeys) {
    toTab("Animations");
    editor_->imageInputText->hasFocus = true;
    press({"A"});
    press({"ESCAPE"});
    EXPECT_EQ(editor_->offsetLoopText->text.get(), "Loop: [0,0]");
    EXPECT_FALSE(editor_->transitioning);
    // The volume keys are taken away while a field has focus, so that typed characters cannot
    // change the volume.
    EXPECT_TRUE(flixel::FlxG::sound->volumeUpKeys.empty());
    press({"ENTER"});
    EXPECT_FALSE(editor_->imageInputText->hasFocus);
    // An open list has to block the same keys although no text field is focused any more.
    editor_->animationDropDown->showList(true);
    press({"A"});
    press({"ESCAPE"});
    EXPECT_EQ(editor_->offsetLoopText->text.get(), "Loop: [0,0]");
    EXPECT_FALSE(editor_->transitioning);
    editor_->animationDropDown->showList(false);
    // With both blocks gone the same key leaves the editor, which shows that the earlier presses
    // were held back by the blocks.
    press({"ESCAPE"});
    EXPECT_TRUE(editor_->transitioning);
}

TEST_F(DialogueCharacterEditorStateTest, ZoomStaysBetweenATenthAndOneAndRResetsTheView) {
    const int q = flixel::FlxKey::fromString("Q");
    const int j = flixel::FlxKey::fromString("J");
    keyDown(q);
    keyDown(j);
    step(240);
    keyUp(q);
    keyUp(j);
    step();
    EXPECT_DOUBLE_EQ(editor_->camGame->zoom, 0.1);
    EXPECT_GT(editor_->mainGroup->x, 0) << "J moves the view right";
    EXPECT_DOUBLE_EQ(editor_->hudGroup->x, editor_->mainGroup->x);
    // The Animations tab has not been opened here, so H hides the hud group instead of cycling the
    // ghosts.
    press({"H"});
    EXPECT_FALSE(editor_->hudGroup->visible);
    press({"R"});
    EXPECT_DOUBLE_EQ(editor_->camGame->zoom, 1);
    EXPECT_DOUBLE_EQ(editor_->mainGroup->x, 0);
    EXPECT_TRUE(editor_->hudGroup->visible);
    press({"E"});
    EXPECT_DOUBLE_EQ(editor_->camGame->zoom, 1);
}

}  // namespace
