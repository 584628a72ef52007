/*
 * Edits a menu character through the editor's fields and keys and compares what it saves and loads
 * as exact text. Saving and loading go through the scripted dialog of the base fixture, so files
 * land in its scratch folder and the suggested names can be read from the recorded requests. The
 * editor holds the character as a key-ordered map, which is why key order, absent keys and unknown
 * keys all matter in the expected text. The three preview slots share one screen, and
 * curTypeSelected says which of them is being edited.
 */
#include "source/editors/MenuCharacterEditorState.h"

#include <gtest/gtest.h>

#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/json/Json.h"
#include "tests/source/editors/FileEditorFixture.h"

namespace {

using editors::MenuCharacterEditorState;

class MenuCharacterEditorStateTest : public testsupport::FileEditorFixture {
protected:
    void SetUp() override {
        // Has to run first: it sets up the game, the dialog and the log that the editor and the
        // helpers below use.
        FileEditorFixture::SetUp();
        editor_ = std::make_shared<MenuCharacterEditorState>();
        showAtOnce(editor_);
    }
    // Saves through the dialog into scratch file [name]; its text.
    std::string saved(const std::string& name = "out.json") {
        return savedBy([&] { editor_->saveCharacter(); }, name);
    }
    void load(const std::string& text) {
        // The text passes through a scratch file named chosen.json, which is where the name in the
        // log message comes from.
        loadBy([&] { editor_->loadCharacter(); }, text);
    }
    // at() throws on a bad index rather than reading past the slots.
    std::shared_ptr<MenuCharacter> slot(int i) const { return editor_->grpWeekCharacters->members.at(i); }

    std::shared_ptr<MenuCharacterEditorState> editor_;
};

TEST_F(MenuCharacterEditorStateTest, TheDefaultRecordSavesInItsKeyOrderUnderTheImagesLastPiece) {
    EXPECT_EQ(saved(),
              "{\n\t\"idle_anim\": \"M Dad Idle\",\n\t\"image\": \"Menu_Dad\",\n\t\"position\": [\n\t\t0,\n\t\t0\n\t],\n"
              "\t\"flipX\": false,\n\t\"scale\": 1,\n\t\"confirm_anim\": \"M Dad Idle\"\n}");
    EXPECT_EQ(dialog_->requests().at(0).suggestedName, "dad.json");
    EXPECT_DOUBLE_EQ(slot(0)->alpha, 1);
    // The slot being edited is opaque and the others are dimmed to 0.2.
    EXPECT_DOUBLE_EQ(slot(1)->alpha, 0.2);

    const std::pair<const char*, const char*> names[] = {
        {"Menu_Dad", "dad.json"}, {" Week_Story Char ", "storychar.json"}, {"Menu GF", "menugf.json"}, {"", ".json"}};
    // The name is what follows the last underscore, without spaces and in lower case: " Week_Story
    // Char " gives "storychar". Without an underscore the whole image name is used, and an empty
    // one leaves just the extension.
    for (const auto& [image, name] : names) EXPECT_EQ(MenuCharacterEditorState::suggestedFileName(image), name) << image;
}

TEST_F(MenuCharacterEditorStateTest, LoadAcceptsFilesWithBothAnimationNames) {
    const std::string fixture = FileEditorFixture::fixture("editors/menucharacter.json");
    struct Case {
        const char* label;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"without confirm_anim", R"({"image":"Menu_BF","idle_anim":"M BF Idle"})", false},
        {"without idle_anim", R"({"image":"Menu_BF","confirm_anim":"M BF HEY"})", false},
        {"broken JSON", R"({"idle_anim":"M BF Idle","confirm_anim")", false},
        {"empty file", "", false},
        {"a menu character", fixture, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An accepted load puts a new map in place, while a rejected one leaves the old one, so
        // comparing the references shows which happened.
        const rt::MapRef before = editor_->characterFile;
        load(c.text);
        EXPECT_EQ(editor_->characterFile != before, c.accepted);
    }
    // Four of the texts are rejected, but just two of them lead to this message.
    EXPECT_EQ(log_->count("Problem loading file"), 2);
    EXPECT_EQ(log_->count("Successfully loaded file: chosen"), 1);
    // The accepted file is the last case, so the fields still show its values here.
    EXPECT_EQ(editor_->imageInputText->text.get(), "Menu_BF");
    EXPECT_EQ(editor_->idleInputText->text.get(), "M BF Idle");
    EXPECT_EQ(editor_->confirmInputText->text.get(), "M BF HEY");
    EXPECT_DOUBLE_EQ(editor_->scaleStepper->value, 0.9);
    EXPECT_EQ(editor_->txtOffsets->text.get(), "[12,-3]");
    EXPECT_FALSE(editor_->flipXCheckbox->checked) << "a load leaves the flip box alone";
    EXPECT_EQ(saved(), fixture) << "saved back unchanged, unknown member included";
    EXPECT_EQ(dialog_->requests().back().suggestedName, "bf.json");
}

TEST_F(MenuCharacterEditorStateTest, AFileWithoutImageScaleOrPositionPreviewsWithDefaultsUntilEdited) {
    load(R"({"idle_anim":"M BF Idle","confirm_anim":"M BF HEY"})");
    ASSERT_TRUE(editor_->characterFile->has("idle_anim"));
    EXPECT_DOUBLE_EQ(slot(0)->scale->x, 1);
    EXPECT_EQ(editor_->txtOffsets->text.get(), "[0,0]");
    // The defaults serve the preview alone; saving must not add them to the file.
    EXPECT_EQ(saved("untouched.json"), "{\n\t\"idle_anim\": \"M BF Idle\",\n\t\"confirm_anim\": \"M BF HEY\"\n}");
    // The first move creates the position key at the end of the map, while image and scale stay
    // absent.
    tap("LEFT");
    EXPECT_EQ(saved("edited.json"),
              "{\n\t\"idle_anim\": \"M BF Idle\",\n\t\"confirm_anim\": \"M BF HEY\",\n\t\"position\": [\n\t\t1,\n\t\t0\n\t]\n}");
}

TEST_F(MenuCharacterEditorStateTest, ArrowKeysMoveTheOffsetByOneOrTenWithShift) {
    const struct {
        const char* key;
        bool shift;
        const char* text;
    } steps[] = {{"LEFT", false, "[1,0]"}, {"LEFT", true, "[11,0]"}, {"UP", false, "[11,1]"},
                 {"DOWN", true, "[11,-9]"}, {"RIGHT", false, "[10,-9]"}};
    const int shift = flixel::FlxKey::fromString("SHIFT");
    for (const auto& s : steps) {
        // Shift is held around the whole tap and let go before the next step, so it does not
        // affect a move listed without it.
        if (s.shift) keyDown(shift);
        tap(s.key);
        if (s.shift) keyUp(shift);
        EXPECT_EQ(editor_->txtOffsets->text.get(), s.text) << s.key;
    }
    EXPECT_DOUBLE_EQ(slot(0)->offset->x, 10);
    EXPECT_DOUBLE_EQ(slot(0)->offset->y, -9);
}

TEST_F(MenuCharacterEditorStateTest, TypingInAFieldBlocksTheEditorKeysAndTheVolumeKeys) {
    editor_->idleInputText->hasFocus = true;
    tap("LEFT");
    tap("ESCAPE");
    // Gives an Escape that was not blocked enough frames to change the screen before the check.
    step(60);
    EXPECT_EQ(editor_->txtOffsets->text.get(), "[0,0]");
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.MenuCharacterEditorState");
    // With no volume keys bound, typing their characters into a field cannot change the volume.
    EXPECT_TRUE(flixel::FlxG::sound->volumeUpKeys.empty());
    tap("ENTER");
    EXPECT_FALSE(editor_->idleInputText->hasFocus) << "Enter gives the focus up";
    // The same key that was ignored above now leaves, since the field no longer has the focus, and
    // the volume keys are bound again.
    tap("ESCAPE");
    EXPECT_FALSE(flixel::FlxG::sound->volumeUpKeys.empty());
    framesUntil([] { return testsupport::currentScreenClass() == "editors.MasterEditorMenu"; });
    EXPECT_EQ(testsupport::currentScreenClass(), "editors.MasterEditorMenu");
}

TEST_F(MenuCharacterEditorStateTest, SpacePlaysTheConfirmAnimationOnlyForTheBoyfriendSlot) {
    tap("SPACE");
    EXPECT_NE(slot(0)->animation->name(), "confirm");
    editor_->curTypeSelected = 1;
    // Setting the index alone does not touch the checkboxes or the slots' look; this call brings
    // them in line with it.
    editor_->updateCharTypeBox();
    EXPECT_TRUE(editor_->boyfriendCheckbox->checked);
    EXPECT_FALSE(editor_->opponentCheckbox->checked);
    EXPECT_DOUBLE_EQ(slot(0)->alpha, 1) << "the slot edited before keeps its look";
    tap("SPACE");
    EXPECT_EQ(slot(1)->animation->name(), "confirm");
    // The confirm animation runs over several frames, so the return to idle has to be waited for.
    framesUntil([&] { return slot(1)->animation->name() == "idle"; });
    EXPECT_EQ(slot(1)->animation->name(), "idle") << "back to idle once the confirm animation ends";
}

}  // namespace
